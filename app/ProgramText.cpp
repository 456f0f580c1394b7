#include "app/ProgramText.h"

namespace app {

bool LoadProgramText(common::MessageCatalogue& texts, const std::string& programFolder,
                     platform::Prompts& prompts) {
  const std::string path = common::ProgramTextPath(programFolder, common::ProgramTextFileName());
  const int loaded = texts.Load(path);
  if (loaded > 0) return true;
  prompts.ShowMessage({common::LoadErrorMessage(loaded, path), "", platform::Icon::Critical,
                       platform::Buttons::Ok, 1});
  return false;
}

}  // namespace app
