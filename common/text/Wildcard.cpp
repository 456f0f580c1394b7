// SPDX-License-Identifier: GPL-3.0-or-later
// Wildcard matching of file names and name parts with "*" and "?", folding case
// code point by code point so that no text is copied.
#include <string_view>

#include "common/PathSeparator.h"
#include "common/Utf8.h"
#include "common/text/CaseMap.h"
#include "common/text/Text.h"

namespace text {

namespace {

// Walks a text unit by unit, folded to lower case unless case matters.
class Cursor {
 public:
  Cursor(std::string_view text, bool caseSensitive) : text_(text), fold_(!caseSensitive) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char32_t Current() const {
    std::size_t len = 1;
    const char32_t cp = common::utf8::Decode(text_, pos_, len);
    return fold_ ? LowerCodePoint(cp) : cp;
  }
  void Advance() { pos_ += common::utf8::UnitLength(text_, pos_); }

 private:
  std::string_view text_;
  bool fold_;
  std::size_t pos_ = 0;
};

bool SameText(Cursor a, Cursor b) {
  for (; !a.AtEnd() && !b.AtEnd(); a.Advance(), b.Advance()) {
    if (a.Current() != b.Current()) return false;
  }
  return a.AtEnd() && b.AtEnd();
}

bool OnlyStars(std::string_view pattern) {
  return pattern.find_first_not_of('*') == std::string_view::npos;
}

// The first character of the pattern's rest that is neither "*" nor "?".
bool NextLiteral(Cursor pattern, char32_t& literal) {
  for (; !pattern.AtEnd(); pattern.Advance()) {
    literal = pattern.Current();
    if (literal != '*' && literal != '?') return true;
  }
  return false;
}

// The walk through text and pattern. A "*" jumps to the first occurrence of the
// next literal character and never backtracks.
bool Walk(Cursor text, Cursor pattern) {
  while (!pattern.AtEnd()) {
    const char32_t p = pattern.Current();
    if (p == '*') {
      char32_t literal = 0;
      if (!NextLiteral(pattern, literal)) return true;
      while (!text.AtEnd() && text.Current() != literal) text.Advance();
      if (text.AtEnd()) return false;
      pattern.Advance();
      continue;
    }
    if (text.AtEnd()) return false;
    if (p != '?' && p != text.Current()) return false;
    text.Advance();
    pattern.Advance();
  }
  return text.AtEnd();
}

// Splits at the last "."; hasDot tells whether there was one.
void SplitAtLastDot(std::string_view text, std::string_view& base, std::string_view& extension,
                    bool& hasDot) {
  const std::size_t dot = text.rfind('.');
  hasDot = dot != std::string_view::npos;
  base = hasDot ? text.substr(0, dot) : text;
  extension = hasDot ? text.substr(dot + 1) : std::string_view();
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool WildcardMatchPart(std::string_view text, std::string_view pattern, bool caseSensitive) {
  const Cursor t(text, caseSensitive);
  const Cursor p(pattern, caseSensitive);
  if (SameText(t, p)) return true;
  if (pattern.empty()) return true;  // text is not empty here
  if (text.empty()) return OnlyStars(pattern);
  return Walk(t, p);
}

bool WildcardMatch(std::string_view name, std::string_view pattern, bool caseSensitive) {
  // A name holding the separator cannot be a file name. Names with "?", "*" or
  // ":" are ordinary file names on this platform and match like any other.
  if (name.find(common::kPathSeparator) != std::string_view::npos) return false;
  pattern = TrimBlanks(pattern);
  if (pattern.empty()) return true;
  std::string_view nameBase, nameExtension, patternBase, patternExtension;
  bool nameHasDot = false, patternHasDot = false;
  SplitAtLastDot(name, nameBase, nameExtension, nameHasDot);
  SplitAtLastDot(pattern, patternBase, patternExtension, patternHasDot);
  if (patternHasDot && !nameHasDot) {
    if (!OnlyStars(patternExtension)) return false;
    patternExtension = {};
  }
  if (!patternHasDot && nameHasDot) return false;
  return WildcardMatchPart(nameBase, patternBase, caseSensitive) &&
         WildcardMatchPart(nameExtension, patternExtension, caseSensitive);
}

}  // namespace text
