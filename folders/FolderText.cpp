// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/FolderText.h"

#include "common/PathSeparator.h"

namespace folders {

std::string EnsureTrailingSeparator(const std::string& path) {
  if (path.empty() || path.back() == common::kPathSeparator) return path;
  return path + common::kPathSeparator;
}

}  // namespace folders
