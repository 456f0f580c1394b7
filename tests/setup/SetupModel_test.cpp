// SPDX-License-Identifier: GPL-3.0-or-later
// The setup rules that need no window: the extension check, the skip-list split,
// the modified-since list and long-text tool tips.
#include "setup/SetupModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct ExtensionCase {
  const char* typed;
  const char* kept;
  bool tellUser;
};

class CheckFileExtension : public testing::TestWithParam<ExtensionCase> {};

TEST_P(CheckFileExtension, KeepsLowerCaseLettersAndWildcards) {
  const setup::ExtensionCheck check = setup::CheckFileExtension(GetParam().typed);
  EXPECT_EQ(check.text, GetParam().kept);
  EXPECT_EQ(check.tellUser, GetParam().tellUser);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckFileExtension,
    testing::Values(ExtensionCase{"MP3", "mp", false}, ExtensionCase{"*.*", "", true},
                    ExtensionCase{"***", "", true}, ExtensionCase{".txt", "txt", false},
                    ExtensionCase{"a", "a", true}, ExtensionCase{"JPEG", "jpeg", false},
                    ExtensionCase{"htm?", "htm?", false}, ExtensionCase{"*x", "*x", false},
                    ExtensionCase{"\xc3\x84\xc3\x96", "\xc3\xa4\xc3\xb6", false},  // ÄÖ
                    ExtensionCase{"\xc5\x92uvre", "\xc5\x93uvre", false},          // Œuvre
                    ExtensionCase{"d\xc3\x97x", "dx", false},  // × is no letter
                    ExtensionCase{"a b-c", "abc", false}, ExtensionCase{"abcdef", "abcdef", true},
                    ExtensionCase{"12", "", true}));

TEST(SplitExcludedFilepaths, SplitsAtCommasAndTrimsEachFragment) {
  const struct {
    const char* text;
    std::vector<std::string> fragments;
  } cases[] = {
      {"tmp, cache ,old", {"tmp", "cache", "old"}},
      {"tmp,,old", {"tmp", "", "old"}},
      {",tmp,", {"tmp"}},
      {"  , a", {"a"}},  // the whole text is trimmed first, so its comma leads
      {"", {}},
      {"My Documents", {"My Documents"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(setup::SplitExcludedFilepaths(c.text), c.fragments) << c.text;
}

TEST(ModifiedSinceItems, DerivesTheFifthItemFromTheFourthByTurningEvery2Into4) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("qm-texts-" + std::to_string(::getpid()));
  std::ofstream(file) << "353\tAll files\n356\tUp to 2 days\n357\tUp to a week\n"
                         "358\tUp to 2 weeks (12 days and 2)\n";
  common::MessageCatalogue texts;
  ASSERT_GT(texts.Load(file.string()), 0);
  std::filesystem::remove(file);

  const std::vector<setup::ModifiedSinceItem> items = setup::ModifiedSinceItems(texts);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].text, "All files");
  EXPECT_EQ(items[3].text, "Up to 2 weeks (12 days and 2)");
  EXPECT_EQ(items[4].text, "Up to 4 weeks (14 days and 4)");
  const int ages[] = {-1, 2, 6, 13, 27};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i].itemData, ages[i]);
}

TEST(ToolTipForLongText, CountsCharactersNotBytes) {
  std::string text;
  for (int i = 0; i < 70; ++i) text += "\xc3\xa9";
  EXPECT_EQ(setup::ToolTipForLongText(text, 70), "");
  EXPECT_EQ(setup::ToolTipForLongText(text + "x", 70), text + "x");
}

}  // namespace
