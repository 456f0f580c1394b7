// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/SetupMenus.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/SetupControls.h"
#include "gui/widgets/ButtonRelease.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"

namespace gui {

using namespace design;

namespace {

constexpr const char* kSetupFileExtension = "qmb";
// A release within this time after the file-open dialog closes is the end of
// the double-click that picked the file.
constexpr int kIgnoreReleasesAfterDialog = 1000;

void SetCaption(QPushButton* button, const char* caption) {
  button->setText(QString::fromUtf8(caption));
}

}  // namespace

SetupMenus::SetupMenus(SetupControls& controls, SetupFiles& files, SetupFiles::Host& host,
                       const Services& services, ButtonRelease& releases)
    : c_(controls), files_(files), host_(host), services_(services), releases_(releases) {
  releases_.Attach(c_.cmdSetup, [this] { cmdSetup_MouseUp(); });
  const std::pair<QPushButton*, void (SetupMenus::*)()> handlers[] = {
      {c_.cmdLoadSetup, &SetupMenus::cmdLoadSetup_Click},
      {c_.cmdSaveSetup, &SetupMenus::cmdSaveSetup_Click},
      {c_.cmdClearSetup, &SetupMenus::cmdClearSetup_Click},
      {c_.cmdRestoreSetup, &SetupMenus::cmdRestoreSetup_Click},
      {c_.cmdKeepSetup, &SetupMenus::CloseSetupMenus},
      {c_.cmdSaveSetupForNextRun, &SetupMenus::cmdSaveSetupForNextRun_Click},
      {c_.cmdSaveSetupAsOperationFile, &SetupMenus::cmdSaveSetupAsOperationFile_Click},
      {c_.cmdSaveSetupInBothWays, &SetupMenus::cmdSaveSetupInBothWays_Click},
      {c_.cmdDontSaveSetup, &SetupMenus::cmdDontSaveSetup_Click},
  };
  for (const auto& [button, handler] : handlers)
    QObject::connect(button, &QPushButton::clicked, button,
                     [this, handler] { (this->*handler)(); });
}

void SetupMenus::cmdSetup_MouseUp() {
  if (releases_.Ignoring()) return;
  host_.ShowSaveSetupOnQuit(false);
  host_.EnableMenu(false);  // the setup-file box goes with the lower area
  c_.fraSetup->move(platform::TwipsToPixels(kSetupFrameLeft),
                    platform::TwipsToPixels(kSetupFrameTop));
  c_.fraSetup->show();
  c_.fraSetup->raise();
  c_.fraSetup->setEnabled(true);
  c_.cmdSaveSetup->setFocus();
}

void SetupMenus::cmdLoadSetup_Click() {
  SetCaption(c_.cmdSaveSetupForNextRun, texts::kLoadFromLastRunCaption);
  SetCaption(c_.cmdSaveSetupAsOperationFile, texts::kLoadFromSetupFileCaption);
  SetCaption(c_.cmdSaveSetupInBothWays, texts::kNotNowCaption);
  c_.cmdDontSaveSetup->hide();
  OpenSaveFrame(true);
}

void SetupMenus::cmdSaveSetup_Click() {
  SetCaption(c_.cmdSaveSetupForNextRun, texts::kSaveForNextRunCaption);
  SetCaption(c_.cmdSaveSetupAsOperationFile, texts::kSaveInSetupFileCaption);
  SetCaption(c_.cmdSaveSetupInBothWays, texts::kSaveBothWaysCaption);
  // "Not now" comes back only with the load variant's "Not now".
  OpenSaveFrame(false);
}

void SetupMenus::OpenSaveFrame(bool loadMode) {
  blnLoadSetupMode = loadMode;
  c_.fraSetup->hide();
  const int rows = c_.cmdDontSaveSetup->isHidden() ? 3 : 4;
  c_.fraSaveSetup->setGeometry(platform::TwipsRect(
      kSetupFrameLeft, (loadMode ? kSetupTop : kReportTop) + kSetupFrameBelowButton,
      kSetupFrameWidth, SetupFrameHeight(rows)));
  c_.fraSaveSetup->show();
  c_.fraSaveSetup->raise();
  c_.cmdSaveSetupForNextRun->setFocus();
}

void SetupMenus::cmdClearSetup_Click() {
  host_.RememberSetup();  // "Restore setup" undoes the clearing
  host_.ClearSetup();
  CloseSetupMenus();
  host_.DescribeFolders(true);
}

void SetupMenus::cmdRestoreSetup_Click() {
  host_.WriteSetup(files_.Snapshot());
  CloseSetupMenus();
  host_.DescribeFolders(true);
}

void SetupMenus::cmdDontSaveSetup_Click() {
  CloseSaveFrame();
}

void SetupMenus::cmdSaveSetupForNextRun_Click() {
  if (blnLoadSetupMode) {
    // The frame stays open until "Not now"; the save-on-quit box, which it
    // would cover but for the box's end, comes back when the frame closes.
    // The window's setup is then no longer that of the setup file last loaded.
    const std::string& lastRun = files_.LastRunSetupFile();
    if (!lastRun.empty() && services_.fs.FileExists(lastRun)) files_.ClearFileName();
    host_.RememberSetup();  // "Restore setup" undoes the load
    host_.LoadSetupFromLastRun();
  } else {
    files_.SaveLastRunSetup(true);
    CloseSaveFrame();
  }
  files_.SetupStored();
}

void SetupMenus::cmdSaveSetupInBothWays_Click() {
  if (blnLoadSetupMode) {  // "Not now"
    CloseSaveFrame();
    c_.cmdDontSaveSetup->show();
    return;
  }
  if (!files_.SaveLastRunSetup(false)) {
    // No setup file then either.
    CloseSaveFrame();
    return;
  }
  files_.SetupStored();
  SaveSetupInSetupFile();
}

void SetupMenus::cmdSaveSetupAsOperationFile_Click() {
  c_.fraSetup->hide();
  if (blnLoadSetupMode)
    LoadSetupFromSetupFile();
  else
    SaveSetupInSetupFile();
}

namespace {

// The dialogs open in the folder of the setup file in use, else in the home
// folder: the root folder holds no one's setup files.
std::string DialogFolder(const std::string& setupFile) {
  const std::size_t slash = setupFile.rfind('/');
  if (slash != std::string::npos) return setupFile.substr(0, slash + 1);
  return QDir::homePath().toStdString() + "/";
}

platform::FileDialogRequest SetupFileDialog(const common::MessageCatalogue& texts, int title,
                                            const std::string& setupFile) {
  return {texts.GetText(title),
          texts.GetText(msg::kSetupFilesFilterName) + texts::kSetupFilesFilter,
          DialogFolder(setupFile)};
}

// A name typed without an extension gets the setup files' one, as desktop save
// dialogs give it; a name with another extension is left for the check.
std::string WithSetupExtension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (path.empty() || name.find('.') != std::string::npos) return path;
  return path + "." + kSetupFileExtension;
}

}  // namespace

