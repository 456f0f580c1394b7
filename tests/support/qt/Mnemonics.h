// SPDX-License-Identifier: GPL-3.0-or-later
// A button's caption as the user reads it, and the underlined letters a window
// offers at one moment: those of its buttons, check boxes and labels with a
// buddy that are shown and enabled. Qt marks a letter with a '&' before it,
// and writes a plain '&' as "&&".
#pragma once

#include <QAbstractButton>
#include <QChar>
#include <QLabel>
#include <QWidget>
#include <map>
#include <string>

#include "platform/qt/WidgetText.h"

namespace testing_support {

// The letter after the single '&' of a caption, in lower case; none without.
inline QChar MnemonicOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
    ++i;
  }
  return {};
}

inline QChar MnemonicOf(const QAbstractButton* button) {
  return MnemonicOf(button->text());
}

inline std::string CaptionWords(const QAbstractButton* button) {
  const QString text = button->text();
  QString words;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    words += text[i];
  }
  return ProgramText(words);
}

// Each control in use, by its object name (or its caption), with its letter.
inline std::map<std::string, QChar> MnemonicsInUse(const QWidget& window) {
  std::map<std::string, QChar> letters;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window || !control->isVisibleTo(&window) ||
        !control->isEnabledTo(&window))
      continue;
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
      caption = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(control);
             label != nullptr && label->buddy() != nullptr)
      caption = label->text();
    else
      continue;
    const QString name = control->objectName().isEmpty() ? caption : control->objectName();
    letters[name.toStdString()] = MnemonicOf(caption);
  }
  return letters;
}

// The buttons (named cmd…) without a letter and the letters that two controls
// share; a check box or a label may go without, when its window has more of
// them than letters.
inline std::string MnemonicFaults(const std::map<std::string, QChar>& letters) {
  std::string faults;
  std::map<QChar, std::string> owners;
  for (const auto& [name, letter] : letters) {
    if (letter.isNull()) {
      if (name.starts_with("cmd")) faults += name + " has no underlined letter; ";
      continue;
    }
    if (owners.contains(letter))
      faults += owners[letter] + " and " + name + " share " + QString(letter).toStdString() + "; ";
    owners[letter] = name;
  }
  return faults;
}

}  // namespace testing_support
