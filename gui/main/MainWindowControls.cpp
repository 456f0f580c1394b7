// The main window's controls as designed: kinds, fixed captions, and design
// positions in twips. Start-up arranges a few of them afterwards.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "gui/main/MainWindow.h"
#include "platform/qt/Twips.h"

namespace gui {

namespace {

using platform::TwipsRect;

// Design grid in twips.
constexpr int kWindowWidth = 10800;
constexpr int kMenuLeft = 120, kMenuTop = 120, kMenuWidth = 2880, kMenuHeight = 6900;
constexpr int kMenuButtonLeft = 120, kMenuButtonWidth = 2640, kButtonHeight = 420;
constexpr int kRight = 3240;  // left edge of everything beside the menu
constexpr int kRightWidth = kWindowWidth - 240 - kRight;
constexpr int kHalf = 6960;  // left edge of the target's half
constexpr int kBoxHeight = 360, kLineHeight = 300;
constexpr int kClearLeft = 9360, kClearWidth = 1200;
constexpr int kSetupFrameWidth = 3000;

// Menu button tops inside fraMenu, in three groups.
constexpr int kSourceTop = 240, kTargetTop = 720, kSelectTop = 1200, kCreateTop = 1680;
constexpr int kListTop = 2400, kCheckTop = 2880, kAllTop = 3360, kModifiedTop = 3840;
constexpr int kReportTop = 4800, kSetupTop = 5280, kHelpTop = 5760, kQuitTop = 6240;

// A window-coordinate top level with the menu button whose frame-relative top is given.
constexpr int BesideMenuRow(int buttonTop) {
  return kMenuTop + buttonTop;
}

QPushButton* Button(QWidget* parent, const char* caption, int left, int top, int width) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setGeometry(TwipsRect(left, top, width, kButtonHeight));
  button->setAutoDefault(false);
  return button;
}

QPushButton* MenuButton(QWidget* frame, const char* caption, int top) {
  return Button(frame, caption, kMenuButtonLeft, top, kMenuButtonWidth);
}

QLabel* Label(QWidget* parent, const char* caption, int left, int top, int width, int height) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setGeometry(TwipsRect(left, top, width, height));
  label->setWordWrap(height > kLineHeight);
  label->setAlignment(Qt::AlignLeft | (height > kLineHeight ? Qt::AlignTop : Qt::AlignVCenter));
  return label;
}

QCheckBox* CheckBox(QWidget* parent, const char* caption, int top, int width = kRightWidth) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setGeometry(TwipsRect(kRight, top, width, kLineHeight));
  return box;
}

QLineEdit* TextBox(QWidget* parent, int left, int top, int width, bool readOnly) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(TwipsRect(left, top, width, kBoxHeight));
  box->setReadOnly(readOnly);
  return box;
}

QGroupBox* Frame(QWidget* parent, int left, int top, int width, int height) {
  auto* frame = new QGroupBox(parent);
  frame->setGeometry(TwipsRect(left, top, width, height));
  return frame;
}

}  // namespace

