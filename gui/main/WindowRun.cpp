// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/WindowRun.h"

#include "folders/FolderServices.h"
#include "gui/Texts.h"
#include "gui/report/ReportWindow.h"

namespace gui {

namespace {

bool HasFilesOrFolders(platform::FileSystem& fs, const std::string& folder) {
  long count = 0;
  platform::FsError error;
  if (folders::CountAllFiles(fs, folder, count, error) && count > 0) return true;
  return folders::CountSubfolders(fs, folder, count, error) && count > 0;
}

}  // namespace

bool WindowRun::AgreeToBackUpAll(const std::string& target) {
  if (!HasFilesOrFolders(services_.fs, target)) return true;
  return services_.prompts.AskYesNo(BackUpAllOverEarlierCopies(target), kConfirmationTitle);
}

void WindowRun::ShowFileExtension(const std::string& extension) {
  host_.ShowFileExtension(extension);
}

void WindowRun::StartRunLog(const engine::RunLogStart& start) {
  report_.StartRunLog(services_.fs, start);
}

void WindowRun::FinishRunLog() {
  report_.FinishRunLog();
}

void WindowRun::BeginReport(const std::string& caption) {
  report_.BeginRun(caption);
}

void WindowRun::BeginWalk(const std::string& trimmedSkipList) {
  report_.ShowAndActivate();
  host_.BeginWalk(trimmedSkipList);
}

void WindowRun::EndWalk() {
  host_.EndWalk();
}

void WindowRun::EndRun() {
  report_.EndRun(run_.strWindowCaption);
  host_.RefreshFolderDisplays();
  report_.Sink().BringForwardIfVisible();
}

}  // namespace gui