void SetupMenus::LoadSetupFromSetupFile() {
  const std::string inUse = files_.FileName();
  const platform::FileDialogRequest request =
      SetupFileDialog(services_.texts, msg::kLoadSetupTitle, inUse);
  files_.ClearSetupFileName();
  const std::string path = services_.prompts.OpenFile(request);
  releases_.IgnoreReleasesFor(kIgnoreReleasesAfterDialog);
  if (!path.empty() && RefuseUnlessSetupFile(path)) {
    // The window's setup stays as it was, and so does the box's name.
    if (!inUse.empty()) files_.ShowFileName(inUse);
  } else if (!path.empty()) {
    host_.RememberSetup();  // "Restore setup" undoes the load
    ShowLoadFailure(host_.LoadOperationFile(path), path);
    host_.DescribeFolders(false);
    const setup::Setup loaded = host_.ReadSetup();
    if (loaded.sourceFolder.empty() && loaded.targetFolder.empty())
      files_.ClearSetupFileName();
    else
      files_.ShowFileName(path);
  }
  CloseSaveFrame();
}

bool SetupMenus::RefuseUnlessSetupFile(const std::string& path) {
  std::string text;
  platform::FsError error;
  if (!services_.fs.ReadTextFile(path, text, error, setup::kMaxSetupFileBytes)) {
    services_.prompts.Inform(GetText(msg::kSetupFileNotRead) + "\r\n" + path, GetText(msg::kError),
                             platform::Icon::Exclamation);
    return true;
  }
  if (setup::IsSetupText(services_.fs, text)) return false;
  services_.prompts.Inform(texts::NotASetupFile(path), GetText(msg::kError),
                           platform::Icon::Exclamation);
  return true;
}

void SetupMenus::ShowLoadFailure(std::int16_t result, const std::string& path) {
  if (result == setup::kErrorInputPastEnd)
    services_.prompts.Inform(GetText(msg::kSetupFileEndedEarly) + "\r\n" + path + "\r\n\r\n" +
                                 GetText(msg::kSettingsReadApplied),
                             GetText(msg::kError), platform::Icon::Exclamation);
  else if (result > 0)
    services_.prompts.Inform(GetText(msg::kSetupFileNotRead) + "\r\n" + path, GetText(msg::kError),
                             platform::Icon::Exclamation);
}

void SetupMenus::SaveSetupInSetupFile() {
  platform::Prompts& prompts = services_.prompts;
  const std::string path = WithSetupExtension(
      prompts.SaveFile(SetupFileDialog(services_.texts, msg::kSaveSetupTitle, files_.FileName())));
  if (!path.empty() && MaySaveIn(path)) {
    if (files_.SaveSetupFile(path, host_.ReadSetup(), true)) {
      files_.ShowFileName(path);
    } else {
      prompts.Inform(GetText(msg::kSetupNotSavedIn) + " " + path + ".", GetText(msg::kError),
                     platform::Icon::Exclamation);
      files_.ClearSetupFileName();
    }
  }
  CloseSaveFrame();
}

bool SetupMenus::MaySaveIn(const std::string& path) {
  platform::Prompts& prompts = services_.prompts;
  // The extension is that of the last component, case ignored; none at all is wrong too.
  if (text::GetFileExtension(path, true) != kSetupFileExtension) {
    prompts.Inform(texts::kWrongExtension, ProgramText(c_.cmdSaveSetupAsOperationFile->text()),
                   platform::Icon::Information);
    return false;
  }
  return !services_.fs.FileExists(path) ||
         prompts.AskYesNo(GetText(msg::kAskReplaceSetupFile) + " " + path + "?",
                          GetText(msg::kSetupFileExists));
}

void SetupMenus::CloseSetupMenus() {
  c_.fraSetup->hide();
  host_.EnableMenu(true);  // the lower area with the setup-file box, when it names a file
  host_.ShowSaveSetupOnQuit(true);
  host_.FocusNextStep();
}

// The save frame's closing steps, whichever way it ends.
void SetupMenus::CloseSaveFrame() {
  c_.fraSaveSetup->hide();
  CloseSetupMenus();
}

}  // namespace gui
