// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's design: where its controls lie when it is loaded, and
// the measures its layout rules place them by. All in twips.
#pragma once

namespace gui::report_design {

struct Place {
  const char* control;  // the control's object name
  int left, top, width, height;
};

inline constexpr Place kPlaces[] = {
    {"lblSourceDirpath", 240, 120, 8100, 360},
    {"lblTargetDirpath", 240, 450, 8100, 360},
    {"lblFileHeading", 240, 780, 2500, 360},
    {"lblFileName", 2400, 780, 5900, 360},
    {"txbText", 210, 1200, 8100, 4305},
    {"lblBytesCopied", 210, 5670, 5055, 225},
    {"lblFreeSpace", 5460, 5670, 2850, 225},
    {"lblTimeLeft", 210, 5895, 8100, 225},  // added below the labels: the time left
    // The row lies kRowGap below the time-left line, where ReportButtonRow::Place
    // puts it at each showing; the window as loaded agrees with that.
    {"cmdCopyToClipboard", 210, 6220, 3165, 330},
    {"cmdPauseContinue", 3675, 6220, 1215, 330},
    {"cmdCancelClose", 6360, 6220, 2000, 330},
    {"chkSuppressDisplayOfReport", 2400, 6650, 2985, 330},
};
inline constexpr int kWidth = 8700, kHeight = 7200;

// Laid out over its owner: this much wider on either side, within the screen.
inline constexpr int kOwnerOverhang = 2000;
inline constexpr int kScreenMargin = 100;
inline constexpr int kTextBoxRightMargin = 220;  // beyond the text box's left margin
inline constexpr int kLabelRightMargin = 240;    // the folder labels end this far from the edge
inline constexpr int kFileNameRightMargin = 120;

// The small form lies below the owner's list button or its target folder box.
inline constexpr int kBelowListButton = 440, kBelowTargetBox = 720, kSmallHeight = 4500;
// The large form: this far below the owner's top, this much shorter than it.
inline constexpr int kLargeTop = 850, kLargeShorter = 1000;

// Below the text box: the labels, then the button row, each this far apart.
// the text box ends this far above the window's foot, room for the time-left line included
inline constexpr int kBelowTextBox = 1625;
inline constexpr int kRowGap = 100;

// Button widths as their captions change.
inline constexpr int kCopyWidth = 2000, kCopyAgainWidth = 2115, kCopySelectionWidth = 3165;
inline constexpr int kCancelWidth = 2000, kCloseWidth = 1000;

}  // namespace gui::report_design
