// SPDX-License-Identifier: GPL-3.0-or-later
// The line-at-a-time file of reports and logs: each line is in the file as soon
// as it is written, a new-only file never replaces or follows anything, and a
// failed write says why.
#include "platform/LineFile.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestTree.h"

namespace {

using platform::LineFile;
using testing_support::TestTree;

TEST(LineFile, EachLineIsInTheFileOnceWritten) {
  TestTree tree;
  const std::string path = tree.File("old.log", "older content that goes\n");
  LineFile file;
  platform::FsError error;
  ASSERT_TRUE(file.Create(path, LineFile::Mode::Replace, error)) << error.description;
  EXPECT_EQ(tree.Read("old.log"), "");
  ASSERT_TRUE(file.WriteLine("first", error));
  EXPECT_EQ(tree.Read("old.log"), "first\n");
  ASSERT_TRUE(file.WriteLine("", error));
  ASSERT_TRUE(file.WriteLine("third \xff", error));
  EXPECT_EQ(tree.Read("old.log"), "first\n\nthird \xff\n");
}

TEST(LineFile, NewOnlyRefusesAnExistingNameAndALink) {
  TestTree tree;
  tree.File("taken.log", "kept");
  tree.Symlink("link.log", "nowhere.log");
  LineFile file;
  platform::FsError error;
  for (const char* name : {"taken.log", "link.log"}) {
    EXPECT_FALSE(file.Create(tree.Path(name), LineFile::Mode::NewOnly, error)) << name;
    EXPECT_EQ(error.number, platform::kErrorFileExists) << name;
  }
  EXPECT_EQ(tree.Read("taken.log"), "kept");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_TRUE(file.Create(tree.Path("fresh.log"), LineFile::Mode::NewOnly, error));
}

TEST(LineFile, AFullDiskFailsTheLineWithItsError) {
  LineFile file;
  platform::FsError error;
  ASSERT_TRUE(file.Create("/dev/full", LineFile::Mode::Replace, error)) << error.description;
  EXPECT_FALSE(file.WriteLine("lost", error));
  EXPECT_EQ(error.number, platform::kErrorDiskFull);
  file.Close();
  EXPECT_FALSE(file.WriteLine("closed", error));
}

}  // namespace
