// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {

int DesktopUrlOpener::Open(const std::string& address) {
  const QUrl url = QUrl::fromUserInput(
      QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
  if (!url.isValid() || !QDesktopServices::openUrl(url)) return kNoProgramForAddress;
  return 0;
}

}  // namespace platform
