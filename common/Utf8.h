// SPDX-License-Identifier: GPL-3.0-or-later
// Code point helpers for UTF-8 texts that hold the file system's bytes: a byte
// that does not start a valid sequence is one unit of its own, so invalid names
// pass through every routine unharmed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common::utf8 {

// The value a stray byte decodes to: above every Unicode code point, so it never
// equals a real character, and distinct per byte, so it encodes back unchanged.
inline constexpr char32_t kStrayByteBase = 0x110000;

// Number of bytes of the unit that starts at byte offset pos (pos < text.size()).
std::size_t UnitLength(std::string_view text, std::size_t pos);

// The code point of the unit at pos; len receives its byte length.
char32_t Decode(std::string_view text, std::size_t pos, std::size_t& len);

// Appends the UTF-8 form of a code point (or the stray byte it stands for).
void Append(std::string& out, char32_t cp);

// Number of units (code points) in the text.
long Count(std::string_view text);

// Byte offset of the unit with 0-based index n; text.size() when n reaches the end.
std::size_t OffsetOf(std::string_view text, long n);

// Byte offset where the last n units begin; 0 when the text has n units or fewer.
std::size_t OffsetOfLast(std::string_view text, long n);

// A set of code points given as a UTF-8 text, for membership tests.
class CodePointSet {
 public:
  explicit CodePointSet(std::string_view set);
  bool Contains(char32_t cp) const;
  // 1-based position of cp in the set text; 0 when it is not in the set.
  long PositionOf(char32_t cp) const;
  bool Empty() const { return set_.empty(); }

 private:
  std::string_view set_;
  bool ascii_[128] = {};
  bool hasOther_ = false;
};

}  // namespace common::utf8
