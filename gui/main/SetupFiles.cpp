#include "gui/main/SetupFiles.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "folders/FolderServices.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"
#include "setup/SetupModel.h"

namespace gui {

using namespace design;

namespace {

using platform::PixelsToTwips;

constexpr const char* kSetupSaved = "Setup saved";
constexpr std::uint16_t kSetupSavedMilliseconds = 2000;

}  // namespace

SetupFiles::SetupFiles(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
                       ButtonRelease& releases, FocusFollowsMouse& focus)
    : QObject(&window),
      window_(window),
      host_(host),
      services_(services),
      releases_(releases),
      cmdSetup(MenuButton(&menu, "cmdSetup", "Setup", kSetupTop)),
      txbSetupFile(ReadOnlyBox(&window, "txbSetupFile", kRight, kSetupFileTop, kRightWidth)) {
  // The setup menu's frames, placed beside the menu when shown.
  const int left = kSetupFrameLeft;
  const int top = kReportTop + 120;
  const int inner = kSetupFrameWidth - 240;
  auto row = SetupMenuRow;
  fraSetup = Frame(&window, "fraSetup", left, top, kSetupFrameWidth, SetupFrameHeight(5));
  cmdLoadSetup = Button(fraSetup, "cmdLoadSetup", "Load setup", 120, row(0), inner);
  cmdSaveSetup = Button(fraSetup, "cmdSaveSetup", "Save setup", 120, row(1), inner);
  cmdClearSetup = Button(fraSetup, "cmdClearSetup", "Clear setup", 120, row(2), inner);
  cmdRestoreSetup = Button(fraSetup, "cmdRestoreSetup", "Restore setup", 120, row(3), inner);
  cmdKeepSetup = Button(fraSetup, "cmdKeepSetup", "Not now", 120, row(4), inner);
  fraSaveSetup = Frame(&window, "fraSaveSetup", left, top, kSetupFrameWidth, SetupFrameHeight(4));
  cmdSaveSetupForNextRun =
      Button(fraSaveSetup, "cmdSaveSetupForNextRun", "Save setup for next run", 120, row(0), inner);
  cmdSaveSetupAsOperationFile = Button(fraSaveSetup, "cmdSaveSetupAsOperationFile",
                                       "Save setup in setup file", 120, row(1), inner);
  cmdSaveSetupInBothWays =
      Button(fraSaveSetup, "cmdSaveSetupInBothWays", "Save setup in both ways", 120, row(2), inner);
  cmdDontSaveSetup = Button(fraSaveSetup, "cmdDontSaveSetup", "Not now", 120, row(3), inner);
  fraSetup->hide();
  fraSaveSetup->hide();
  for (QAbstractButton* button :
       {cmdSetup, cmdLoadSetup, cmdSaveSetup, cmdClearSetup, cmdRestoreSetup, cmdKeepSetup,
        cmdSaveSetupForNextRun, cmdSaveSetupAsOperationFile, cmdSaveSetupInBothWays,
        cmdDontSaveSetup})
    focus.Add(button);
  ConnectMenus();
}

void SetupFiles::Initialise() {
  txbSetupFile->clear();
  txbSetupFile->hide();
  lastRunSetupFile_ = folders::PerUserDataFilePath(services_.fs, setup::kLastRunSetupFileName,
                                                   services_.texts.GetText(msg::kPublisherName));
}

bool SetupFiles::SaveSetupFile(const std::string& path, const Setup& setup, bool showNotice) {
  platform::FsError error;
  if (!setup::WriteSetupFile(services_.fs, path, setup, error)) return false;
  if (!showNotice) return true;
  if (popUp_ == nullptr) popUp_ = new PopUpNotice(&window_);
  // Beside the Setup button, whose place in the menu frame the design gives.
  const QPoint corner = window_.frameGeometry().topLeft();
  popUp_->PopUp(kSetupSaved, kMenuButtonWidth, kButtonHeight, kSetupSavedMilliseconds,
                kSetupTop + PixelsToTwips(corner.y()) + 500,
                kMenuButtonLeft + PixelsToTwips(corner.x()) + 160);
  return true;
}

bool SetupFiles::SaveLastRunSetup(bool showNotice) {
  if (SaveSetupFile(lastRunSetupFile_, host_.ReadSetup(), showNotice)) return true;
  services_.prompts.Inform(GetText(msg::kSetupForNextRunNotSaved), GetText(msg::kError),
                           platform::Icon::Exclamation);
  return false;
}

void SetupFiles::SetupStored() {
  setupJustStored_ = true;
  ticksSinceSetupStored_ = 0;
}

void SetupFiles::Tick() {
  txbSetupFile->setToolTip(WidgetText(setup::ToolTipForLongText(PathOf(txbSetupFile), 60)));
  if (setupJustStored_) {
    ++ticksSinceSetupStored_;
    if (ticksSinceSetupStored_ > 10) setupJustStored_ = false;
  }
}

void SetupFiles::ShowFileBox(bool lowerAreaShown) {
  txbSetupFile->setVisible(lowerAreaShown && !txbSetupFile->text().isEmpty());
}

void SetupFiles::HideFileBox() {
  txbSetupFile->hide();
}

void SetupFiles::ClearFileName() {
  SetPath(txbSetupFile, "");
}

void SetupFiles::ClearSetupFileName() {
  ClearFileName();
  HideFileBox();
}

void SetupFiles::HideSaveMenu() {
  fraSaveSetup->hide();
}

bool SetupFiles::SaveFrameOpen() const {
  return !fraSaveSetup->isHidden();
}

}  // namespace gui
