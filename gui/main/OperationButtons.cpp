// The four operation buttons and "Display report screen": what each checks
// before it hands its operation to RunOperation.
#include <QPushButton>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "engine/OperationDriver.h"
#include "folders/FolderServices.h"
#include "gui/main/OperationRunner.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using common::kCrLf;
using platform::Icon;

std::string Caption(const QPushButton* button) {
  return ProgramText(button->text());
}

bool HasFilesOrFolders(platform::FileSystem& fs, const std::string& folder) {
  long count = 0;
  platform::FsError error;
  if (folders::CountAllFiles(fs, folder, count, error) && count > 0) return true;
  return folders::CountSubfolders(fs, folder, count, error) && count > 0;
}

}  // namespace

bool OperationRunner::MayStart() const {
  return !releases_.Ignoring() && !operationRunning_;
}

bool OperationRunner::FolderNotSpecified(const Setup& setup, const std::string& title) {
  if (setup.sourceFolder.empty()) {
    services_.prompts.Inform(engine::kSourceNotSpecified, title, Icon::Information);
  } else if (setup.targetFolder.empty()) {
    services_.prompts.Inform(engine::kTargetNotSpecified, title, Icon::Information);
  } else {
    return false;
  }
  return true;
}

void OperationRunner::cmdListSubFolders_MouseUp() {
  if (!MayStart()) return;
  const std::string caption = Caption(cmdListSubFolders);
  const std::string source = host_.ReadSetup().sourceFolder;
  if (source.empty()) {
    services_.prompts.Inform(engine::kSourceNotSpecified, caption, Icon::Information);
  } else if (!listsSourceFiles_) {
    RunOperation(engine::Operation::ListFolders);
  } else {
    ListSourceFilesOrSayWhyNot(source, caption);
  }
}

void OperationRunner::ListSourceFilesOrSayWhyNot(const std::string& source,
                                                 const std::string& caption) {
  long files = 0;
  platform::FsError error;
  if (!folders::CountAllFiles(services_.fs, source, files, error)) {
    // The source went away since it was chosen: say so rather than do nothing.
    services_.prompts.Inform(error.description, caption, Icon::Exclamation);
  } else if (files > 0) {
    RunSourceListing(static_cast<std::int32_t>(files));
  } else {
    services_.prompts.Inform(GetText(msg::kSourceHoldsNoFiles), caption, Icon::Information);
  }
}

void OperationRunner::cmdCheckBackupState_MouseUp() {
  if (!MayStart()) return;
  const std::string caption = Caption(cmdCheckBackupState);
  if (FolderNotSpecified(host_.ReadSetup(), caption)) return;
  if (host_.TargetShownEmpty()) {
    services_.prompts.Inform(GetText(msg::kTargetEmptyUseBackupAll), caption, Icon::Information);
    return;
  }
  RunOperation(engine::Operation::CheckBackupState);
}

void OperationRunner::cmdBackupAllFiles_MouseUp() {
  if (!MayStart()) return;
  const Setup setup = host_.ReadSetup();
  if (FolderNotSpecified(setup, Caption(cmdBackupAllFiles))) return;
  const std::string& target = setup.targetFolder;
  if (HasFilesOrFolders(services_.fs, target) &&
      !services_.prompts.AskYesNo(target + " has files or folders." + kCrLf +
                                      "Are you sure you wish to backup ALL files (not just "
                                      "modified files)?",
                                  "Confirmation")) {
    return;
  }
  RunOperation(engine::Operation::BackupAllFiles);
}

void OperationRunner::cmdBackupModifiedFiles_MouseUp() {
  if (!MayStart()) return;
  if (FolderNotSpecified(host_.ReadSetup(), Caption(cmdBackupModifiedFiles))) return;
  RunOperation(engine::Operation::BackupModifiedFiles);
}

void OperationRunner::cmdReportScreen_MouseUp() {
  if (!MayStart()) return;
  ReportScreen().ShowLastReport();
}

}  // namespace gui
