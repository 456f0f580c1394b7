// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DriveRoot.h"

#include <QDir>
#include <QStorageInfo>

namespace platform {

void SetCurrentDirectoryToDriveRoot() {
  const QStorageInfo drive(QDir::currentPath());
  if (drive.isValid()) QDir::setCurrent(drive.rootPath());
}

}  // namespace platform
