#include "engine/WalkFilters.h"

#include <charconv>

#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "engine/Dates.h"
#include "engine/FileAttributes.h"
#include "folders/FolderServices.h"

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

bool FolderIsIncluded(const std::string& path, const Setup& setup) {
  std::string folderPath = path;
  if (!folderPath.empty() && folderPath.back() != common::kPathSeparator) {
    folderPath += common::kPathSeparator;
  }
  if (folderPath == setup.targetFolder) return false;
  for (const std::string& name : setup.includedFolders) {
    if (folders::IsWithinFolder(folderPath, setup.sourceFolder + name, false)) return true;
  }
  return false;
}

std::vector<std::string> FoldSkipFragments(const std::vector<std::string>& fragments) {
  std::vector<std::string> folded;
  for (const std::string& fragment : fragments) {
    if (!fragment.empty()) folded.push_back(text::LowerCaseAccented(fragment));
  }
  return folded;
}

bool PathIsExcluded(std::string_view path, const std::vector<std::string>& foldedFragments) {
  if (foldedFragments.empty()) return false;
  const std::string folded = text::LowerCaseAccented(path);
  for (const std::string& fragment : foldedFragments) {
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
