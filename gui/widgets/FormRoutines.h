// Routines that act on every control of a window at once, by the control's
// kind, and the check box values the program works with.
#pragma once

#include <QColor>
#include <string>

class QAbstractButton;
class QCheckBox;
class QWidget;

// Frames, command buttons, check boxes, labels, option buttons and combo boxes
// get the font name; text boxes too when alsoTextBoxes; alsoButtons names the
// command buttons once more, which they already are.
void SetFontName(QWidget* window, const std::string& name, bool alsoTextBoxes, bool alsoButtons);

// The window and its check boxes, labels, frames and option buttons.
void SetBackColors(QWidget* window, const QColor& colour);

// Combo boxes, check boxes, command buttons and option buttons always follow
// enabled; frames, text boxes and labels when asked. Check boxes are in the
// first group, so alsoCheckBoxes adds nothing; it stays for the callers' sake.
void SetControlsEnabled(QWidget* window, bool enabled, bool alsoFrames, bool alsoTextBoxes,
                        bool alsoLabels, bool alsoCheckBoxes);

// Gives the button the focus when it is visible and enabled.
bool FocusIfPossible(QAbstractButton* button);

// Check box values: 0 clear, 1 checked, 2 grey (only a setup file sets it).
int CheckValue(const QCheckBox* box);
void SetCheckValue(QCheckBox* box, int value);
