// SPDX-License-Identifier: GPL-3.0-or-later
// Accent-aware case folding.
#include <gtest/gtest.h>

#include <string>

#include "common/text/Text.h"

namespace {

using text::LowerCaseAccented;
using text::UpperCaseAccented;

const std::string kCapitals = "ŠŸÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝ";
const std::string kSmalls = "šÿàáâãäåçèéêëìíîïðñòóôõöøùúûüý";

TEST(CaseFolding, AccentedTablesMapPositionForPosition) {
  EXPECT_EQ(LowerCaseAccented(kCapitals), kSmalls);
  EXPECT_EQ(UpperCaseAccented(kSmalls), kCapitals);
  EXPECT_EQ(LowerCaseAccented("ÉCOLE"), "école");
  EXPECT_EQ(LowerCaseAccented("Ø"), "ø");
}

TEST(CaseFolding, OrdinaryLettersOutsideTheTables) {
  const std::pair<const char*, const char*> pairs[] = {
      {"HELLO, WORLD 42!", "hello, world 42!"},
      {"ÆÞ", "æþ"},
      {"ŁÓDŹ ŒUVRE ĞİŃ", "łódź œuvre ğiń"},
      {"ĀĲĹĽŊŴŽ", "āĳĺľŋŵž"},
  };
  for (const auto& [upper, lower] : pairs) {
    EXPECT_EQ(LowerCaseAccented(upper), lower) << upper;
  }
  EXPECT_EQ(UpperCaseAccented("straße ĳ ı ſ ĸ"), "STRAßE Ĳ I S ĸ");
  EXPECT_EQ(LowerCaseAccented("× ÷ € Ω"), "× ÷ € Ω");
}

TEST(CaseFolding, StrayBytesPassThroughUnharmed) {
  const std::string name =
      "R\xE9SUM\xC3"
      "\xFF.TXT";  // Latin-1 é, a cut-off lead byte, 0xFF
  EXPECT_EQ(LowerCaseAccented(name),
            "r\xE9sum\xC3"
            "\xFF.txt");
  EXPECT_EQ(UpperCaseAccented(LowerCaseAccented(name)), name);
}

TEST(CaseFolding, NormaliseDriveCase) {
  EXPECT_EQ(text::NormaliseDriveCase("e:\\Data\\ÉTÉ"), "E:\\data\\été");
  EXPECT_EQ(text::NormaliseDriveCase("é:X"), "É:x");
  EXPECT_EQ(text::NormaliseDriveCase("/Media/USB/Été"), "/media/usb/été");
  EXPECT_EQ(text::NormaliseDriveCase(""), "");
  EXPECT_EQ(text::NormaliseDriveCase("A"), "a");
}

}  // namespace
