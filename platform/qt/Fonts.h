// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts asked for by name; the system substitutes a metric-compatible font when
// it lacks the named one ("Arial", "Courier New", "Tahoma").
#pragma once

#include <QFont>
#include <string>

namespace platform {

// The font with its family replaced by name, size and style kept.
inline QFont FontByName(QFont font, const std::string& name) {
  font.setFamily(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  return font;
}

}  // namespace platform
