// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a text into pieces and lines, and joining pieces again.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/LineBreak.h"
#include "common/text/Text.h"

namespace text {

namespace {

constexpr std::string_view kCrLf = common::kCrLf;

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// Adds the piece (trimmed when asked) when it is at least `least` characters long.
bool AddPiece(std::vector<std::string>& parts, std::string_view piece, bool trim, int least) {
  std::string kept = trim ? Trim(piece) : std::string(piece);
  if (Len(kept) < least) return false;
  parts.push_back(std::move(kept));
  return true;
}

}  // namespace

int SplitToArray(std::string_view text, std::string_view sep, long start,
                 std::vector<std::string>& parts, bool trim, int most, int least) {
  std::string work = Mid(text, start);
  if (work.empty()) return 0;
  // An empty separator would never move the split on: the text is one piece.
  if (sep.empty()) return AddPiece(parts, work, trim, least) ? 1 : 0;
  if (work.starts_with(sep)) work.erase(0, sep.size());
  if (!work.ends_with(sep)) work += sep;
  int count = 0;
  for (std::string_view rest = work; !rest.empty();) {
    const std::size_t hit = std::min(rest.find(sep), rest.size());
    if (AddPiece(parts, rest.substr(0, hit), trim, least) && ++count == most) break;
    rest.remove_prefix(std::min(hit + sep.size(), rest.size()));
    if (sep == " ") rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  }
  return count;
}

std::string JoinArray(const std::vector<std::string>& items, std::string_view sep, bool keepLast,
                      int first, int last) {
  const int highest = static_cast<int>(items.size()) - 1;
  const int from = first == -1 ? 0 : std::max(first, 0);
  const int to = last == -1 ? highest : std::min(last, highest);
  std::string out;
  for (int i = from; i <= to; ++i) out.append(items[static_cast<std::size_t>(i)]).append(sep);
  if (!keepLast && from <= to) out.erase(out.size() - sep.size());
  return out;
}

int SplitLines(std::string_view text, std::vector<std::string>& lines, int caseMode, bool trim) {
  lines.assign(1, std::string());
  std::string work(text);
  work += kCrLf;
  int count = 0;
  for (std::string_view rest = work; !rest.empty();) {
    const std::size_t hit = std::min(rest.find(kCrLf), rest.size());
    const std::string_view piece = rest.substr(0, hit);
    rest.remove_prefix(std::min(hit + kCrLf.size(), rest.size()));
    if (IsBlank(piece)) continue;
    std::string line = trim ? Trim(piece) : std::string(piece);
    if (caseMode == -1) line = LowerCaseAccented(line);
    if (caseMode == 1) line = UpperCaseAccented(line);
    if (count == 0) {
      lines[0] = std::move(line);
    } else {
      lines.push_back(std::move(line));
    }
    ++count;
  }
  return count;
}

}  // namespace text
