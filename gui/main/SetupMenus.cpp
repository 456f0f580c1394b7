// The Setup button's menu: the setup frame (load, save, clear, restore, not
// now) and the save frame, whose buttons load in its load variant and save in
// its save variant, with the file dialogs for setup files.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/SetupFiles.h"
#include "gui/widgets/ButtonRelease.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"

namespace gui {

using namespace design;

namespace {

constexpr const char* kSetupFileExtension = "qmb";
constexpr const char* kWrongExtension = "Setup files must have extension 'qmb'.";
// A release within this time after the file-open dialog closes is the end of
// the double-click that picked the file.
constexpr int kIgnoreReleasesAfterDialog = 1000;

void SetCaption(QPushButton* button, const char* caption) {
  button->setText(QString::fromUtf8(caption));
}

}  // namespace

void SetupFiles::ConnectMenus() {
  releases_.Attach(cmdSetup, [this] { cmdSetup_MouseUp(); });
  const std::pair<QPushButton*, void (SetupFiles::*)()> handlers[] = {
      {cmdLoadSetup, &SetupFiles::cmdLoadSetup_Click},
      {cmdSaveSetup, &SetupFiles::cmdSaveSetup_Click},
      {cmdClearSetup, &SetupFiles::cmdClearSetup_Click},
      {cmdRestoreSetup, &SetupFiles::cmdRestoreSetup_Click},
      {cmdKeepSetup, &SetupFiles::cmdKeepSetup_Click},
      {cmdSaveSetupForNextRun, &SetupFiles::cmdSaveSetupForNextRun_Click},
      {cmdSaveSetupAsOperationFile, &SetupFiles::cmdSaveSetupAsOperationFile_Click},
      {cmdSaveSetupInBothWays, &SetupFiles::cmdSaveSetupInBothWays_Click},
      {cmdDontSaveSetup, &SetupFiles::cmdDontSaveSetup_Click},
  };
  for (const auto& [button, handler] : handlers)
    connect(button, &QPushButton::clicked, this, handler);
}

void SetupFiles::cmdSetup_MouseUp() {
  if (releases_.Ignoring()) return;
  host_.ShowSaveSetupOnQuit(false);
  host_.EnableMenu(false);  // the setup-file box goes with the lower area
  fraSetup->move(platform::TwipsToPixels(kSetupFrameLeft),
                 platform::TwipsToPixels(kReportTop + 120));
  fraSetup->show();
  fraSetup->raise();
  fraSetup->setEnabled(true);
  cmdSaveSetup->setFocus();
}

void SetupFiles::cmdLoadSetup_Click() {
  SetCaption(cmdSaveSetupForNextRun, "Load setup from last run");
  SetCaption(cmdSaveSetupAsOperationFile, "Load setup from setup file");
  SetCaption(cmdSaveSetupInBothWays, "Not now");
  cmdDontSaveSetup->hide();
  OpenSaveFrame(true);
}

void SetupFiles::cmdSaveSetup_Click() {
  SetCaption(cmdSaveSetupForNextRun, "Save setup for next run");
  SetCaption(cmdSaveSetupAsOperationFile, "Save setup in setup file");
  SetCaption(cmdSaveSetupInBothWays, "Save setup in both ways");
  // "Not now" comes back only with the load variant's "Not now".
  OpenSaveFrame(false);
}

void SetupFiles::OpenSaveFrame(bool loadMode) {
  blnLoadSetupMode = loadMode;
  fraSetup->hide();
  const int rows = cmdDontSaveSetup->isHidden() ? 3 : 4;
  fraSaveSetup->setGeometry(platform::TwipsRect(kSetupFrameLeft,
                                                (loadMode ? kSetupTop : kReportTop) + 120,
                                                kSetupFrameWidth, SetupFrameHeight(rows)));
  fraSaveSetup->show();
  fraSaveSetup->raise();
  cmdSaveSetupForNextRun->setFocus();
}

void SetupFiles::cmdClearSetup_Click() {
  host_.RememberSetup();  // "Restore setup" undoes the clearing
  host_.ClearSetup();
  CloseSetupMenus();
  host_.DescribeFolders(true);
}

void SetupFiles::cmdRestoreSetup_Click() {
  host_.WriteSetup(snapshot_);
  CloseSetupMenus();
  host_.DescribeFolders(true);
}

void SetupFiles::cmdKeepSetup_Click() {
  CloseSetupMenus();
}

void SetupFiles::cmdDontSaveSetup_Click() {
  CloseSaveFrame();
}

void SetupFiles::cmdSaveSetupForNextRun_Click() {
  if (blnLoadSetupMode) {
    // The frame stays open until "Not now"; the save-on-quit box, which it
    // would cover but for the box's end, comes back when the frame closes.
    host_.LoadSetupFromLastRun();
  } else {
    SaveLastRunSetup(true);
    CloseSaveFrame();
  }
  SetupStored();
}

void SetupFiles::cmdSaveSetupInBothWays_Click() {
  if (blnLoadSetupMode) {  // "Not now"
    CloseSaveFrame();
    cmdDontSaveSetup->show();
    return;
  }
  if (!SaveLastRunSetup(false)) {
    // No setup file then either.
    CloseSaveFrame();
    return;
  }
  SetupStored();
  SaveSetupInSetupFile();
}

void SetupFiles::cmdSaveSetupAsOperationFile_Click() {
  fraSetup->hide();
  if (blnLoadSetupMode)
    LoadSetupFromSetupFile();
  else
    SaveSetupInSetupFile();
}

namespace {

platform::FileDialogRequest SetupFileDialog(const common::MessageCatalogue& texts, int title) {
  return {texts.GetText(title), texts.GetText(msg::kSetupFilesFilterName) + " (*.qmb) | *.qmb", ""};
}

}  // namespace

void SetupFiles::LoadSetupFromSetupFile() {
  const platform::FileDialogRequest request =
      SetupFileDialog(services_.texts, msg::kLoadSetupTitle);
  ClearSetupFileName();
  const std::string path = services_.prompts.OpenFile(request);
  releases_.IgnoreReleasesFor(kIgnoreReleasesAfterDialog);
  if (!path.empty()) {
    ShowLoadFailure(host_.LoadOperationFile(path), path);
    host_.DescribeFolders(false);
    const Setup loaded = host_.ReadSetup();
    if (loaded.sourceFolder.empty() && loaded.targetFolder.empty())
      ClearSetupFileName();
    else
      SetPath(txbSetupFile, path);
  }
  CloseSaveFrame();
}

void SetupFiles::ShowLoadFailure(std::int16_t result, const std::string& path) {
  if (result == setup::kErrorInputPastEnd)
    services_.prompts.Inform(GetText(msg::kSetupFileEndedEarly) + "\r\n" + path + "\r\n\r\n" +
                                 GetText(msg::kSettingsReadApplied),
                             GetText(msg::kError), platform::Icon::Exclamation);
  else if (result > 0)
    services_.prompts.Inform(GetText(msg::kSetupFileNotRead) + "\r\n" + path, GetText(msg::kError),
                             platform::Icon::Exclamation);
}

void SetupFiles::SaveSetupInSetupFile() {
  platform::Prompts& prompts = services_.prompts;
  const std::string path = prompts.SaveFile(SetupFileDialog(services_.texts, msg::kSaveSetupTitle));
  if (path.empty()) {
    CloseSaveFrame();
    return;
  }
  // The extension is that of the last component, case ignored; none at all is wrong too.
  if (text::GetFileExtension(path, true) != kSetupFileExtension) {
    prompts.Inform(kWrongExtension, ProgramText(cmdSaveSetupAsOperationFile->text()),
                   platform::Icon::Information);
    CloseSaveFrame();
    return;
  }
  if (services_.fs.FileExists(path) &&
      !prompts.AskYesNo(GetText(msg::kAskReplaceSetupFile) + " " + path + "?",
                        GetText(msg::kSetupFileExists))) {
    CloseSaveFrame();
    return;
  }
  if (SaveSetupFile(path, host_.ReadSetup(), true)) {
    SetPath(txbSetupFile, path);
  } else {
    prompts.Inform(GetText(msg::kSetupNotSavedIn) + " " + path + ".", GetText(msg::kError),
                   platform::Icon::Exclamation);
    ClearSetupFileName();
  }
  CloseSaveFrame();
}

void SetupFiles::CloseSetupMenus() {
  fraSetup->hide();
  host_.EnableMenu(true);  // the lower area with the setup-file box, when it names a file
  host_.ShowSaveSetupOnQuit(true);
  host_.FocusNextStep();
}

// The save frame's closing steps, whichever way it ends.
void SetupFiles::CloseSaveFrame() {
  fraSaveSetup->hide();
  CloseSetupMenus();
}

}  // namespace gui
