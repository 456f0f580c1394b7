// SPDX-License-Identifier: GPL-3.0-or-later
// Case mapping of single code points: the accented-letter tables of the program
// and ordinary casing of ASCII, Latin-1 and Latin Extended-A letters. Every other
// code point (and every stray byte) maps to itself.
#pragma once

namespace text {

char32_t LowerCodePoint(char32_t cp);
char32_t UpperCodePoint(char32_t cp);

}  // namespace text
