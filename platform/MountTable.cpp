// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MountTable.h"

#include <climits>
#include <cstdlib>
#include <sstream>

namespace platform {

namespace {

bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

// The kernel writes a blank, a tab, a line break and a backslash in a path as
// a backslash and three octal digits.
std::string UnescapeField(const std::string& field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
        IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
      text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                (field[i + 3] - '0'));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

bool HoldsPath(const std::string& mountPoint, const std::string& path) {
  if (mountPoint == "/") return !path.empty() && path[0] == '/';
  if (path.compare(0, mountPoint.size(), mountPoint) != 0) return false;
  return path.size() == mountPoint.size() || path[mountPoint.size()] == '/';
}

}  // namespace

std::vector<std::string> ParseMountPoints(const std::string& mountInfo) {
  std::vector<std::string> mountPoints;
  std::istringstream lines(mountInfo);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string field;
    int index = 0;
    while (index < 5 && fields >> field) ++index;
    if (index == 5) mountPoints.push_back(UnescapeField(field));
  }
  return mountPoints;
}

std::string MountPointHolding(const std::vector<std::string>& mountPoints,
                              const std::string& path) {
  std::string best;
  for (const std::string& mountPoint : mountPoints)
    if (HoldsPath(mountPoint, path) && mountPoint.size() > best.size()) best = mountPoint;
  return best;
}

std::string ResolvedPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (path.empty() || realpath(path.c_str(), resolved) == nullptr) return "";
  return resolved;
}

}  // namespace platform
