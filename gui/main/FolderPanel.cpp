// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/FolderPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "folders/FolderServices.h"
#include "gui/Texts.h"
#include "gui/main/FolderChoice.h"
#include "gui/main/FolderControls.h"
#include "gui/main/FolderDisplays.h"
#include "gui/main/IncludedFolders.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/TargetSubfolder.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/FolderRefusal.h"

namespace gui {

using namespace design;

namespace {

constexpr int kSource = kSourceIndex;
constexpr int kTarget = kTargetIndex;

}  // namespace

FolderPanel::FolderPanel(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
                         ButtonRelease& releases, FocusFollowsMouse& focus)
    : QObject(&window),
      host_(host),
      services_(services),
      controls_(std::make_unique<FolderControls>(window, menu)),
      displays_(std::make_unique<FolderDisplays>(window, *controls_, host, services)),
      context_{window, *controls_, *displays_, host, services_, releases},
      choice_(std::make_unique<FolderChoice>(context_)),
      included_(std::make_unique<IncludedFolders>(context_)),
      subfolder_(std::make_unique<TargetSubfolder>(context_, *choice_)) {
  const FolderControls& c = *controls_;
  for (QAbstractButton* button : {c.cmdSpecifyDirectory[kSource], c.cmdSpecifyDirectory[kTarget],
                                  c.cmdCreateSubFolder, c.cmdSelectSubfolders, c.cmdRemoveSubfolder,
                                  c.cmdClearFolder[kSource], c.cmdClearFolder[kTarget]})
    focus.Add(button);
  for (QLineEdit* box : c.txbDirectory) box->installEventFilter(this);
}

FolderPanel::~FolderPanel() = default;

bool FolderPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease)
    for (int index : {kSource, kTarget})
      if (watched == controls_->txbDirectory[index]) choice_->txbDirectory_MouseUp(index);
  return false;
}

void FolderPanel::Initialise() {
  displays_->Clear();
  controls_->lblIntro->setText(WidgetText(services_.texts.GetText(msg::kIntroduction)));
  controls_->lblIntro->hide();
  controls_->chkIncludeSubfolders->hide();
}

void FolderPanel::ArrangeIntroduction(int windowWidth) {
  // Where the source's details go once there is a source.
  const int left = kRight;
  controls_->lblIntro->setGeometry(platform::TwipsRect(
      left, kMenuTop + kSelectTop, windowWidth - kIntroRightMargin - left, kIntroHeight));
}

void FolderPanel::StartDisabled() {
  controls_->cmdSelectSubfolders->setEnabled(false);
}

void FolderPanel::ReadInto(setup::Setup& setup) const {
  setup.sourceFolder = controls_->Source();
  setup.targetFolder = controls_->Target();
  setup.includedFolders = controls_->IncludedFolders();
  setup.includeSubfolders = CheckValue(controls_->chkIncludeSubfolders);
  setup.excludeFilesInSourceFolder = CheckValue(controls_->chkExcludeFilesInSourceFolder);
}

void FolderPanel::Write(const setup::Setup& setup) {
  FolderControls& c = *controls_;
  c.SetFolder(kSource, setup.sourceFolder);
  c.SetFolder(kTarget, setup.targetFolder);
  c.cboIncludedFolders->clear();
  for (const std::string& name : setup.includedFolders) AddPathItem(c.cboIncludedFolders, name);
  c.cboIncludedFolders->setCurrentIndex(-1);
  SetCheckValue(c.chkExcludeFilesInSourceFolder, setup.excludeFilesInSourceFolder);
  SetCheckValue(c.chkIncludeSubfolders, setup.includeSubfolders);
}

void FolderPanel::Clear() {
  FolderControls& c = *controls_;
  c.SetFolder(kSource, "");
  c.SetFolder(kTarget, "");
  SetCheckValue(c.chkExcludeFilesInSourceFolder, setup::CheckBox::Clear);
  c.cboIncludedFolders->clear();
  c.cboIncludedFolders->setCurrentIndex(-1);
  SetCheckValue(c.chkIncludeSubfolders, setup::CheckBox::Clear);
  c.chkExcludeFilesInSourceFolder->hide();
  c.chkIncludeSubfolders->hide();
}

bool FolderPanel::FocusMissingFolder() {
  if (controls_->Source().empty()) {
    FocusIfPossible(controls_->cmdSpecifyDirectory[kSource]);
  } else if (controls_->Target().empty()) {
    FocusIfPossible(controls_->cmdSpecifyDirectory[kTarget]);
  } else {
    return false;
  }
  return true;
}

void FolderPanel::RefreshSourceFolderDisplay() {
  displays_->RefreshSourceFolderDisplay();
}

void FolderPanel::RefreshTargetFolderDisplay(bool askIfUnreadable) {
  displays_->RefreshTargetFolderDisplay(askIfUnreadable);
}

bool FolderPanel::RefreshTargetEmptyLabel() {
  return displays_->RefreshTargetEmptyLabel();
}

bool FolderPanel::TargetShownEmpty() const {
  return displays_->TargetShownEmpty();
}

void FolderPanel::HideTargetLines() {
  displays_->HideTargetLines();
}

void FolderPanel::ClearSource() {
  controls_->SetFolder(kSource, "");
  displays_->RefreshSourceFolderDisplay();
}

void FolderPanel::DropFoldersNotToUse() {
  DropRefusedFolder();
  DropMissingFolders();
}

// A setup file is input from anyone: its folders pass the folder dialog's
// rule, or the refused one goes.
void FolderPanel::DropRefusedFolder() {
  setup::Setup folders;
  ReadInto(folders);
  const setup::FolderRefusal refusal = setup::RefusedFolder(services_.fs, services_.texts, folders);
  if (!refusal.refused()) return;
  if (host_.StartupCompleted()) choice_->ShowRefusal(refusal);
  if (refusal.folder == setup::FolderRole::Target) {
    controls_->SetFolder(kTarget, "");
    return;
  }
  // The included subfolders belonged to the refused source.
  controls_->SetFolder(kSource, "");
  controls_->cboIncludedFolders->clear();
}

void FolderPanel::DropMissingFolders() {
  FolderControls& c = *controls_;
  const std::string source = c.Source();
  if (!source.empty() && !folders::FolderExists(services_.fs, source)) {
    if (host_.StartupCompleted())
      services_.prompts.Inform(setup::MissingSourceText(source), texts::kErrorTitle,
                               platform::Icon::Exclamation);
    c.SetFolder(kSource, "");
    c.cboIncludedFolders->clear();
  }
  const std::string target = c.Target();
  if (!target.empty() && !folders::FolderExists(services_.fs, target)) {
    if (!host_.StartupCompleted())
      c.SetFolder(kTarget, "");
    else
      displays_->AskToClearMissingTarget(setup::MissingTargetText(target));
  }
  c.cboIncludedFolders->setCurrentIndex(c.cboIncludedFolders->count() > 0 ? 0 : -1);
}

}  // namespace gui
