// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's design: the grid in twips on which its parts place their
// controls, and the makers of its kinds of control. Rules that place one part
// by another (the arrangement at start-up, the report window's small form, the
// confirm dialog, the "Setup saved" notice) read the grid, not the other part.
#pragma once

#include <QColor>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui::design {

constexpr int kWindowWidth = 10800;
constexpr int kMenuLeft = 120, kMenuTop = 120, kMenuWidth = 2880, kMenuHeight = 6900;
constexpr int kMenuButtonLeft = 120, kMenuButtonWidth = 2640, kButtonHeight = 420;
constexpr int kRight = 3240;  // left edge of everything beside the menu
constexpr int kRightWidth = kWindowWidth - 240 - kRight;
constexpr int kHalf = 6960;  // left edge of the target's half
constexpr int kBoxHeight = 360, kLineHeight = 300;
constexpr int kClearLeft = 9360, kClearWidth = 1200;

// Menu button tops inside fraMenu, in three groups.
constexpr int kSourceTop = 240, kTargetTop = 720, kSelectTop = 1200, kCreateTop = 1680;
constexpr int kListTop = 2400, kCheckTop = 2880, kAllTop = 3360, kModifiedTop = 3840;
constexpr int kReportTop = 4800, kSetupTop = 5280, kHelpTop = 5760, kQuitTop = 6240;

// A window-coordinate top level with the menu button whose frame-relative top is given.
constexpr int BesideMenuRow(int buttonTop) {
  return kMenuTop + buttonTop;
}

// Rows of the right side, window coordinates.
constexpr int kFolderBoxOffset = 30;  // a folder box lies this far below its button's top
constexpr int kTargetBoxTop = BesideMenuRow(kTargetTop) + kFolderBoxOffset;
constexpr int kIncludeSubfoldersTop = 2250;
constexpr int kExcludeFilesTop = 2550;
constexpr int kModifiedSinceTop = 3840;
constexpr int kWarningTop = 4920, kWarningHeight = 720;
constexpr int kSaveSetupOnQuitTop = 5700, kSaveSetupOnQuitWidth = 3600;
constexpr int kSetupFileTop = 6180;

// The folder part beside its menu buttons: the folder boxes end this far left
// of their Clear buttons; the included list and its Remove button share the
// selection row; the lines about the folders lie a little below their rows.
constexpr int kFolderBoxGap = 120;
constexpr int kIncludedListOffset = 30, kIncludedListWidth = 2400;
constexpr int kRemoveLeft = kRight + 2520, kRemoveWidth = 960;
constexpr int kFolderLineOffset = 60;
constexpr int kSubfolderLineGap = 240;  // between the subfolder line and the target's half
constexpr int kIntroHeight = 1000, kIntroRightMargin = 300;
// The name prompt of "Create subfolder" opens this far right of the target's empty line.
constexpr int kSubfolderPromptOffset = 330;
// The selection window opens below the list button, inset from the main
// window's left, right and bottom edges.
constexpr int kSelectionInsetLeft = 40, kSelectionBelowList = 600;
constexpr int kSelectionInsetRight = 150, kSelectionInsetBottom = 200;

// The options part: the extension's label and box, the skip list's label, box
// and Clear button, the modified-since list and two check boxes.
constexpr int kExtensionLabelTop = 2910, kExtensionLabelWidth = 3000;
constexpr int kExtensionBoxLeft = kRight + 3060, kExtensionBoxTop = 2880, kExtensionBoxWidth = 840;
constexpr int kSkipLabelTop = 3390, kSkipLabelWidth = 2160;
constexpr int kSkipBoxLeft = kRight + 2220, kSkipBoxTop = 3360;
constexpr int kSkipClearTop = 3330;
constexpr int kModifiedSinceWidth = 4200;
constexpr int kPauseAfterFirstCopyTop = 4260, kSuppressDetailedReportsTop = 4530;

// The information part: the publisher's frame and its three lines; the
// warning beside the report button's row, the previous-run line on the
// include-all-subfolders row.
constexpr int kCopyrightLeft = 6640, kCopyrightTop = 6680, kCopyrightHeight = 960;
constexpr int kCopyrightWidth = kWindowWidth - 240 - kCopyrightLeft;
constexpr int kCopyrightLineLeft = 120, kCopyrightLineWidth = 3600, kCopyrightLineHeight = 270;
constexpr int kCopyrightNoticeTop = 60, kPublisherUrlTop = 330, kPublisherTop = 600;
constexpr int kWarningBelowReport = 100, kWarningRightMargin = 200;
constexpr int kCopyrightBesideSaveSetup = 200, kCopyrightBelowSetupFile = 500;
constexpr int kPreviousRunBelowRow = 60;

// The window: this much below the menu frame, this far from the screen's top.
constexpr int kBelowMenu = 900, kWindowTop = 300;
inline const QColor kBackColour{224, 247, 228};
// The driver's search note takes the warning's place in red.
inline const QColor kNoteColour{255, 0, 0};
constexpr int kNotePoints = 10;

// The setup menu's frames open beside the menu, one row for each button shown.
constexpr int kSetupFrameLeft = kMenuLeft + kMenuButtonWidth + 100;
constexpr int kSetupFrameWidth = 3000, kSetupMenuRowHeight = 480;
// The frames open level with the report button (the save frame in its load
// variant level with the Setup button), their buttons inset on both sides.
constexpr int kSetupFrameBelowButton = 120;
constexpr int kSetupFrameTop = kReportTop + kSetupFrameBelowButton;
constexpr int kSetupFrameButtonLeft = 120, kSetupFrameButtonWidth = kSetupFrameWidth - 240;
constexpr int SetupMenuRow(int index) {
  return 120 + index * kSetupMenuRowHeight;
}
constexpr int SetupFrameHeight(int rows) {
  return SetupMenuRow(rows) + 60;
}

// Texts longer than this many characters get a tool tip showing them whole.
constexpr int kMaxLenWithoutToolTip = 70;
// The setup-file box gets its tool tip from this many characters on.
constexpr int kMaxSetupFileLenWithoutToolTip = 60;

// The "Setup saved" notice: the Setup button's size, placed from the window
// frame's corner this far below the button's top and right of its left.
constexpr int kSetupSavedBelow = 500, kSetupSavedRight = 160;

// Controls of the design, each with its name. Places and sizes in twips.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width);
QPushButton* MenuButton(QWidget* menu, const char* name, const char* caption, int top);
// A label shows its text as it is, never as markup: many hold a folder, a mount
// point or a file's name, and a folder named "<b>x" is not bold.
QLabel* Label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              int height);
QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, int top,
                    int width = kRightWidth);
QLineEdit* TextBox(QWidget* parent, const char* name, int left, int top, int width);
QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, int left, int top, int width);
QGroupBox* Frame(QWidget* parent, const char* name, int left, int top, int width, int height);

}  // namespace gui::design
