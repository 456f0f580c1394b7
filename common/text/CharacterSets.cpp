// SPDX-License-Identifier: GPL-3.0-or-later
// Searching for and filtering out characters of a set; sets are UTF-8 texts of
// code points and every comparison is case-sensitive.
#include <string>
#include <string_view>

#include "common/Utf8.h"
#include "common/text/Text.h"

namespace text {

namespace {

constexpr std::string_view kCapitalLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZŠŒŸÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ";
constexpr std::string_view kSmallLetters =
    "abcdefghijklmnopqrstuvwxyzšœÿàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþß";

// Copies the text, leaving out from position `start` on every unit for which
// drop is true.
template <typename Drop>
std::string Filter(std::string_view text, long start, Drop drop) {
  std::string out;
  out.reserve(text.size());
  long position = 1;
  std::size_t len = 1;
  for (std::size_t pos = 0; pos < text.size(); pos += len, ++position) {
    const char32_t cp = common::utf8::Decode(text, pos, len);
    if (position < start || !drop(cp)) out.append(text.substr(pos, len));
  }
  return out;
}

}  // namespace

long FindFirstOf(std::string_view text, long start, std::string_view set, long& indexInSet) {
  if (text.empty() || set.empty()) return 0;
  const common::utf8::CodePointSet chars(set);
  long position = 1;
  std::size_t len = 1;
  for (std::size_t pos = 0; pos < text.size(); pos += len, ++position) {
    const char32_t cp = common::utf8::Decode(text, pos, len);
    if (position < start) continue;
    if (const long index = chars.PositionOf(cp); index > 0) {
      indexInSet = index;
      return position;
    }
  }
  return 0;
}

long FindFirstNotOf(std::string_view text, long start, std::string_view set) {
  if (text.empty()) return 0;
  if (set.empty()) return 1;
  const common::utf8::CodePointSet chars(set);
  long position = 1;
  std::size_t len = 1;
  for (std::size_t pos = 0; pos < text.size(); pos += len, ++position) {
    const char32_t cp = common::utf8::Decode(text, pos, len);
    if (position >= start && !chars.Contains(cp)) return position;
  }
  return 0;
}

std::string RemoveCharsOf(std::string_view text, std::string_view set, long start) {
  const common::utf8::CodePointSet chars(set);
  if (chars.Empty()) return std::string(text);
  return Filter(text, start, [&chars](char32_t cp) { return chars.Contains(cp); });
}

void KeepOnlyLetters(std::string& text, bool keepBlank, std::string_view extra) {
  const common::utf8::CodePointSet capitals(kCapitalLetters);
  const common::utf8::CodePointSet smalls(kSmallLetters);
  const common::utf8::CodePointSet extras(extra);
  text = Filter(text, 1, [&](char32_t cp) {
    if (keepBlank && cp == ' ') return false;
    return !capitals.Contains(cp) && !smalls.Contains(cp) && !extras.Contains(cp);
  });
}

}  // namespace text
