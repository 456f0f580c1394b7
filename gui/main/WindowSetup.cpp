// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/WindowSetup.h"

#include <QGroupBox>

#include "gui/main/FolderPanel.h"
#include "gui/main/OptionsPanel.h"
#include "gui/main/SetupFiles.h"
#include "setup/SetupFile.h"

namespace gui {

WindowSetup::WindowSetup(MainWindowParts& parts) : parts_(parts) {}

setup::Setup WindowSetup::ReadSetup() const {
  setup::Setup setup;
  parts_.folders->ReadInto(setup);
  parts_.options->ReadInto(setup);
  return setup;
}

void WindowSetup::WriteSetup(const setup::Setup& setup) {
  parts_.options->Write(setup);
  parts_.folders->Write(setup);
}

void WindowSetup::ClearSetup() {
  ClearSetupFields();
  parts_.setupFiles->HideSaveMenu();
  parts_.fraMenu->setEnabled(true);
  ShowLowerArea(parts_);
}

void WindowSetup::RememberSetup() {
  const setup::Setup snapshot = ReadSetup();
  parts_.setupFiles->RememberSetup(snapshot);
  parts_.options->RememberPauseAfterFirstCopy(snapshot.pauseAfterFirstCopy);
}

void WindowSetup::ClearSetupFields() {
  dropped_.clear();
  parts_.options->Clear();
  parts_.folders->Clear();
}

std::int16_t WindowSetup::LoadOperationFile(const std::string& path) {
  // A setup menu that loads ("Load setup from last run") stays open.
  if (parts_.setupFiles->SaveFrameOpen())
    ClearSetupFields();
  else
    ClearSetup();
  setup::Setup setup = ReadSetup();
  const int result = setup::ReadSetupFile(parts_.services.fs, path, setup, &dropped_);
  WriteSetup(setup);
  parts_.folders->DropFoldersNotToUse();
  return static_cast<std::int16_t>(result);
}

void WindowSetup::LoadSetupFromLastRun() {
  const std::string& path = parts_.setupFiles->LastRunSetupFile();
  if (!path.empty() && parts_.services.fs.FileExists(path) &&
      parts_.setupFiles->LastRunSetupLoadable())
    LoadOperationFile(path);
  DescribeFolders(false);
  parts_.setupFiles->SetupStored();
}

void WindowSetup::DescribeFolders(bool askIfTargetUnreadable) {
  parts_.folders->RefreshSourceFolderDisplay();
  parts_.folders->RefreshTargetFolderDisplay(askIfTargetUnreadable);
}

void WindowSetup::EnableMenu(bool enabled) {
  parts_.fraMenu->setEnabled(enabled);
  ShowLowerArea(parts_);
}

void WindowSetup::ShowSaveSetupOnQuit(bool shown) {
  parts_.options->ShowSaveSetupOnQuit(shown);
}

void WindowSetup::FocusNextStep() {
  gui::FocusNextStep(parts_);
}

}  // namespace gui
