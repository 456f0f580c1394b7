// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/MainWindowDesign.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"

namespace gui::design {

using platform::TwipsRect;

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width) {
  auto* button = Named(new QPushButton(QString::fromUtf8(caption), parent), name);
  button->setGeometry(TwipsRect(left, top, width, kButtonHeight));
  button->setAutoDefault(false);
  return button;
}

QPushButton* MenuButton(QWidget* menu, const char* name, const char* caption, int top) {
  return Button(menu, name, caption, kMenuButtonLeft, top, kMenuButtonWidth);
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              int height) {
  auto* label = Named(new QLabel(QString::fromUtf8(caption), parent), name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(TwipsRect(left, top, width, height));
  label->setWordWrap(height > kLineHeight);
  label->setAlignment(Qt::AlignLeft | (height > kLineHeight ? Qt::AlignTop : Qt::AlignVCenter));
  return label;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, int top, int width) {
  auto* box = Named(new QCheckBox(QString::fromUtf8(caption), parent), name);
  box->setGeometry(TwipsRect(kRight, top, width, kLineHeight));
  return box;
}

QLineEdit* TextBox(QWidget* parent, const char* name, int left, int top, int width) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setGeometry(TwipsRect(left, top, width, kBoxHeight));
  return box;
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, int left, int top, int width) {
  QLineEdit* box = TextBox(parent, name, left, top, width);
  box->setReadOnly(true);
  return box;
}

QGroupBox* Frame(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* frame = Named(new QGroupBox(parent), name);
  frame->setGeometry(TwipsRect(left, top, width, height));
  return frame;
}

}  // namespace gui::design
