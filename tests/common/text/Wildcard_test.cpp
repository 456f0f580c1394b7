// SPDX-License-Identifier: GPL-3.0-or-later
// Wildcard matching of file names and of name parts.
#include <gtest/gtest.h>

#include "common/text/Text.h"

namespace {

struct MatchCase {
  const char* text;
  const char* pattern;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" against \"" << c.pattern << '"';
}

class WildcardMatchPart : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WildcardMatchPart, IgnoringCase) {
  EXPECT_EQ(text::WildcardMatchPart(GetParam().text, GetParam().pattern, false),
            GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, WildcardMatchPart,
    ::testing::Values(MatchCase{"htm", "htm?", false},  // "?" needs a character
                      MatchCase{"html", "htm?", true}, MatchCase{"HTML", "htm?", true},
                      MatchCase{"doc", "", true}, MatchCase{"", "", true},
                      MatchCase{"", "**", true}, MatchCase{"", "*?", false},
                      MatchCase{"", "a", false}, MatchCase{"abc", "*", true},
                      MatchCase{"abc", "a*?", true},   // nothing literal after "*"
                      MatchCase{"aab", "*ab", false},  // no backtracking
                      MatchCase{"xab", "*ab", true}, MatchCase{"report", "r*t", true},
                      MatchCase{"report", "r*x", false}, MatchCase{"ab", "abc", false},
                      MatchCase{"abc", "ab", false}, MatchCase{"abc", "a?c", true},
                      MatchCase{"ÉTÉ", "été", true}, MatchCase{"évier", "?vier", true},
                      MatchCase{"Ørsted", "ø*d", true}, MatchCase{"pdf", "p*f*", true}));

class WildcardMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WildcardMatch, IgnoringCase) {
  EXPECT_EQ(text::WildcardMatch(GetParam().text, GetParam().pattern, false), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WildcardMatch,
    ::testing::Values(
        MatchCase{"Report.DOC", "*.doc", true}, MatchCase{"Report", "*.*", true},
        MatchCase{"Report.doc", "*.*", true}, MatchCase{"Report.doc", "*", false},
        MatchCase{"Report", "*", true}, MatchCase{"file.", "*.txt", false},
        MatchCase{".profile", "abc.*", false}, MatchCase{".profile", "*.profile", true},
        MatchCase{"Report", "*.doc", false}, MatchCase{"Report", "Rep*.**", true},
        MatchCase{"archive.tar.gz", "*.gz", true},
        MatchCase{"archive.tar.gz", "archive.*", false},  // bases split at the last "."
        MatchCase{"anything.txt", "  ", true}, MatchCase{"notes.txt", " *.TXT ", true},
        MatchCase{"a/b.txt", "*.txt", false},  // not a file name
        MatchCase{"minutes: 2024.txt", "*.txt", true}, MatchCase{"why?.txt", "*.txt", true},
        MatchCase{"R\xE9sum\xE9.TXT", "*.txt", true},  // not UTF-8
        MatchCase{"\xC3\x89T\xC3\x89.JPG", "\xC3\xA9t\xC3\xA9.jpg", true}));

TEST(WildcardMatchCase, CaseSensitiveComparesExactly) {
  EXPECT_FALSE(text::WildcardMatch("Report.DOC", "*.doc", true));
  EXPECT_TRUE(text::WildcardMatch("Report.doc", "R*.doc", true));
  EXPECT_FALSE(text::WildcardMatchPart("ÉTÉ", "été", true));
}

}  // namespace
