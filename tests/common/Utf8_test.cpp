// SPDX-License-Identifier: GPL-3.0-or-later
// Code point helpers: valid sequences decode, every other byte is a unit of its
// own and encodes back to itself.
#include "common/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string RoundTrip(const std::string& text) {
  std::string out;
  std::size_t len = 1;
  for (std::size_t pos = 0; pos < text.size(); pos += len)
    common::utf8::Append(out, common::utf8::Decode(text, pos, len));
  return out;
}

TEST(Utf8, DecodesValidSequencesOfEveryLength) {
  const std::pair<std::string, char32_t> cases[] = {{"A", U'A'},
                                                    {"\xC3\xA9", U'\u00E9'},
                                                    {"\xE2\x82\xAC", U'\u20AC'},
                                                    {"\xF0\x9F\x98\x80", U'\U0001F600'}};
  for (const auto& [text, cp] : cases) {
    std::size_t len = 0;
    EXPECT_EQ(common::utf8::Decode(text, 0, len), cp);
    EXPECT_EQ(len, text.size());
    EXPECT_EQ(RoundTrip(text), text);
  }
}

TEST(Utf8, InvalidBytesAreSingleUnits) {
  const std::string cases[] = {
      "\xFF",              // never a lead byte
      "\x80",              // continuation without a lead
      "\xC3",              // cut off at the end
      "\xC3(",             // lead byte without its continuation
      "\xC0\xAF",          // overlong "/"
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
  };
  for (const std::string& text : cases) {
    std::size_t len = 0;
    EXPECT_GE(common::utf8::Decode(text, 0, len), common::utf8::kStrayByteBase)
        << testing::PrintToString(text);
    EXPECT_EQ(len, 1u);
    EXPECT_EQ(RoundTrip(text), text);
  }
  EXPECT_EQ(common::utf8::Count("\xC0\xAF"), 2);
}

TEST(Utf8, OffsetsCountUnits) {
  const std::string text = "a\xC3\xA9\xFF\xE2\x82\xAC";  // a, é, stray byte, €
  EXPECT_EQ(common::utf8::Count(text), 4);
  EXPECT_EQ(common::utf8::OffsetOf(text, 2), 3u);
  EXPECT_EQ(common::utf8::OffsetOf(text, 9), text.size());
  EXPECT_EQ(common::utf8::OffsetOfLast(text, 1), 4u);
  EXPECT_EQ(common::utf8::OffsetOfLast(text, 9), 0u);
}

TEST(Utf8, CodePointSetPositions) {
  const common::utf8::CodePointSet set("a\xC3\xA9/");
  EXPECT_EQ(set.PositionOf(U'a'), 1);
  EXPECT_EQ(set.PositionOf(U'\u00E9'), 2);
  EXPECT_EQ(set.PositionOf(U'/'), 3);
  EXPECT_EQ(set.PositionOf(U'\u00E8'), 0);
  EXPECT_FALSE(set.Contains(U'b'));
  EXPECT_TRUE(common::utf8::CodePointSet("").Empty());
}

}  // namespace
