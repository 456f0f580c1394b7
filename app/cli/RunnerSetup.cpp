#include "app/cli/RunnerSetup.h"

#include "app/cli/Texts.h"
#include "common/LineBreak.h"
#include "common/Messages.h"
#include "folders/FolderServices.h"
#include "setup/FolderRefusal.h"
#include "setup/SetupFile.h"

namespace cli {

namespace {

using common::kCrLf;

void Exclaim(platform::Prompts& prompts, const std::string& text, const std::string& title) {
  prompts.Inform(text, title, platform::Icon::Exclamation);
}

bool ReadOrRefuse(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                  platform::Prompts& prompts, const std::string& path, Setup& setup) {
  const int result = setup::ReadSetupFile(fs, path, setup);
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
                       platform::Prompts& prompts, const Setup& setup) {
  const setup::FolderRefusal refusal = setup::RefusedFolder(fs, texts, setup);
  if (!refusal.refused()) return true;
  prompts.Inform(refusal.text, refusal.title, refusal.icon);
  return false;
}

}  // namespace

std::string LastRunSetupPath(platform::FileSystem& fs, const common::MessageCatalogue& texts) {
  return folders::PerUserDataFilePath(fs, setup::kLastRunSetupFileName,
                                      texts.GetText(msg::kPublisherName));
}

bool LoadRunnerSetup(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                     SchedulerPrompts& prompts, const std::string& path, bool lastRun,
                     Setup& setup) {
  if (lastRun && (path.empty() || !fs.FileExists(path))) {
    prompts.Note(NoSetupSaved(path));
    return true;
  }
  if (!ReadOrRefuse(fs, texts, prompts, path, setup)) return false;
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
    setup.excludeFilesInSourceFolder = 0;
  return FoldersAreAllowed(fs, texts, prompts, setup);
}

}  // namespace cli
