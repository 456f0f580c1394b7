// SPDX-License-Identifier: GPL-3.0-or-later
// Case folding that also handles accented Latin letters, on code points.
//
// The folding runs to its end without yielding to the event loop: the logic has
// none, and the folder walk yields at its own points.
#include <string>
#include <string_view>

#include "common/Utf8.h"
#include "common/text/CaseMap.h"
#include "common/text/Text.h"

namespace text {

namespace {

bool InRange(char32_t cp, char32_t low, char32_t high) {
  return cp >= low && cp <= high;
}

// Latin Extended-A pairs a capital with the small letter one code point above
// it; which of the two is the capital depends on the block's stretch.
bool IsExtendedACapital(char32_t cp) {
  if (InRange(cp, 0x0100, 0x012F) || InRange(cp, 0x0132, 0x0137) || InRange(cp, 0x014A, 0x0177)) {
    return cp % 2 == 0;
  }
  if (InRange(cp, 0x0139, 0x0148) || InRange(cp, 0x0179, 0x017E)) return cp % 2 == 1;
  return false;
}

bool IsExtendedASmall(char32_t cp) {
  return IsExtendedACapital(cp - 1);
}

// Š Ÿ À...Ý and the small letters at the same places; Æ and Þ sit among them
// and fold the ordinary way, which is the same shift.
bool IsLatin1Capital(char32_t cp) {
  return InRange(cp, 0x00C0, 0x00DE) && cp != 0x00D7;
}
bool IsLatin1Small(char32_t cp) {
  return InRange(cp, 0x00E0, 0x00FE) && cp != 0x00F7;
}

// Maps every unit of the text. Paths are mostly ASCII: that stretch is mapped in
// place in one copy, and only text from the first other byte on is decoded.
template <char32_t (*Map)(char32_t)>
std::string MapText(std::string_view text) {
  std::string out(text);
  std::size_t pos = 0;
  for (; pos < out.size() && static_cast<unsigned char>(out[pos]) < 0x80; ++pos) {
    out[pos] = static_cast<char>(Map(static_cast<unsigned char>(out[pos])));
  }
  if (pos == out.size()) return out;
  out.resize(pos);
  std::size_t len = 1;
  for (; pos < text.size(); pos += len)
    common::utf8::Append(out, Map(common::utf8::Decode(text, pos, len)));
  return out;
}

}  // namespace

char32_t LowerCodePoint(char32_t cp) {
  if (cp < 0x80) return InRange(cp, 'A', 'Z') ? cp + 32 : cp;
  if (IsLatin1Capital(cp)) return cp + 0x20;
  if (cp == 0x0178) return 0x00FF;  // Ÿ
  if (cp == 0x0130) return 'i';     // İ
  if (IsExtendedACapital(cp)) return cp + 1;
  return cp;
}

char32_t UpperCodePoint(char32_t cp) {
  if (cp < 0x80) return InRange(cp, 'a', 'z') ? cp - 32 : cp;
  if (IsLatin1Small(cp)) return cp - 0x20;
  if (cp == 0x00FF) return 0x0178;  // ÿ
  if (cp == 0x0131) return 'I';     // dotless ı
  if (cp == 0x017F) return 'S';     // long s
  if (IsExtendedASmall(cp)) return cp - 1;
  return cp;
}

std::string LowerCaseAccented(std::string_view text) {
  return MapText<LowerCodePoint>(text);
}

std::string UpperCaseAccented(std::string_view text) {
  return MapText<UpperCodePoint>(text);
}

std::string NormaliseDriveCase(std::string_view path) {
  const std::size_t first = path.empty() ? 0 : common::utf8::UnitLength(path, 0);
  if (first == 0 || first >= path.size() || path[first] != ':') return LowerCaseAccented(path);
  return UpperCaseAccented(path.substr(0, first)) + LowerCaseAccented(path.substr(first));
}

}  // namespace text
