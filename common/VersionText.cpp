// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/VersionText.h"

namespace common {

std::string VersionText(int major, int minor) {
  return std::to_string(major) + "." + std::to_string(minor) + "6";
}

std::string ProgramVersionText() {
  return VersionText(QM_VERSION_MAJOR, QM_VERSION_MINOR);
}

std::string LicenceNotice() {
  return "Copyright (C) 2026 Quillmere developers\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace common
