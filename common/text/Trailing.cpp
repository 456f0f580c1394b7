// SPDX-License-Identifier: GPL-3.0-or-later
// Removal of trailing characters: separators, suffixes, sets and control codes.
#include <string>
#include <string_view>

#include "common/PathSeparator.h"
#include "common/Utf8.h"
#include "common/text/Text.h"

namespace text {

namespace {

// Byte offset where the last unit of a non-empty text begins.
std::size_t LastUnitOffset(std::string_view text) {
  return common::utf8::OffsetOfLast(text, 1);
}

char32_t LastUnit(std::string_view text) {
  std::size_t len = 1;
  return common::utf8::Decode(text, LastUnitOffset(text), len);
}

void EraseTrailingBytesUpTo(std::string& text, unsigned char highest) {
  std::size_t end = text.size();
  while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= highest) --end;
  text.erase(end);
}

}  // namespace

void SetSingleTrailingSeparator(std::string& text) {
  if (text.empty()) return;
  const std::size_t last = text.find_last_not_of(common::kPathSeparator);
  text.erase(last == std::string::npos ? 0 : last + 1);
  text += common::kPathSeparator;
}

void RemoveTrailingString(std::string& text, std::string_view suffix) {
  if (suffix.empty()) return;
  while (text.ends_with(suffix)) text.erase(text.size() - suffix.size());
}

std::string TrimTrailingCharsOf(std::string_view text, std::string_view set) {
  const common::utf8::CodePointSet chars(set);
  if (chars.Empty()) return std::string(text);
  while (!text.empty()) {
    const char32_t last = LastUnit(text);
    if (!chars.Contains(last)) break;
    while (!text.empty() && LastUnit(text) == last) text = text.substr(0, LastUnitOffset(text));
  }
  return std::string(text);
}

void StripTrailingControlCodes(std::string& text) {
  EraseTrailingBytesUpTo(text, 31);
}

void TrimTrailingControls(std::string& text) {
  EraseTrailingBytesUpTo(text, 32);
}

}  // namespace text
