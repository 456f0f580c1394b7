// SPDX-License-Identifier: GPL-3.0-or-later
// The copies of one file a target folder holds, found on real trees made as a
// back-up leaves them, and the name a restored copy gets.
#include "engine/FileVersions.h"

#include <gtest/gtest.h>

#include "common/text/Text.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/TestTree.h"

namespace engine {
namespace {

using testing_support::TestTree;
using testing_support::UtcTime;

TEST(FileVersionsTest, CurrentCopyThenKeptCopiesNewestFirst) {
  TestTree tree;
  const timespec copied = UtcTime(2026, 12, 19, 3, 0, 0);
  tree.File("target/Docs/a.txt", "now", copied);
  tree.File("target/.quillmere-versions/2026-12-17T02-00-00/Docs/a.txt", "oldest");
  tree.File("target/.quillmere-versions/2026-12-19T02-00-00/Docs/a.txt", "newest!");
  tree.File("target/.quillmere-versions/2026-12-18T02-00-00/Docs/a.txt", "middle");
  // Passed over: a run without the file, a folder in the file's place, and a
  // folder whose name is not a run's.
  tree.File("target/.quillmere-versions/2026-12-16T02-00-00/Docs/b.txt", "other");
  tree.Folder("target/.quillmere-versions/2026-12-15T02-00-00/Docs/a.txt");
  tree.File("target/.quillmere-versions/notes/Docs/a.txt", "stray");
  platform::PosixFileSystem fs{&text::LowerCaseAccented};

  const FileCopies copies = ListFileCopies(fs, tree.Path("target/"), "Docs/a.txt");

  ASSERT_TRUE(copies.current.has_value());
  EXPECT_EQ(copies.current->path, tree.Path("target/Docs/a.txt"));
  EXPECT_EQ(copies.current->size, 3);
  EXPECT_EQ(copies.current->modified.tv_sec, copied.tv_sec);
  ASSERT_EQ(copies.versions.size(), 3u);
  EXPECT_EQ(copies.versions[0].run, "2026-12-19T02-00-00");
  EXPECT_EQ(copies.versions[0].size, 7);
  EXPECT_EQ(copies.versions[0].path,
            tree.Path("target/.quillmere-versions/2026-12-19T02-00-00/Docs/a.txt"));
  EXPECT_EQ(copies.versions[1].run, "2026-12-18T02-00-00");
  EXPECT_EQ(copies.versions[2].run, "2026-12-17T02-00-00");
  EXPECT_EQ(copies.versions[2].size, 6);
}

TEST(FileVersionsTest, NoCopiesWithoutTheFileOrTheVersionsFolder) {
  TestTree tree;
  tree.Folder("target");
  platform::PosixFileSystem fs{&text::LowerCaseAccented};
  const FileCopies copies = ListFileCopies(fs, tree.Path("target/"), "a.txt");
  EXPECT_FALSE(copies.current.has_value());
  EXPECT_TRUE(copies.versions.empty());
}

TEST(FileVersionsTest, RunFolderNames) {
  struct Case {
    const char* name;
    bool run;
  };
  const Case cases[] = {
      {"2026-12-19T02-00-00", true},   {"2026-12-19T02-00-0", false},
      {"2026-12-19 02-00-00", false},  {"2026-12-19T02:00:00", false},
      {"2026-12-19T02-00-00x", false}, {"abcd-ef-ghTij-kl-mn", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRunFolderName(c.name), c.run) << c.name;
}

TEST(FileVersionsTest, RestoredNameGoesBeforeTheExtension) {
  struct Case {
    const char* name;
    const char* restored;
  };
  const Case cases[] = {
      {"report.txt", "report (restored 2026-12-19 02-00).txt"},
      {"archive.tar.gz", "archive.tar (restored 2026-12-19 02-00).gz"},
      {"Makefile", "Makefile (restored 2026-12-19 02-00)"},
      {".bashrc", ".bashrc (restored 2026-12-19 02-00)"},
      {".config.ini", ".config (restored 2026-12-19 02-00).ini"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RestoredName(c.name, "2026-12-19 02-00"), c.restored) << c.name;
}

TEST(FileVersionsTest, TheTimeInTheNameIsTheRunsForAKeptCopy) {
  FileCopy kept;
  kept.run = "2026-12-19T02-00-00";
  kept.modified = UtcTime(2020, 1, 1, 0, 0, 0);
  EXPECT_EQ(CopyTimeForName(kept), "2026-12-19 02-00");
}

}  // namespace
}  // namespace engine
