// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramText.h"

#include <vector>

#include "common/LineBreak.h"
#include "common/text/Text.h"
#include "platform/Paths.h"

namespace app {

bool LoadProgramText(common::MessageCatalogue& texts, const std::string& programFolder,
                     platform::Prompts& prompts) {
  const std::vector<std::string> candidates =
      platform::DataFileCandidates(programFolder, common::ProgramTextFileName());
  // A file that is there is loaded and its faults reported; a broken file in the
  // first place is not passed over for another copy.
  const std::string path = platform::FirstExistingFile(candidates);
  const int loaded = path.empty() ? common::kCannotOpenFile : texts.Load(path);
  if (loaded > 0) return true;
  const std::string places =
      path.empty() ? text::JoinArray(candidates, common::kCrLf, false) : path;
  prompts.ShowMessage({common::LoadErrorMessage(loaded, places), "", platform::Icon::Critical,
                       platform::Buttons::Ok, 1});
  return false;
}

}  // namespace app
