#include "app/ProgramText.h"

namespace {

constexpr const char* kProductCode = "QMB";

}  // namespace

std::string ProgramTextFileName() {
  std::string name = kProductCode;
  for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
  return name + ".dat";
}

bool LoadProgramText(Language::Catalogue& texts, const std::string& programFolder,
                     platform::Prompts& prompts) {
  const std::string path = Language::ProgramTextPath(programFolder, ProgramTextFileName());
  const int loaded = texts.Load(path);
  if (loaded > 0) return true;
  prompts.ShowMessage({Language::LoadErrorMessage(loaded, path), "", platform::Icon::Critical,
                       platform::Buttons::Ok, 1});
  return false;
}
