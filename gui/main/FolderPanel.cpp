// The folder part's controls, its setup fields and its events.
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
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/FolderRefusal.h"

namespace gui {

using namespace design;

namespace {

constexpr int kSource = 0;
constexpr int kTarget = 1;

}  // namespace

FolderPanel::FolderPanel(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
                         ButtonRelease& releases, FocusFollowsMouse& focus)
    : QObject(&window), window_(window), host_(host), services_(services), releases_(releases) {
  cmdSpecifyDirectory[kSource] =
      MenuButton(&menu, "cmdSpecifyDirectory(0)", setup::kSourceButtonCaption, kSourceTop);
  cmdSpecifyDirectory[kTarget] =
      MenuButton(&menu, "cmdSpecifyDirectory(1)", setup::kTargetButtonCaption, kTargetTop);
  cmdSelectSubfolders =
      MenuButton(&menu, "cmdSelectSubfolders", "Select included subfolders", kSelectTop);
  cmdCreateSubFolder = MenuButton(&menu, "cmdCreateSubFolder", "Create subfolder", kCreateTop);

  // Each box beside its menu button, the facts about the folders below.
  const char* const boxNames[] = {"txbDirectory(0)", "txbDirectory(1)"};
  const char* const clearNames[] = {"cmdClearFolder(0)", "cmdClearFolder(1)"};
  for (int i : {kSource, kTarget}) {
    const int row = BesideMenuRow(i == kSource ? kSourceTop : kTargetTop);
    txbDirectory[i] = ReadOnlyBox(&window, boxNames[i], kRight, row + kFolderBoxOffset,
                                  kClearLeft - 120 - kRight);
    txbDirectory[i]->setFocusPolicy(Qt::NoFocus);
    cmdClearFolder[i] = Button(&window, clearNames[i], "Clear", kClearLeft, row, kClearWidth);
  }
  const int selectRow = BesideMenuRow(kSelectTop);
  const int createRow = BesideMenuRow(kCreateTop);
  cboIncludedFolders = Named(new QComboBox(&window), "cboIncludedFolders");
  cboIncludedFolders->setGeometry(platform::TwipsRect(kRight, selectRow + 30, 2400, kBoxHeight));
  cmdRemoveSubfolder =
      Button(&window, "cmdRemoveSubfolder", "Remove", kRight + 2520, selectRow, 960);
  lblFreeSpace = Label(&window, "lblFreeSpace", "", kHalf, selectRow + 60,
                       kClearLeft + kClearWidth - kHalf, kLineHeight);
  lblNumSubfolders = Label(&window, "lblNumSubfolders", "", kRight, createRow + 60,
                           kHalf - 240 - kRight, kLineHeight);
  lblTargetFolderIsEmpty = Label(&window, "lblTargetFolderIsEmpty", "", kHalf, createRow + 60,
                                 kClearLeft + kClearWidth - kHalf, kLineHeight);
  lblIntro = Label(&window, "lblIntro", "", kRight, selectRow, kRightWidth, 1000);
  chkIncludeSubfolders =
      CheckBox(&window, "chkIncludeSubfolders", "Include all subfolders of these 33 subfolders",
               kIncludeSubfoldersTop);
  chkExcludeFilesInSourceFolder = CheckBox(&window, "chkExcludeFilesInSourceFolder",
                                           "Exclude files in source folder", kExcludeFilesTop);

  for (QAbstractButton* button :
       {cmdSpecifyDirectory[kSource], cmdSpecifyDirectory[kTarget], cmdCreateSubFolder,
        cmdSelectSubfolders, cmdRemoveSubfolder, cmdClearFolder[kSource], cmdClearFolder[kTarget]})
    focus.Add(button);
  for (int index : {kSource, kTarget}) {
    releases.Attach(cmdSpecifyDirectory[index],
                    [this, index] { cmdSpecifyDirectory_MouseUp(index); });
    txbDirectory[index]->installEventFilter(this);
    connect(cmdClearFolder[index], &QPushButton::clicked, this,
            [this, index] { cmdClearFolder_Click(index); });
  }
  releases.Attach(cmdSelectSubfolders, [this] { cmdSelectSubfolders_MouseUp(); });
  releases.Attach(cmdCreateSubFolder, [this] { cmdCreateSubFolder_MouseUp(); });
  connect(cmdRemoveSubfolder, &QPushButton::clicked, this, &FolderPanel::cmdRemoveSubfolder_Click);
  connect(chkIncludeSubfolders, &QCheckBox::clicked, this,
          &FolderPanel::chkIncludeSubfolders_Click);
  connect(cboIncludedFolders, &QComboBox::activated, this, &FolderPanel::cboIncludedFolders_Click);
}

bool FolderPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease)
    for (int index : {kSource, kTarget})
      if (watched == txbDirectory[index]) txbDirectory_MouseUp(index);
  return false;
}

