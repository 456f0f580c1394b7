// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/RunnerSetup.h"

#include "app/cli/Texts.h"
#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/PathSeparator.h"
#include "folders/FolderServices.h"
#include "platform/Paths.h"
#include "setup/FolderRefusal.h"
#include "setup/IncludedName.h"
#include "setup/SetupFile.h"

namespace cli {

namespace {

using common::kCrLf;

void Exclaim(platform::Prompts& prompts, const std::string& text, const std::string& title) {
  prompts.Inform(text, title, platform::Icon::Exclamation);
}

bool ReadOrRefuse(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                  platform::Prompts& prompts, const std::string& path, setup::Setup& setup,
                  std::vector<setup::DroppedName>& dropped) {
  const int result = setup::ReadSetupFile(fs, path, setup, &dropped);
  if (result == 0) return true;
  if (result == setup::kErrorInputPastEnd) {
    Exclaim(prompts, texts.GetText(msg::kSetupFileEndedEarly) + kCrLf + path,
            texts.GetText(msg::kError));
  } else {
    Exclaim(prompts, texts.GetText(msg::kSetupFileNotRead) + kCrLf + path,
            texts.GetText(msg::kError));
  }
  return false;
}

// The folder rule that the windows apply to every setup file they load. False
// after the refusal's message.
bool FoldersAreAllowed(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                       platform::Prompts& prompts, const setup::Setup& setup) {
  const setup::FolderRefusal refusal = setup::RefusedFolder(fs, texts, setup);
  if (!refusal.refused()) return true;
  prompts.Inform(refusal.text, refusal.title, refusal.icon);
  return false;
}

// A folder as a setup file holds it: absolute, ending in the separator.
std::string FolderText(std::string folder) {
  if (folder.front() != common::kPathSeparator) {
    std::string here = platform::CurrentFolder();
    if (!here.ends_with(common::kPathSeparator)) here += common::kPathSeparator;
    folder = here + folder;
  }
  if (folder.back() != common::kPathSeparator) folder += common::kPathSeparator;
  return folder;
}

}  // namespace

std::string LastRunSetupPath(platform::FileSystem& fs, const common::MessageCatalogue& texts) {
  return folders::PerUserDataFilePath(fs, setup::kLastRunSetupFileName,
                                      texts.GetText(msg::kPublisherName));
}

bool LoadRunnerSetup(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                     SchedulerPrompts& prompts, const std::string& path, bool lastRun,
                     setup::Setup& setup, std::vector<setup::DroppedName>& dropped) {
  // One message says it all: the checks of an empty setup would only add that
  // no source is given.
  if (lastRun && (path.empty() || !fs.FileExists(path))) {
    prompts.Note(NoSetupSaved(path));
    return false;
  }
  return ReadOrRefuse(fs, texts, prompts, path, setup, dropped) &&
         CheckRunnerSetup(fs, texts, prompts, setup);
}

setup::Setup CommandLineSetup(platform::FileSystem& fs, const RunnerOptions& options,
                              std::vector<setup::DroppedName>& dropped) {
  setup::Setup setup;
  setup.sourceFolder = FolderText(options.sourceFolder);
  setup.targetFolder = FolderText(options.targetFolder);
  setup.includeSubfolders = options.includeAll ? setup::CheckBox::Ticked : setup::CheckBox::Clear;
  for (const std::string& name : options.includedNames)
    setup::AddIncludedName(fs, name, setup, &dropped);
  return setup;
}

bool CheckRunnerSetup(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                      platform::Prompts& prompts, setup::Setup& setup) {
  const std::string& source = setup.sourceFolder;
  if (!source.empty() && !folders::FolderExists(fs, source)) {
    Exclaim(prompts, setup::MissingSourceText(source), texts.GetText(msg::kError));
    return false;
  }
  // As the source display does: files of the source folder cannot be excluded
  // when it holds none.
  long files = 0;
  platform::FsError error;
  if (!source.empty() && folders::CountAllFiles(fs, source, files, error) && files == 0)
    setup.excludeFilesInSourceFolder = setup::CheckBox::Clear;
  return FoldersAreAllowed(fs, texts, prompts, setup);
}

}  // namespace cli
