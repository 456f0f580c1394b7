// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/FormRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>

#include "platform/qt/Fonts.h"

namespace gui {

namespace {

enum class Kind { Frame, CommandButton, CheckBox, Label, OptionButton, ComboBox, TextBox, Other };

Kind KindOf(const QWidget* control) {
  if (qobject_cast<const QGroupBox*>(control)) return Kind::Frame;
  if (qobject_cast<const QPushButton*>(control)) return Kind::CommandButton;
  if (qobject_cast<const QCheckBox*>(control)) return Kind::CheckBox;
  if (qobject_cast<const QLabel*>(control)) return Kind::Label;
  if (qobject_cast<const QRadioButton*>(control)) return Kind::OptionButton;
  if (qobject_cast<const QComboBox*>(control)) return Kind::ComboBox;
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
      qobject_cast<const QPlainTextEdit*>(control))
    return Kind::TextBox;
  return Kind::Other;
}

// The window's own controls; the inner parts of compound widgets (a combo box's
// pop-up list, a text box's scroll bars) belong to their control, not the window.
// The surface that a scrolling window lays its controls on stands for the window.
bool IsScrollingSurface(const QWidget* widget) {
  const QWidget* viewport = widget->parentWidget();
  const auto* scroll =
      viewport != nullptr ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
  return scroll != nullptr && scroll->widget() == widget;
}

template <typename Action>
void ForEachControl(QWidget* window, Action action) {
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->window() != window) continue;
    const Kind kind = KindOf(control);
    if (kind == Kind::Other) continue;
    QWidget* parent = control->parentWidget();
    if (parent != window && KindOf(parent) != Kind::Frame && !IsScrollingSurface(parent)) continue;
    action(control, kind);
  }
}

}  // namespace

void SetFontName(QWidget* window, const std::string& name, FontOptions options) {
  ForEachControl(window, [&](QWidget* control, Kind kind) {
    if (kind != Kind::TextBox || options.alsoTextBoxes)
      control->setFont(platform::FontByName(control->font(), name));
  });
}

void SetBackColors(QWidget* window, const QColor& colour) {
  auto paint = [&colour](QWidget* widget) {
    QPalette palette = widget->palette();
    // Check boxes and option buttons fill with the button colour.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
  };
  paint(window);
  ForEachControl(window, [&](QWidget* control, Kind kind) {
    if (kind == Kind::CheckBox || kind == Kind::Label || kind == Kind::Frame ||
        kind == Kind::OptionButton)
      paint(control);
  });
}

void SetControlsEnabled(QWidget* window, bool enabled, EnableOptions options) {
  ForEachControl(window, [&](QWidget* control, Kind kind) {
    bool follows = kind == Kind::ComboBox || kind == Kind::CheckBox ||
                   kind == Kind::CommandButton || kind == Kind::OptionButton;
    follows = follows || (options.alsoFrames && kind == Kind::Frame) ||
              (options.alsoTextBoxes && kind == Kind::TextBox) ||
              (options.alsoLabels && kind == Kind::Label);
    if (follows) control->setEnabled(enabled);
  });
  // Each control that changed is painted at the next pass of the event loop,
  // which a run lets come within a frame, together with the report window. No
  // forced repaint here: a walk shorter than a frame then never flashes the
  // disabled look, and a run's window work waits on no paint of its own.
}

void RestoreIfMinimised(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
}

bool FocusIfPossible(QAbstractButton* button) {
  if (button == nullptr || !button->isVisible() || !button->isEnabled()) return false;
  button->setFocus(Qt::OtherFocusReason);
  return true;
}

setup::CheckBox CheckValue(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Unchecked: return setup::CheckBox::Clear;
    case Qt::Checked: return setup::CheckBox::Ticked;
    case Qt::PartiallyChecked: return setup::CheckBox::Grey;
  }
  return setup::CheckBox::Clear;
}

void SetCheckValue(QCheckBox* box, setup::CheckBox value) {
  // Only a setup file sets the grey state; a click then leaves it for good.
  using enum setup::CheckBox;
  box->setTristate(value == Grey);
  box->setCheckState(value == Grey     ? Qt::PartiallyChecked
                     : value == Ticked ? Qt::Checked
                                       : Qt::Unchecked);
}

}  // namespace gui
