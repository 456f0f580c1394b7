// The first, cheap checks that an operation button makes before its operation
// runs, titled with the button's caption: both folders given (the source only
// for the list button), and a target that holds something for a check.
#pragma once

#include <string>

#include "engine/OperationContext.h"

namespace engine {

// The caption of the button that starts the operation.
std::string ButtonCaption(Operation operation, const OperationChoices& choices);

// False after the check's message.
bool PassesButtonChecks(OperationContext& ctx, const std::string& caption);

}  // namespace engine
