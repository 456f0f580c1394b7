// SPDX-License-Identifier: GPL-3.0-or-later
// Substrings, trailing characters, character sets, splitting and joining.
#include "common/text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace text;
using namespace std::string_literals;

const std::string kCafe = "caf\xC3\xA9";   // café: 4 characters, 5 bytes
const std::string kEuro = "\xE2\x82\xAC";  // € in 3 bytes
const std::string kStray =
    "a\xFF"
    "b\xC3";  // a, stray byte, b, cut-off lead byte

TEST(Substrings, CountCharactersNeverBytes) {
  EXPECT_EQ(Len(kCafe), 4);
  EXPECT_EQ(Len(kStray), 4);
  EXPECT_EQ(LeftSafe(kCafe, 4), kCafe);
  EXPECT_EQ(LeftSafe(kEuro + kEuro, 1), kEuro);
  EXPECT_EQ(RightSafe(kCafe, 1), "\xC3\xA9");
  EXPECT_EQ(Mid(kCafe, 3, 1), "f");
  EXPECT_EQ(Mid(kCafe, 4), "\xC3\xA9");
  EXPECT_EQ(Mid(kCafe, 0, 2), "ca");
  EXPECT_EQ(Mid(kStray, 2, 2),
            "\xFF"
            "b");
  EXPECT_EQ(DropRight(kCafe, 1), "caf");
  EXPECT_EQ(DropRight(kStray, 1),
            "a\xFF"
            "b");
}

TEST(Substrings, LimitsGiveEmptyOrWholeText) {
  EXPECT_EQ(LeftSafe("abc", 0), "");
  EXPECT_EQ(LeftSafe("abc", -2), "");
  EXPECT_EQ(LeftSafe("abc", 9), "abc");
  EXPECT_EQ(RightSafe("abc", 0), "");
  EXPECT_EQ(RightSafe("abc", 9), "abc");
  EXPECT_EQ(DropRight("abc", 3), "");  // not longer than n
  EXPECT_EQ(DropRight("abc", 0), "abc");
  EXPECT_EQ(Mid("abc", 5), "");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // blanks only
  EXPECT_EQ(RepeatString("ab", 3), "ababab");
  EXPECT_EQ(RepeatString("ab", 0), "");
  EXPECT_EQ(Plural(1), "");
  EXPECT_EQ(Plural(0), "s");
  EXPECT_EQ(Plural(2), "s");
  EXPECT_EQ(ReplaceAll("C:\\ and C:\\", "C:\\", "/media/usb/"), "/media/usb/ and /media/usb/");
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(TrailingCharacters, SeparatorsSuffixesAndSets) {
  const std::pair<std::string, std::string> single[] = {
      {"/data///", "/data/"}, {"/data", "/data/"}, {"", ""}, {"///", "/"}};
  for (auto [text, expected] : single) {
    SetSingleTrailingSeparator(text);
    EXPECT_EQ(text, expected);
  }
  std::string text = "name.txt.txt.txt";
  RemoveTrailingString(text, ".txt");
  EXPECT_EQ(text, "name");
  RemoveTrailingString(text, "");
  EXPECT_EQ(text, "name");

  EXPECT_EQ(TrimTrailingCharsOf("/A//\\/", "\\/"), "/A");
  EXPECT_EQ(TrimTrailingCharsOf("abc", ""), "abc");
  EXPECT_EQ(TrimTrailingCharsOf("x" + kEuro + kEuro, kEuro), "x");
  // A stray trailing byte that equals the last byte of é leaves é whole.
  EXPECT_EQ(TrimTrailingCharsOf("\xC3\xA9\xA9\xA9", "\xA9"), "\xC3\xA9");
}

TEST(TrailingCharacters, ControlCodes) {
  std::string value = "12.03.2024 at 10:00\r\n\t\0"s;
  StripTrailingControlCodes(value);
  EXPECT_EQ(value, "12.03.2024 at 10:00");
  std::string blanks = "line \r\n ";
  StripTrailingControlCodes(blanks);
  EXPECT_EQ(blanks, "line \r\n ");  // a blank is no control code
  TrimTrailingControls(blanks);
  EXPECT_EQ(blanks, "line");
  std::string accented = "caf\xC3\xA9 ";
  TrimTrailingControls(accented);
  EXPECT_EQ(accented, kCafe);
}

TEST(CharacterSets, FindFirstOfAndNotOf) {
  long index = -7;
  EXPECT_EQ(FindFirstOf("", 1, "a", index), 0);
  EXPECT_EQ(FindFirstOf("abc", 1, "", index), 0);
  EXPECT_EQ(index, -7);
  EXPECT_EQ(FindFirstOf("a.b,c", 1, ",.", index), 2);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(FindFirstOf("a.b,c", 3, ",.", index), 4);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FindFirstOf("a.b", -5, ".", index), 2);
  EXPECT_EQ(FindFirstOf("abc", 1, "xyz", index), 0);
  EXPECT_EQ(FindFirstOf(kEuro + "a" + kCafe, 1, "\xC3\xA9" + kEuro, index), 1);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(FindFirstOf(kEuro + "a" + kCafe, 2, "\xC3\xA9" + kEuro, index), 6);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FindFirstOf("ABC", 1, "b", index), 0);  // case-sensitive

  EXPECT_EQ(FindFirstNotOf("", 1, "a"), 0);
  EXPECT_EQ(FindFirstNotOf("abc", 2, ""), 1);
  EXPECT_EQ(FindFirstNotOf("  ab", 1, " "), 3);
  EXPECT_EQ(FindFirstNotOf("aab", 0, "a"), 3);
  EXPECT_EQ(FindFirstNotOf("xaab", 2, "a"), 4);
  EXPECT_EQ(FindFirstNotOf("aaa", 1, "a"), 0);
  EXPECT_EQ(FindFirstNotOf(kCafe + "x", 1, "caf\xC3\xA9"), 5);
}

