// SPDX-License-Identifier: GPL-3.0-or-later
// A button's caption as the user reads it, and its underlined letter: Qt marks
// that letter with a '&' before it, and writes a plain '&' as "&&".
#pragma once

#include <QAbstractButton>
#include <QChar>
#include <QString>
#include <string>

#include "platform/qt/WidgetText.h"

namespace testing_support {

inline std::string CaptionWords(const QAbstractButton* button) {
  const QString text = button->text();
  QString words;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    words += text[i];
  }
  return ProgramText(words);
}

// The underlined letter, lower-cased; a null QChar when there is none.
inline QChar MnemonicOf(const QAbstractButton* button) {
  const QString text = button->text();
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return {};
}

}  // namespace testing_support
