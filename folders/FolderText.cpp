#include "folders/FolderText.h"

#include "common/PathSeparator.h"

namespace folder {

std::string EnsureTrailingBackslash(const std::string& path) {
  if (path.empty() || path.back() == common::kBackslash) return path;
  return path + common::kBackslash;
}

}  // namespace folder
