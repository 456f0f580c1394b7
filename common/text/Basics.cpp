// SPDX-License-Identifier: GPL-3.0-or-later
// Substrings counted in code points, trimming, replacing and repeating.
#include <string>
#include <string_view>

#include "common/Utf8.h"
#include "common/text/Text.h"

namespace text {

long Len(std::string_view text) {
  return common::utf8::Count(text);
}

std::string Mid(std::string_view text, long start, long count) {
  const std::size_t from = common::utf8::OffsetOf(text, start < 1 ? 0 : start - 1);
  const std::string_view rest = text.substr(from);
  if (count < 0) return std::string(rest);
  return std::string(rest.substr(0, common::utf8::OffsetOf(rest, count)));
}

std::string LeftSafe(std::string_view text, long n) {
  if (n <= 0) return {};
  return std::string(text.substr(0, common::utf8::OffsetOf(text, n)));
}

std::string RightSafe(std::string_view text, long n) {
  if (n <= 0) return {};
  return std::string(text.substr(common::utf8::OffsetOfLast(text, n)));
}

std::string DropRight(std::string_view text, long n) {
  const long count = common::utf8::Count(text);
  if (count <= n) return {};
  return std::string(text.substr(0, common::utf8::OffsetOf(text, count - (n < 0 ? 0 : n))));
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  if (what.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (std::size_t hit = text.find(what); hit != std::string_view::npos;
       hit = text.find(what, pos)) {
    out.append(text.substr(pos, hit - pos)).append(with);
    pos = hit + what.size();
  }
  return out.append(text.substr(pos));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix);
}

std::string RepeatString(std::string_view text, long n) {
  std::string out;
  if (n < 1) return out;
  out.reserve(text.size() * static_cast<std::size_t>(n));
  for (long k = 0; k < n; ++k) out.append(text);
  return out;
}

std::string Plural(long long n) {
  return n == 1 ? "" : "s";
}

}  // namespace text
