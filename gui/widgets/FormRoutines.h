// SPDX-License-Identifier: GPL-3.0-or-later
// Routines that act on every control of a window at once, by the control's
// kind, on a window itself, and the check box values the program works with.
#pragma once

#include <QColor>
#include <QObject>
#include <string>

#include "setup/Setup.h"

class QAbstractButton;
class QCheckBox;
class QWidget;

namespace gui {

// Gives a control the name it has in the program's design; tests find it by it.
template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

struct FontOptions {
  bool alsoTextBoxes = false;  // text boxes keep their own font unless asked
};

// Frames, command buttons, check boxes, labels, option buttons and combo boxes
// get the font name; text boxes too when asked.
void SetFontName(QWidget* window, const std::string& name, FontOptions options = {});

// The window and its check boxes, labels, frames and option buttons.
void SetBackColors(QWidget* window, const QColor& colour);

struct EnableOptions {
  bool alsoFrames = false;
  bool alsoTextBoxes = false;
  bool alsoLabels = false;
};

// Combo boxes, check boxes, command buttons and option buttons always follow
// enabled; frames, text boxes and labels when asked. Each control changed is
// painted at the next pass of the event loop.
void SetControlsEnabled(QWidget* window, bool enabled, EnableOptions options = {});

// A minimised window back to its normal size; any other left as it is.
void RestoreIfMinimised(QWidget* window);

// Gives the button the focus when it is visible and enabled.
bool FocusIfPossible(QAbstractButton* button);

// A check box's state as a setup stores it; only a setup file sets grey.
setup::CheckBox CheckValue(const QCheckBox* box);
void SetCheckValue(QCheckBox* box, setup::CheckBox value);

}  // namespace gui
