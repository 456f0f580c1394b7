// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/Mnemonics.h"

#include <QAbstractButton>
#include <QLabel>

#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

// A control keeps the caption it was given beside the marked one it shows, so
// that an ampersand of the caption itself is never taken for a mark.
constexpr const char* kPlainCaption = "plainCaption";
constexpr const char* kMarkedCaption = "markedCaption";

QString TextOf(const QWidget* control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  return {};
}

void SetTextOf(QWidget* control, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
}

// The caption the control was given: the text it shows, unless that is the
// marked caption given to it here.
QString PlainCaption(const QWidget& control) {
  const QString shown = TextOf(&control);
  if (shown == control.property(kMarkedCaption).toString())
    return control.property(kPlainCaption).toString();
  return shown;
}

// Where the mark goes in `caption`: a word's first letter, else any letter,
// that is not taken; -1 when every letter is.
qsizetype MnemonicPosition(const QString& caption, const QString& taken) {
  const auto free = [&](qsizetype i) {
    return caption[i].isLetter() && !taken.contains(caption[i].toLower());
  };
  for (qsizetype i = 0; i < caption.size(); ++i)
    if ((i == 0 || caption[i - 1].isSpace()) && free(i)) return i;
  for (qsizetype i = 0; i < caption.size(); ++i)
    if (free(i)) return i;
  return -1;
}

}  // namespace

std::string CaptionText(const QAbstractButton& button) {
  return ProgramText(PlainCaption(button));
}

QString AssignMnemonics(const std::vector<QWidget*>& controls, const QString& taken) {
  QString used = taken.toLower();
  for (QWidget* control : controls) {
    const QString caption = PlainCaption(*control);
    QString marked;
    const qsizetype at = MnemonicPosition(caption, used);
    for (qsizetype i = 0; i < caption.size(); ++i) {
      if (i == at) marked += QLatin1Char('&');
      marked += caption[i];
      if (caption[i] == QLatin1Char('&')) marked += QLatin1Char('&');
    }
    if (at >= 0) used += caption[at].toLower();
    control->setProperty(kPlainCaption, caption);
    control->setProperty(kMarkedCaption, marked);
    SetTextOf(control, marked);
  }
  return used;
}

}  // namespace gui
