// SPDX-License-Identifier: GPL-3.0-or-later
// Code point helpers for UTF-8 texts holding the file system's bytes.
#include "common/Utf8.h"

namespace common::utf8 {

namespace {

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

struct Lead {
  std::size_t length;  // 0: the byte leads no sequence
  char32_t minimum;    // smallest code point of that length, so overlong forms are stray
};

Lead ReadLead(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80};
  if (b >= 0xE0 && b <= 0xEF) return {3, 0x800};
  if (b >= 0xF0 && b <= 0xF4) return {4, 0x10000};
  return {0, 0};
}

}  // namespace

char32_t Decode(std::string_view text, std::size_t pos, std::size_t& len) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  len = 1;
  if (lead < 0x80) return lead;
  const auto [want, minimum] = ReadLead(lead);
  const char32_t stray = kStrayByteBase + lead;
  if (want == 0 || pos + want > text.size()) return stray;
  char32_t cp = lead & (0x7F >> want);
  for (std::size_t k = 1; k < want; ++k) {
    const auto b = static_cast<unsigned char>(text[pos + k]);
    if (!IsContinuation(b)) return stray;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return stray;
  len = want;
  return cp;
}

std::size_t UnitLength(std::string_view text, std::size_t pos) {
  if (static_cast<unsigned char>(text[pos]) < 0x80) return 1;
  std::size_t len = 1;
  Decode(text, pos, len);
  return len;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp >= kStrayByteBase) {
    out += static_cast<char>(cp - kStrayByteBase);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

long Count(std::string_view text) {
  long n = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += UnitLength(text, pos)) ++n;
  return n;
}

std::size_t OffsetOf(std::string_view text, long n) {
  std::size_t pos = 0;
  for (long k = 0; k < n && pos < text.size(); ++k) pos += UnitLength(text, pos);
  return pos;
}

std::size_t OffsetOfLast(std::string_view text, long n) {
  const long count = Count(text);
  return n >= count ? 0 : OffsetOf(text, count - n);
}

CodePointSet::CodePointSet(std::string_view set) : set_(set) {
  for (const char c : set) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      ascii_[b] = true;
    } else {
      hasOther_ = true;
    }
  }
}

bool CodePointSet::Contains(char32_t cp) const {
  if (cp < 0x80) return ascii_[cp];
  return hasOther_ && PositionOf(cp) > 0;
}

long CodePointSet::PositionOf(char32_t cp) const {
  if (cp < 0x80 && !ascii_[cp]) return 0;
  long position = 1;
  std::size_t len = 1;
  for (std::size_t pos = 0; pos < set_.size(); pos += len, ++position) {
    if (Decode(set_, pos, len) == cp) return position;
  }
  return 0;
}

}  // namespace common::utf8
