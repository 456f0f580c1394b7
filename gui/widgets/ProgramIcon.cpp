// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/ProgramIcon.h"

#include <string>

#include "platform/Paths.h"

namespace gui {

QIcon ProgramIcon() {
  QIcon files;
  // The drawing needs Qt's SVG support; the pictures serve without it.
  for (const std::string& path : platform::FindIconFiles(kApplicationId))
    files.addFile(QString::fromStdString(path));
  return QIcon::fromTheme(QString::fromLatin1(kApplicationId), files);
}

}  // namespace gui
