// SPDX-License-Identifier: GPL-3.0-or-later
// The questions and reasons of a failed copy: whether to end the operation, and
// why the copy failed.
#pragma once

#include <string>

#include "engine/OperationContext.h"

namespace engine {

// Asks a Yes/No question in a copying run, the report paused around it. The
// question finds on the disk what one copy at a time has left by now: nothing
// of the copies made ahead of their turn, every previous copy moved on.
bool AskDuringRun(OperationContext& ctx, const std::string& question, const std::string& title,
                  platform::Icon icon);

// With blnEverySixthOnly the question is put only when lngTotalNumCopyErrors is
// a positive multiple of 6; else always. Pauses the report around it, beeps,
// asks Yes/No titled message 83. True on Yes.
bool AskWhetherToTerminate(OperationContext& ctx, const std::string& message,
                           bool blnEverySixthOnly);

// Why a copy failed on the source side: message 346 for a refused file, 347 for
// a missing one, else the system's own description of the copy's error.
std::string CopyErrorText(const common::MessageCatalogue& texts, const platform::FsError& error);

}  // namespace engine
