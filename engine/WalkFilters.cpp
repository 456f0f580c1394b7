// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WalkFilters.h"

#include <algorithm>
#include <charconv>

#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "engine/Dates.h"
#include "engine/FileAttributes.h"

namespace engine {

namespace {

int NumberAt(const std::string& text, std::size_t offset, std::size_t length) {
  int value = 0;
  if (offset + length <= text.size()) {
    std::from_chars(text.data() + offset, text.data() + offset + length, value);
  }
  return value;
}

}  // namespace

bool FolderIsIncluded(const std::string& path, const setup::Setup& setup) {
  return IncludedFolders(setup).Includes(path);
}

IncludedFolders::IncludedFolders(const setup::Setup& setup) : target_(setup.targetFolder) {
  for (const std::string& name : setup.includedFolders) {
    std::string folder = setup.sourceFolder + name;
    text::SetSingleTrailingSeparator(folder);
    folders_.insert(std::move(folder));
  }
}

bool IncludedFolders::Includes(const std::string& path) const {
  std::string folderPath = path;
  if (!folderPath.empty() && folderPath.back() != common::kPathSeparator) {
    folderPath += common::kPathSeparator;
  }
  return !IsTargetRoot(folderPath) && Within(folderPath);
}

// An included folder's path ends with a separator, so a path lies within it
// when one of the path's beginnings up to a separator is that folder.
bool IncludedFolders::Within(const std::string& path) const {
  std::string folderPath = path;
  text::SetSingleTrailingSeparator(folderPath);
  const std::string_view whole = folderPath;
  for (std::size_t end = whole.find(common::kPathSeparator); end != std::string_view::npos;
       end = whole.find(common::kPathSeparator, end + 1)) {
    if (folders_.find(whole.substr(0, end + 1)) != folders_.end()) return true;
  }
  return false;
}

SkipFragments FoldSkipFragments(const std::vector<std::string>& fragments,
                                std::string_view sourceFolder) {
  SkipFragments skip;
  std::size_t longest = 0;
  for (const std::string& fragment : fragments) {
    if (fragment.empty()) continue;
    skip.folded.push_back(text::LowerCaseAccented(fragment));
    longest = std::max(longest, skip.folded.back().size());
  }
  skip.source = sourceFolder;
  // Folding works code point by code point, so the folded path is the folded
  // source followed by the folded rest; a match reaching below the source
  // starts in the rest or in the last (longest - 1) bytes of the folded source.
  const std::string foldedSource = text::LowerCaseAccented(sourceFolder);
  const std::size_t keep = std::min(foldedSource.size(), longest == 0 ? 0 : longest - 1);
  skip.foldedSourceEnd = foldedSource.substr(foldedSource.size() - keep);
  return skip;
}

bool PathIsExcluded(std::string_view path, const SkipFragments& skip) {
  if (skip.folded.empty()) return false;
  // A path outside the source (never one of the walk's) is compared whole.
  const bool belowSource = !skip.source.empty() && path.starts_with(skip.source);
  std::string folded = belowSource ? skip.foldedSourceEnd : std::string();
  folded += text::LowerCaseAccented(belowSource ? path.substr(skip.source.size()) : path);
  for (const std::string& fragment : skip.folded) {
    if (folded.find(fragment) != std::string::npos) return true;
  }
  return false;
}

bool ExtensionMatches(std::string_view path, std::string_view pattern, bool blnNoExtensionPasses) {
  if (pattern.empty()) return true;
  const std::string extension = text::GetFileExtension(path, true);
  if (extension.empty()) return blnNoExtensionPasses;
  return text::WildcardMatch(extension, pattern, false);
}

bool ModifiedSinceChosenDate(const timespec& modified, int modifiedSinceIndex, int maxAgeDays,
                             long todayJdn, long secondsWest) {
  if (modifiedSinceIndex == 0) return true;
  int minuteOfMonth = 0;
  const std::string stamp = engine::LocalWriteStampFromTime(modified, secondsWest, minuteOfMonth);
  // "YYYY-MM-DD HH:MM"; an empty stamp reads as day 0 of year 0 and fails.
  const long jdn =
      engine::dates::DateToJDN(NumberAt(stamp, 0, 4), NumberAt(stamp, 5, 2), NumberAt(stamp, 8, 2));
  return todayJdn - jdn <= maxAgeDays;
}

}  // namespace engine