void MainWindow::CreateControls() {
  resize(platform::TwipsToPixels(kWindowWidth), platform::TwipsToPixels(kMenuTop + kMenuHeight));

  fraMenu = Frame(this, kMenuLeft, kMenuTop, kMenuWidth, kMenuHeight);
  cmdSpecifyDirectory[0] = MenuButton(fraMenu, "Source disk or folder", kSourceTop);
  cmdSpecifyDirectory[1] = MenuButton(fraMenu, "Target disk or folder", kTargetTop);
  cmdSelectSubfolders = MenuButton(fraMenu, "Select included subfolders", kSelectTop);
  cmdCreateSubFolder = MenuButton(fraMenu, "Create subfolder", kCreateTop);
  cmdListSubFolders = MenuButton(fraMenu, "List included subfolders", kListTop);
  cmdCheckBackupState = MenuButton(fraMenu, "Check backup state", kCheckTop);
  cmdBackupAllFiles = MenuButton(fraMenu, "Back up all files in setup", kAllTop);
  cmdBackupModifiedFiles = MenuButton(fraMenu, "Back up new and modified", kModifiedTop);
  cmdReportScreen = MenuButton(fraMenu, "Display report screen", kReportTop);
  cmdSetup = MenuButton(fraMenu, "Setup", kSetupTop);
  cmdHelp = MenuButton(fraMenu, "Help", kHelpTop);
  cmdQuit = MenuButton(fraMenu, "Quit", kQuitTop);

  // Folders: each box beside its menu button, the facts about them below.
  for (int i = 0; i < 2; ++i) {
    const int row = BesideMenuRow(i == 0 ? kSourceTop : kTargetTop);
    txbDirectory[i] = TextBox(this, kRight, row + 30, kClearLeft - 120 - kRight, true);
    txbDirectory[i]->setFocusPolicy(Qt::NoFocus);
    cmdClearFolder[i] = Button(this, "Clear", kClearLeft, row, kClearWidth);
  }
  const int selectRow = BesideMenuRow(kSelectTop);
  const int createRow = BesideMenuRow(kCreateTop);
  cboIncludedFolders = new QComboBox(this);
  cboIncludedFolders->setGeometry(TwipsRect(kRight, selectRow + 30, 2400, kBoxHeight));
  cmdRemoveSubfolder = Button(this, "Remove", kRight + 2520, selectRow, 960);
  lblFreeSpace =
      Label(this, "", kHalf, selectRow + 60, kClearLeft + kClearWidth - kHalf, kLineHeight);
  lblNumSubfolders = Label(this, "", kRight, createRow + 60, kHalf - 240 - kRight, kLineHeight);
  lblTargetFolderIsEmpty =
      Label(this, "", kHalf, createRow + 60, kClearLeft + kClearWidth - kHalf, kLineHeight);
  lblIntro = Label(this, "", kRight, selectRow, kRightWidth, 1000);

  // Options.
  chkIncludeSubfolders = CheckBox(this, "Include all subfolders of these 33 subfolders", 2250);
  chkExcludeFilesInSourceFolder = CheckBox(this, "Exclude files in source folder", 2550);
  lblPreviousRun = Label(this, "", kRight, 2250, kRightWidth, kLineHeight);
  lblBackupOnlyExtension =
      Label(this, "Back up only files with extension", kRight, 2910, 3000, kLineHeight);
  txbFileExtension = TextBox(this, kRight + 3060, 2880, 840, false);
  txbFileExtension->setMaxLength(6);
  lblSkipFilepaths = Label(this, "Skip filepaths containing:", kRight, 3390, 2160, kLineHeight);
  txbExcludedFilepaths =
      TextBox(this, kRight + 2220, 3360, kClearLeft - 120 - kRight - 2220, false);
  cmdClearFolder[2] = Button(this, "Clear", kClearLeft, 3330, kClearWidth);
  cboModifiedSince = new QComboBox(this);
  cboModifiedSince->setGeometry(TwipsRect(kRight, 3840, 4200, kBoxHeight));
  chkPauseAfterFirstCopy = CheckBox(this, "Pause after first copy of files from a folder", 4260);
  chkSuppressDetailedReports = CheckBox(this, "Suppress display of detailed report", 4530);

  // The lower area.
  lblWarningReFilesInUse[0] = Label(this, "", kRight, 4920, kRightWidth, 720);
  chkSaveSetupOnQuit = CheckBox(this, "On quit save setup for next run", 5700, 3600);
  txbSetupFile = TextBox(this, kRight, 6180, kRightWidth, true);
  fraCopyright = Frame(this, 6640, 6680, kWindowWidth - 240 - 6640, 960);
  lblCopyrightNotice = Label(fraCopyright, "", 120, 60, 3600, 270);
  lblPub_URL = Label(fraCopyright, "", 120, 330, 3600, 270);
  lblPublisher = Label(fraCopyright, "", 120, 600, 3600, 270);

  // The setup menu's frames, placed beside the menu when shown.
  const int setupLeft = kMenuLeft + kMenuButtonWidth + 100;
  const int setupTop = kReportTop + 120;
  fraSetup = Frame(this, setupLeft, setupTop, kSetupFrameWidth, 5 * 480 + 180);
  const int inner = kSetupFrameWidth - 240;
  cmdLoadSetup = Button(fraSetup, "Load setup", 120, 120, inner);
  cmdSaveSetup = Button(fraSetup, "Save setup", 120, 600, inner);
  cmdClearSetup = Button(fraSetup, "Clear setup", 120, 1080, inner);
  cmdRestoreSetup = Button(fraSetup, "Restore setup", 120, 1560, inner);
  cmdKeepSetup = Button(fraSetup, "Not now", 120, 2040, inner);
  fraSaveSetup = Frame(this, setupLeft, setupTop, kSetupFrameWidth, 4 * 480 + 180);
  cmdSaveSetupForNextRun = Button(fraSaveSetup, "Save setup for next run", 120, 120, inner);
  cmdSaveSetupAsOperationFile = Button(fraSaveSetup, "Save setup in setup file", 120, 600, inner);
  cmdSaveSetupInBothWays = Button(fraSaveSetup, "Save setup in both ways", 120, 1080, inner);
  cmdDontSaveSetup = Button(fraSaveSetup, "Not now", 120, 1560, inner);
  fraSetup->hide();
  fraSaveSetup->hide();

  Clock = new QTimer(this);
}

}  // namespace gui