void FolderPanel::Initialise() {
  lblNumSubfolders->clear();
  lblTargetFolderIsEmpty->clear();
  targetShownEmpty_ = false;
  lblFreeSpace->clear();
  lblIntro->setText(WidgetText(GetText(msg::kIntroduction)));
  lblIntro->hide();
  chkIncludeSubfolders->hide();
}

void FolderPanel::ArrangeIntroduction(int windowWidth) {
  // Where the source's details go once there is a source.
  const int left = kRight;
  lblIntro->setGeometry(
      platform::TwipsRect(left, kMenuTop + kSelectTop, windowWidth - 300 - left, 1000));
}

void FolderPanel::StartDisabled() {
  cmdSelectSubfolders->setEnabled(false);
}

void FolderPanel::ReadInto(Setup& setup) const {
  setup.sourceFolder = Source();
  setup.targetFolder = Target();
  setup.includedFolders.clear();
  for (int i = 0; i < cboIncludedFolders->count(); ++i)
    setup.includedFolders.push_back(PathItem(cboIncludedFolders, i));
  setup.includeSubfolders = CheckValue(chkIncludeSubfolders);
  setup.excludeFilesInSourceFolder = CheckValue(chkExcludeFilesInSourceFolder);
}

void FolderPanel::Write(const Setup& setup) {
  SetPath(txbDirectory[kSource], setup.sourceFolder);
  SetPath(txbDirectory[kTarget], setup.targetFolder);
  cboIncludedFolders->clear();
  for (const std::string& name : setup.includedFolders) AddPathItem(cboIncludedFolders, name);
  cboIncludedFolders->setCurrentIndex(-1);
  SetCheckValue(chkExcludeFilesInSourceFolder, setup.excludeFilesInSourceFolder);
  SetCheckValue(chkIncludeSubfolders, setup.includeSubfolders);
}

void FolderPanel::Clear() {
  SetPath(txbDirectory[kSource], "");
  SetPath(txbDirectory[kTarget], "");
  SetCheckValue(chkExcludeFilesInSourceFolder, 0);
  cboIncludedFolders->clear();
  cboIncludedFolders->setCurrentIndex(-1);
  SetCheckValue(chkIncludeSubfolders, 0);
  chkExcludeFilesInSourceFolder->hide();
  chkIncludeSubfolders->hide();
}

std::string FolderPanel::Source() const {
  return PathOf(txbDirectory[kSource]);
}

std::string FolderPanel::Target() const {
  return PathOf(txbDirectory[kTarget]);
}

bool FolderPanel::FocusMissingFolder() {
  if (Source().empty()) {
    FocusIfPossible(cmdSpecifyDirectory[kSource]);
  } else if (Target().empty()) {
    FocusIfPossible(cmdSpecifyDirectory[kTarget]);
  } else {
    return false;
  }
  return true;
}

void FolderPanel::ClearSource() {
  SetPath(txbDirectory[kSource], "");
  RefreshSourceFolderDisplay();
}

void FolderPanel::DropFoldersNotToUse() {
  DropRefusedFolder();
  DropMissingFolders();
}

// A setup file is input from anyone: its folders pass the folder dialog's
// rule, or the refused one goes.
void FolderPanel::DropRefusedFolder() {
  Setup folders;
  ReadInto(folders);
  const setup::FolderRefusal refusal = setup::RefusedFolder(services_.fs, services_.texts, folders);
  if (!refusal.refused()) return;
  if (host_.StartupCompleted()) ShowRefusal(refusal);
  if (refusal.folder == setup::FolderRole::Target) {
    SetPath(txbDirectory[kTarget], "");
    return;
  }
  // The included subfolders belonged to the refused source.
  SetPath(txbDirectory[kSource], "");
  cboIncludedFolders->clear();
}

void FolderPanel::DropMissingFolders() {
  const std::string source = Source();
  if (!source.empty() && !folders::FolderExists(services_.fs, source)) {
    if (host_.StartupCompleted())
      services_.prompts.Inform(setup::MissingSourceText(source), "Error",
                               platform::Icon::Exclamation);
    SetPath(txbDirectory[kSource], "");
    cboIncludedFolders->clear();
  }
  const std::string target = Target();
  if (!target.empty() && !folders::FolderExists(services_.fs, target)) {
    if (!host_.StartupCompleted())
      SetPath(txbDirectory[kTarget], "");
    else
      AskToClearMissingTarget(setup::MissingTargetText(target));
  }
  cboIncludedFolders->setCurrentIndex(cboIncludedFolders->count() > 0 ? 0 : -1);
}

void FolderPanel::chkIncludeSubfolders_Click() {
  RefreshSourceFolderDisplay();
}

void FolderPanel::cboIncludedFolders_Click() {
  if (host_.StartupCompleted()) host_.FocusNextStep();
}

}  // namespace gui
