// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a web address from the program (the publisher's page), and the
// message that explains why it could not be opened.
#pragma once

#include <string>

#include "platform/Prompts.h"
#include "platform/UrlOpener.h"

namespace common {

// Hands strAddress to the opener; a failure is shown with an exclamation icon,
// titled "Cannot launch web browser", naming the failure's number and, for the
// known numbers, what it means (31: the address's extension has no program).
void OpenWebPage(const std::string& strAddress, platform::UrlOpener& opener,
                 platform::Prompts& prompts);

// The message for a failure number.
std::string WebPageFailureText(const std::string& strAddress, int result);

}  // namespace common
