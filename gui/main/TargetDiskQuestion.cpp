// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/TargetDiskQuestion.h"

namespace gui {

bool AskAboutTargetDisk(platform::Prompts& prompts, const std::string& question,
                        const std::string& title) {
  constexpr int kNoIsTheDefault = 2;
  return prompts.AskYesNo(question, title, platform::Icon::Exclamation, kNoIsTheDefault);
}

}  // namespace gui
