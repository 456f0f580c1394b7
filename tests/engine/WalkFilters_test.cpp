// SPDX-License-Identifier: GPL-3.0-or-later
// The walk's filters: included folders, skip list, extension pattern, age.
#include "engine/WalkFilters.h"

#include <gtest/gtest.h>

#include "engine/Dates.h"
#include "setup/SetupModel.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::UtcTime;

TEST(FolderIsIncluded, IncludedFoldersAndTheTargetRoot) {
  setup::Setup setup;
  setup.sourceFolder = "/data/src/";
  setup.targetFolder = "/data/src/Docs/backup/";
  setup.includedFolders = {"Docs", "Pics"};
  EXPECT_TRUE(engine::FolderIsIncluded("/data/src/Docs", setup));
  EXPECT_TRUE(engine::FolderIsIncluded("/data/src/Docs/deep/", setup));
  EXPECT_TRUE(engine::FolderIsIncluded("/data/src/Pics/", setup));
  EXPECT_FALSE(engine::FolderIsIncluded("/data/src/Docs2/", setup));
  EXPECT_FALSE(engine::FolderIsIncluded("/data/src/docs/", setup));
  EXPECT_FALSE(engine::FolderIsIncluded("/data/src/Docs/backup", setup));
  setup.includedFolders.clear();
  EXPECT_FALSE(engine::FolderIsIncluded("/data/src/Docs/", setup));
}

// The walk asks each subfolder one look-up, carrying down whether its folder
// lies within an included one; it must give what the whole rule gives.
TEST(IncludedFolders, TheWalksLookUpPerFolderGivesTheWholeRule) {
  setup::Setup setup;
  setup.sourceFolder = "/data/src/";
  setup.targetFolder = "/data/src/Docs/backup/";
  setup.includedFolders = {"Docs", "Pics/2020//", "Music"};
  const engine::IncludedFolders included(setup);
  struct Case {
    std::vector<std::string> names;  // the folders from the source down
    bool within;
  };
  const std::vector<Case> cases = {
      {{"Docs"}, true},
      {{"Docs", "deep", "deeper"}, true},
      {{"Docs", "backup"}, true},  // within, but the target root is not visited
      {{"Docs2"}, false},
      {{"docs"}, false},
      {{"Pics"}, false},
      {{"Pics", "2020"}, true},
      {{"Pics", "2020", "May"}, true},
      {{"Pics", "2021"}, false},
      {{"Other", "Music"}, false},
  };
  for (const Case& c : cases) {
    std::string path = setup.sourceFolder;
    bool within = included.Within(path);
    for (const std::string& name : c.names) {
      path += name + "/";
      within = included.SubfolderWithin(path, within);
      EXPECT_EQ(within, included.Within(path)) << path;
    }
    EXPECT_EQ(within, c.within) << path;
    EXPECT_EQ(included.Includes(path), c.within && !included.IsTargetRoot(path)) << path;
  }
  EXPECT_TRUE(included.IsTargetRoot("/data/src/Docs/backup/"));
  EXPECT_FALSE(included.Includes("/data/src/Docs/backup"));
}

TEST(PathIsExcluded, FragmentsMatchAnywhereBelowTheSourceIgnoringCase) {
  const auto fragments =
      engine::FoldSkipFragments(setup::SplitExcludedFilepaths("temp, ÉTÉ ,,  "), "/");
  EXPECT_TRUE(engine::PathIsExcluded("/Data/Temporary/a.txt", fragments));
  EXPECT_TRUE(engine::PathIsExcluded("/Data/Temp/", fragments));
  EXPECT_TRUE(engine::PathIsExcluded("/Photos/été/x.jpg", fragments));
  // The empty fragments between the commas match nothing.
  EXPECT_FALSE(engine::PathIsExcluded("/Data/Work/a.txt", fragments));
  EXPECT_FALSE(
      engine::PathIsExcluded("/Data/Work/a.txt", engine::FoldSkipFragments({"", " "}, "/")));
}

// Every path of a run begins with the source folder: a match within that shared
// part would skip everything, so only a match that reaches below it counts.
TEST(PathIsExcluded, AMatchWithinTheSourceFoldersOwnPathDoesNotCount) {
  const struct {
    const char* source;
    const char* fragment;
    const char* path;
    bool excluded;
  } cases[] = {
      {"/tmp/work/", "tmp", "/tmp/work/a.txt", false},
      {"/tmp/work/", "tmp", "/tmp/work/tmp/a.txt", true},
      {"/home/anna/", "anna", "/home/anna/Letters/b.doc", false},
      {"/home/anna/", "ANNA", "/home/anna/anna.txt", true},
      {"/home/x/docs/", "docs/old", "/home/x/docs/old/a.txt", true},  // reaches below the source
      {"/home/x/docs/", "docs/", "/home/x/docs/new/a.txt", false},
      {"/home/x/docs/", "s/n", "/home/x/docs/new/a.txt", true},
      {"/Été/", "été/", "/Été/a.txt", false},
      {"/Été/", "été/a", "/Été/a.txt", true},
  };
  for (const auto& c : cases) {
    const auto skip = engine::FoldSkipFragments({c.fragment}, c.source);
    EXPECT_EQ(engine::PathIsExcluded(c.path, skip), c.excluded) << c.fragment << " " << c.path;
  }
}

TEST(ExtensionMatches, Table) {
  struct Case {
    const char* path;
    const char* pattern;
    bool noExtensionPasses;
    bool matches;
  } cases[] = {
      {"/d/a.DOC", "do?", false, true},       {"/d/b.dot", "do?", false, true},
      {"/d/c.docx", "do?", false, false},     {"/d/doc", "do?", false, false},
      {"/d/doc", "do?", true, true},          {"/d/x.tar.gz", "g*", false, true},
      {"/d.old/readme", "old", false, false}, {"/d/anything", "", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::ExtensionMatches(c.path, c.pattern, c.noExtensionPasses), c.matches)
        << c.path << " " << c.pattern;
  }
}

TEST(ModifiedSinceChosenDate, AgeInLocalCalendarDays) {
  const long today = engine::dates::DateToJDN(2024, 5, 15);
  const timespec threeDaysAgo = UtcTime(2024, 5, 12, 12, 0, 0);
  EXPECT_TRUE(engine::ModifiedSinceChosenDate(threeDaysAgo, 0, -1, today, 0));
  EXPECT_FALSE(engine::ModifiedSinceChosenDate(threeDaysAgo, 1, 2, today, 0));
  EXPECT_TRUE(engine::ModifiedSinceChosenDate(threeDaysAgo, 2, 6, today, 0));
  EXPECT_TRUE(engine::ModifiedSinceChosenDate(UtcTime(2024, 6, 1, 0, 0, 0), 1, 2, today, 0));
  // 12 May 23:30 UTC is already 13 May one hour east: two days old, not three.
  const timespec lateEvening = UtcTime(2024, 5, 12, 23, 30, 0);
  EXPECT_FALSE(engine::ModifiedSinceChosenDate(lateEvening, 1, 2, today, 0));
  EXPECT_TRUE(engine::ModifiedSinceChosenDate(lateEvening, 1, 2, today, -3600));
}

}  // namespace
