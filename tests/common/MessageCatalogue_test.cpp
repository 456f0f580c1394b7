// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue: loading, load error reports, lookups, and the real
// program text file.
#include "common/MessageCatalogue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class CatalogueFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qm-catalogue-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  int LoadText(const std::string& content) {
    const std::string path = (folder_ / "qmb.dat").string();
    std::ofstream(path, std::ios::binary) << content;
    return catalogue_.Load(path);
  }

  fs::path folder_;
  common::MessageCatalogue catalogue_;
};

TEST_F(CatalogueFile, LoadsEntriesSkippingCommentsAndBlankLinesKeepingTrailingBlanks) {
  const int count = LoadText(
      "\xEF\xBB\xBF# program texts\r\n"
      "\r\n"
      "1\tQuillmere\r\n"
      "  # an indented comment\n"
      "44 Pause\n"
      "310 \t  Quillmere folder\n"
      "63\tErrors so far: \r\n"
      "122\t~\n");
  EXPECT_EQ(count, 5);
  EXPECT_EQ(catalogue_.GetText(1), "Quillmere");
  EXPECT_EQ(catalogue_.GetText(44), "Pause");
  EXPECT_EQ(catalogue_.GetText(310), "Quillmere folder");
  EXPECT_EQ(catalogue_.GetText(63), "Errors so far: ");  // a count follows it directly
}

TEST_F(CatalogueFile, TildeAndMissingNumbersReadAsEmpty) {
  ASSERT_EQ(LoadText("5 ~\n7 text ~\n"), 2);
  EXPECT_EQ(catalogue_.GetText(5), "");
  EXPECT_EQ(catalogue_.GetText(7), "text ~");
  for (const int missing : {0, 6, 8, 406, -1, 32767}) EXPECT_EQ(catalogue_.GetText(missing), "");
}

TEST_F(CatalogueFile, KeepsUtf8TextsAndCountsTheirLengthInCharacters) {
  const std::string longest(1024 - 1, 'e');
  ASSERT_EQ(LoadText("1 " + longest + "\xC3\xA9\n"), 1);  // 1024 characters, 1025 bytes
  EXPECT_EQ(catalogue_.GetText(1), longest + "\xC3\xA9");
}

struct LoadFault {
  const char* content;
  int code;
};

void PrintTo(const LoadFault& fault, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(fault.content)) << " gives " << fault.code;
}

class CatalogueFault : public CatalogueFile, public ::testing::WithParamInterface<LoadFault> {};

TEST_P(CatalogueFault, GivesTheCodeOfTheFirstFaultAndKeepsNoText) {
  EXPECT_EQ(LoadText(GetParam().content), GetParam().code);
  EXPECT_EQ(catalogue_.GetText(1), "");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CatalogueFault,
    ::testing::Values(LoadFault{"", -6}, LoadFault{" \r\n\t\n", -6},
                      LoadFault{"# only a comment\n", 0},
                      LoadFault{"1 one\n\n3\n", -503},        // number without text
                      LoadFault{"1 one\n2 \t \n", -502},      // blanks are no text
                      LoadFault{"# c\nhello\n", -502},        // no number
                      LoadFault{"1 one\n0 zero\n", -502},     // below the first number
                      LoadFault{"32768 too high\n", -501},    // beyond 16 bits
                      LoadFault{"99999999999 huge\n", -501},  // no overflow
                      LoadFault{"12abc text\n", -501},        // number not followed by a blank
                      LoadFault{"1 one\n2 two\n1 again\n", -1503}));

TEST_F(CatalogueFile, ReportsTooLongTextAtItsLine) {
  EXPECT_EQ(LoadText("# c\n# c\n1 one\n4 " + std::string(1025, 'x') + "\n"), -1004);
}

TEST_F(CatalogueFile, FaultsBeyondLine500CannotNameTheirLine) {
  std::string content(500, '\n');
  EXPECT_EQ(LoadText(content + "7\n"), -5);
  EXPECT_EQ(LoadText(content + "7 " + std::string(2000, 'x') + "\n"), -5);
  EXPECT_EQ(LoadText("7 a" + content + "7 b\n"), -2001);
}