TEST(CharacterSets, RemoveAndKeepCharacters) {
  EXPECT_EQ(RemoveCharsOf("a/b//c/", "/"), "abc");
  EXPECT_EQ(RemoveCharsOf("/a/b/", "/", 3), "/ab");
  EXPECT_EQ(RemoveCharsOf("abc", ""), "abc");
  EXPECT_EQ(RemoveCharsOf("\xC3\xA9t\xC3\xA9", "\xC3\xA9"), "t");
  EXPECT_EQ(RemoveCharsOf("\xC3\xA8\xC3\xA9", "\xC3\xA9"), "\xC3\xA8");  // same lead byte

  std::string text =
      "Hello, W\xC3\xB6rld! \xC5\x92uvre 42 stra\xC3\x9F"
      "e";
  KeepOnlyLetters(text, true, "4");
  EXPECT_EQ(text,
            "Hello W\xC3\xB6rld \xC5\x92uvre 4 stra\xC3\x9F"
            "e");
  text = "a b-c_d" + kEuro;
  KeepOnlyLetters(text, false, "-");
  EXPECT_EQ(text, "ab-cd");
}

TEST(Splitting, SplitToArrayPieces) {
  struct Case {
    const char* text;
    const char* sep;
    long start;
    bool trim;
    int most;
    int least;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {",a,", ",", 1, false, 0, 0, {"a"}},
      {"a,,b", ",", 1, false, 0, 0, {"a", "", "b"}},
      {"a,,b", ",", 1, false, 0, 1, {"a", "b"}},
      {" tmp , cache ,, ", ",", 1, true, 0, 0, {"tmp", "cache", "", ""}},
      {"a,b,c,d", ",", 1, false, 2, 0, {"a", "b"}},
      {"C:/one/two", "/", 3, false, 0, 0, {"one", "two"}},
      {"one   two three", " ", 1, false, 0, 0, {"one", "two", "three"}},
      {"a::b::", "::", 1, false, 0, 0, {"a", "b"}},
      {"a\xC3\xA9"
       "b,\xC3\xA9",
       ",",
       1,
       false,
       0,
       2,
       {"a\xC3\xA9"
        "b"}},  // least counts characters
      {"whole text", "", 1, false, 0, 0, {"whole text"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> parts = {"kept"};
    const int n = SplitToArray(c.text, c.sep, c.start, parts, c.trim, c.most, c.least);
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(n, static_cast<int>(c.pieces.size())) << c.text;
    EXPECT_EQ(parts, expected) << c.text;
  }
}

TEST(Splitting, SplitToArrayOfNothingLeavesTheArray) {
  std::vector<std::string> parts = {"kept"};
  EXPECT_EQ(SplitToArray("", ",", 1, parts, false, 0, 0), 0);
  EXPECT_EQ(SplitToArray("abc", ",", 4, parts, false, 0, 0), 0);
  EXPECT_EQ(parts, std::vector<std::string>{"kept"});
}

TEST(Splitting, SplitLinesKeepsOnlyNonBlankLines) {
  std::vector<std::string> lines = {"old", "old"};
  EXPECT_EQ(SplitLines("Alpha\r\n\r\n   \r\n  Beta \r\n\r\n\xC3\x89t\xC3\xA9\r\n", lines, -1, true),
            3);
  EXPECT_EQ(lines, (std::vector<std::string>{"alpha", "beta", "\xC3\xA9t\xC3\xA9"}));
  EXPECT_EQ(SplitLines(" a \r\nb", lines, 0, false), 2);
  EXPECT_EQ(lines, (std::vector<std::string>{" a ", "b"}));
  EXPECT_EQ(SplitLines("a\r\nb", lines, 1, false), 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(SplitLines("  \r\n\r\n", lines, 0, true), 0);
  EXPECT_EQ(lines, std::vector<std::string>{""});
}

TEST(Joining, JoinArrayRanges) {
  const std::vector<std::string> items = {"a", "b", ""};
  EXPECT_EQ(JoinArray(items, "\r\n", false), "a\r\nb\r\n");
  EXPECT_EQ(JoinArray(items, "\r\n", true), "a\r\nb\r\n\r\n");
  EXPECT_EQ(JoinArray(items, ",", false, 1, 1), "b");
  EXPECT_EQ(JoinArray(items, ",", true, 0, 1), "a,b,");
  EXPECT_EQ(JoinArray(items, ",", false, 0, 9), "a,b,");  // beyond the end: to the last item
  EXPECT_EQ(JoinArray({}, ",", false), "");
  EXPECT_EQ(JoinArray(items, ",", false, 2, 1), "");
}

}  // namespace
