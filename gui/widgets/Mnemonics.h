// SPDX-License-Identifier: GPL-3.0-or-later
// The underlined letters that Alt presses a button or ticks a box with: each
// control of a window that is in use at one time gets a letter of its caption
// that no other has, the first letter of one of its words where it can. The
// captions' words stay as they are; the program reads a caption back without
// its mark (CaptionText).
#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

class QAbstractButton;
class QWidget;

namespace gui {

// A button's caption as the program's text, without its mark.
std::string CaptionText(const QAbstractButton& button);

// Gives each control (buttons, check boxes, labels with a buddy) a letter in
// the order given, skipping the letters in `taken`; returns the letters used,
// `taken` included, in lower case. A control with no letter left keeps none.
QString AssignMnemonics(const std::vector<QWidget*>& controls, const QString& taken = {});

}  // namespace gui
