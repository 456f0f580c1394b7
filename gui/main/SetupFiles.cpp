// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/SetupFiles.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "folders/FolderServices.h"
#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/SetupControls.h"
#include "gui/main/SetupMenus.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"
#include "setup/SetupModel.h"

namespace gui {

using namespace design;

namespace {

using platform::PixelsToTwips;

constexpr std::uint16_t kSetupSavedMilliseconds = 2000;

}  // namespace

SetupFiles::SetupFiles(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
                       ButtonRelease& releases, FocusFollowsMouse& focus)
    : QObject(&window),
      window_(window),
      host_(host),
      services_(services),
      controls_(std::make_unique<SetupControls>(window, menu, focus)),
      menus_(std::make_unique<SetupMenus>(*controls_, *this, host, services, releases)) {}

SetupFiles::~SetupFiles() = default;

void SetupFiles::Initialise() {
  controls_->txbSetupFile->clear();
  controls_->txbSetupFile->hide();
  lastRunSetupFile_ = folders::PerUserDataFilePath(services_.fs, setup::kLastRunSetupFileName,
                                                   services_.texts.GetText(msg::kPublisherName));
}

bool SetupFiles::LastRunSetupLoadable() {
  std::string text;
  platform::FsError error;
  std::string reason;
  if (!services_.fs.ReadTextFile(lastRunSetupFile_, text, error, setup::kMaxSetupFileBytes))
    reason = error.description;
  else if (!setup::IsSetupText(services_.fs, text))
    reason = texts::kHoldsNoSetup;
  else
    return true;
  // Left unsaid, the empty setup would only be met later as a missing source.
  services_.prompts.Inform(
      GetText(msg::kSetupFileNotRead) + "\r\n" + lastRunSetupFile_ + "\r\n\r\n" + reason,
      GetText(msg::kError), platform::Icon::Exclamation);
  return false;
}

bool SetupFiles::SaveSetupFile(const std::string& path, const setup::Setup& setup,
                               bool showNotice) {
  platform::FsError error;
  if (!setup::WriteSetupFile(services_.fs, path, setup, error)) return false;
  if (!showNotice) return true;
  if (popUp_ == nullptr) popUp_ = new PopUpNotice(&window_);
  // Beside the Setup button, whose place in the menu frame the design gives.
  const QPoint corner = window_.frameGeometry().topLeft();
  popUp_->PopUp(texts::kSetupSaved, kMenuButtonWidth, kButtonHeight, kSetupSavedMilliseconds,
                kSetupTop + PixelsToTwips(corner.y()) + kSetupSavedBelow,
                kMenuButtonLeft + PixelsToTwips(corner.x()) + kSetupSavedRight);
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
  controls_->txbSetupFile->setToolTip(WidgetText(
      setup::ToolTipForLongText(PathOf(controls_->txbSetupFile), kMaxSetupFileLenWithoutToolTip)));
  if (setupJustStored_) {
    ++ticksSinceSetupStored_;
    if (ticksSinceSetupStored_ > 10) setupJustStored_ = false;
  }
}

void SetupFiles::ShowFileBox(bool lowerAreaShown) {
  controls_->txbSetupFile->setVisible(lowerAreaShown && !controls_->txbSetupFile->text().isEmpty());
}

void SetupFiles::HideFileBox() {
  controls_->txbSetupFile->hide();
}

void SetupFiles::ClearFileName() {
  SetPath(controls_->txbSetupFile, "");
}

void SetupFiles::ClearSetupFileName() {
  ClearFileName();
  HideFileBox();
}

std::string SetupFiles::FileName() const {
  return PathOf(controls_->txbSetupFile);
}

void SetupFiles::ShowFileName(const std::string& path) {
  SetPath(controls_->txbSetupFile, path);
}

void SetupFiles::HideSaveMenu() {
  controls_->fraSaveSetup->hide();
}

bool SetupFiles::SaveFrameOpen() const {
  return !controls_->fraSaveSetup->isHidden();
}

}  // namespace gui
