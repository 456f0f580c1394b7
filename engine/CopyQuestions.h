// The questions and reasons of a failed copy: whether to end the operation, and
// what is known of why the copy failed.
#pragma once

#include <string>

#include "engine/OperationContext.h"

namespace engine {

// With blnEverySixthOnly the question is put only when lngTotalNumCopyErrors is
// a positive multiple of 6; else always. Pauses the report around it, beeps,
// asks Yes/No titled message 83. True on Yes.
bool AskWhetherToTerminate(OperationContext& ctx, const std::string& message,
                           bool blnEverySixthOnly);

// Message 346, 347 or 172 for the platform's open-error code -2, -1 or another;
// when the source opens fine the copy may have failed on either side, so 172
// says only that the copy failed.
std::string FileOpenErrorText(const common::MessageCatalogue& texts, const std::string& path);

}  // namespace engine
