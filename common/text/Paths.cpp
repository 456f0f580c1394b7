// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a path (extension, file name, folder) and its shortened form.
// '/' and '.' never occur inside a multi-byte UTF-8 sequence, so byte searches
// for them are safe.
#include <string>
#include <string_view>

#include "common/PathSeparator.h"
#include "common/text/Text.h"

namespace text {

namespace {

std::size_t LastSeparator(std::string_view path) {
  return path.rfind(common::kPathSeparator);
}

std::string_view LastComponent(std::string_view path) {
  const std::size_t sep = LastSeparator(path);
  return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

}  // namespace

std::string GetFileExtension(std::string_view path, bool lower) {
  const std::string_view name = LastComponent(path);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view extension = name.substr(dot + 1);
  return lower ? LowerCaseAccented(extension) : std::string(extension);
}

std::string GetFileNamePart(std::string_view path, bool lower) {
  const std::size_t sep = LastSeparator(path);
  if (sep == std::string_view::npos) return {};
  const std::string_view name = path.substr(sep + 1);
  return lower ? LowerCaseAccented(name) : std::string(name);
}

std::string GetFolderPart(std::string_view path, bool normalise) {
  const std::size_t sep = LastSeparator(path);
  if (sep == std::string_view::npos) return {};
  const std::string_view folder = path.substr(0, sep + 1);
  return normalise ? NormaliseDriveCase(folder) : std::string(folder);
}

std::string ShortenPath(std::string_view path, long limit, bool& shortened) {
  if (limit < 10 || Len(path) <= limit) return std::string(path);
  shortened = true;
  return LeftSafe(path, 3) + "..." + RightSafe(path, limit - 6);
}

}  // namespace text
