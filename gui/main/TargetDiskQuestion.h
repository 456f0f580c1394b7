// SPDX-License-Identifier: GPL-3.0-or-later
// The window's question when a back-up's target folder is not on the disk its
// back-up went to: a warning with Yes and No, No the default, so that Enter
// does not send a back-up onto the disk beneath an absent one.
#pragma once

#include <string>

#include "platform/Prompts.h"

namespace gui {

// True on Yes.
bool AskAboutTargetDisk(platform::Prompts& prompts, const std::string& question,
                        const std::string& title);

}  // namespace gui