TEST_F(CatalogueFile, MissingFileAndFolderCannotBeRead) {
  common::MessageCatalogue catalogue;
  EXPECT_EQ(catalogue.Load((folder_ / "absent.dat").string()), -1);
  EXPECT_EQ(catalogue.Load(folder_.string()), -7);
}

TEST_F(CatalogueFile, ReloadForgetsEarlierTexts) {
  ASSERT_EQ(LoadText("1 first\n2 second\n"), 2);
  ASSERT_EQ(LoadText("2 again\n"), 1);
  EXPECT_EQ(catalogue_.GetText(1), "");
  EXPECT_EQ(catalogue_.GetText(2), "again");
}

TEST(LoadErrorMessage, GivesTheTextOfEveryCode) {
  const std::string path = "/opt/quillmere/qmb.dat";
  const std::pair<int, std::string> cases[] = {
      {0, "No program text was read."},
      {-1, "Cannot open file containing program text.\r\n/opt/quillmere/qmb.dat"},
      {-2, "Particular memory allocation error."},
      {-3, "Too much program text."},
      {-4, "Text not recovered."},
      {-5, "Error -5"},
      {-6, "File is empty."},
      {-7, "Error reading file."},
      {-8, "General memory allocation error."},
      {-9, "Error -9"},
      {-500, "Error -500"},
      {-501, "Missing string at line 1."},
      {-1000, "Missing string at line 500."},
      {-1001, "String too long at line 1."},
      {-1005, "String too long at line 5."},
      {-1500, "String too long at line 500."},
      {-1501, "Duplicate in program text at line 1."},
      {-2700, "Duplicate in program text at line 1200."},
  };
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(common::LoadErrorMessage(code, path), text) << code;
  }
}

TEST(ProgramTextFile, HoldsEveryTextTheProgramShows) {
  common::MessageCatalogue catalogue;
  const std::string path = std::string(QM_SOURCE_DIR) + "/common/qmb.dat";
  ASSERT_GT(catalogue.Load(path), 0) << common::LoadErrorMessage(catalogue.Load(path), path);
  const int used[] = {1,   19,  21,  22,  23,  24,  25,  27,  28,  31,  32,  36,  37,  38,  40,
                      43,  44,  45,  49,  58,  59,  60,  62,  63,  64,  65,  66,  72,  79,  80,
                      81,  82,  83,  112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 134, 135,
                      152, 157, 158, 159, 164, 165, 166, 167, 168, 172, 310, 346, 347, 348, 349,
                      352, 353, 356, 357, 358, 374, 375, 376, 377, 378, 379, 380, 381, 382, 383,
                      384, 385, 386, 387, 388, 389, 390, 391, 392, 403, 405, 406};
  for (const int number : used) EXPECT_FALSE(catalogue.GetText(number).empty()) << number;
  EXPECT_EQ(catalogue.GetText(122), "");  // no web address: the entry exists and is empty
  EXPECT_EQ(catalogue.GetText(1), "Quillmere");
  EXPECT_EQ(catalogue.GetText(44), "Pause");  // the pause button's handler tests this caption
  EXPECT_EQ(catalogue.GetText(60) + " ", "Counting files ... ");
  // The fifth modified-since item is 358 with every 2 made a 4: one 2, the count.
  EXPECT_NE(catalogue.GetText(358).find('2'), std::string::npos);
  EXPECT_EQ(catalogue.GetText(358).find('2'), catalogue.GetText(358).rfind('2'));
  EXPECT_NE(catalogue.GetText(374).find("C:\\"), std::string::npos);
  EXPECT_NE(catalogue.GetText(378).find("E:\\"), std::string::npos);
  EXPECT_NE(catalogue.GetText(383).find("999"), std::string::npos);
}

}  // namespace
