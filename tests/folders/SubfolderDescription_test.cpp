// SPDX-License-Identifier: GPL-3.0-or-later
// The subfolders the selection window lists and the words that describe each,
// on real temporary trees.
#include "folders/SubfolderDescription.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "common/NumberFormat.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;

struct SubfolderDescription : ::testing::Test {
  folders::SubfolderDescription Describe(const std::string& name) {
    return folders::DescribeSubfolder(fs, events, prompts, tree.Path() + "/", name);
  }

  common::ScopedNumberFormat numbers{",", "."};
  TestTree tree;
  platform::PosixFileSystem fs;
  platform::NoEventLoop events;
  testing_support::ScriptedPrompts prompts;
};

TEST_F(SubfolderDescription, CountsAndSizesInWords) {
  tree.File("Docs/a.txt", std::int64_t{1024});
  tree.File("Docs/b", std::int64_t{512});
  tree.File("One/only.txt", std::int64_t{512});
  tree.Folder("Empty");
  tree.File("Zero/a", "");
  tree.File("Zero/b", "");
  tree.File("Nest/inner/deep/x.bin", std::int64_t{2048});
  tree.Folder("Shells/a");
  tree.Folder("Shells/b");
  tree.File("Mixed/top.txt", std::int64_t{100});
  tree.File("Mixed/sub/low.txt", std::int64_t{924});
  for (int i = 0; i < 1000; ++i) tree.File("Many/f" + std::to_string(i), "");
  // More files below than the size count looks at: the size is a lower bound.
  for (int i = 0; i < 250; ++i) tree.File("Big/sub/f" + std::to_string(i), std::int64_t{10});
  const struct {
    const char* name;
    const char* text;
    double size;
    bool empty;
  } cases[] = {
      {"Docs", "Docs {2 files and no subfolders, 1.50 Kb}", 1536, false},
      {"One", "One {1 file and no subfolders, 512 bytes}", 512, false},
      {"Empty", "Empty {no files and no subfolders}", 0, true},
      {"Zero", "Zero {2 files and no subfolders, 0 bytes}", 0, false},
      {"Nest", "Nest {no files and 1 subfolder, 2.00 Kb}", 2048, false},
      {"Shells", "Shells {no files and 2 subfolders, 0 bytes}", 0, false},
      {"Mixed", "Mixed {1 file and 1 subfolder, 1.00 Kb}", 1024, false},
      {"Many", "Many {1,000 files and no subfolders, 0 bytes}", 0, false},
      {"Big", "Big {no files and 1 subfolder, over 1.95 Kb}", 2000, false},
  };
  for (const auto& c : cases) {
    const folders::SubfolderDescription d = Describe(c.name);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.size, c.size) << c.name;
    EXPECT_EQ(d.empty, c.empty) << c.name;
    EXPECT_EQ(d.holdsNothing, c.name == std::string("Empty")) << c.name;
    EXPECT_EQ(d.sizeIsLowerBound, c.name == std::string("Big")) << c.name;
    EXPECT_FALSE(d.refused) << c.name;
  }
}

TEST_F(SubfolderDescription, ASubfolderThatCannotBeReadSaysWhy) {
  // Gone between the listing of the source and its own reading.
  const folders::SubfolderDescription gone = Describe("Gone");
  EXPECT_EQ(gone.text, "Gone {No such file or directory}");
  EXPECT_TRUE(gone.empty);
  EXPECT_FALSE(gone.refused);
  EXPECT_FALSE(gone.holdsNothing);
  EXPECT_EQ(gone.size, 0);

  tree.File("Closed/secret.txt", std::int64_t{100});
  tree.SetMode("Closed", 0);
  const std::string source = tree.Path() + "/";
  const std::string refused = testing_support::RunAsUnprivileged([&] {
    platform::PosixFileSystem own;
    const folders::SubfolderDescription d =
        folders::DescribeSubfolder(own, events, prompts, source, "Closed");
    return d.text + (d.empty ? " empty" : " not empty") + (d.refused ? ", refused" : "");
  });
  EXPECT_EQ(refused, "Closed {Permission denied} empty, refused");
}

TEST_F(SubfolderDescription, ListsSubfoldersWithoutRecycleBins) {
  tree.Folder("Data");
  tree.Folder("$RECYCLE.BIN");
  tree.Folder("old$Recycle.Bin copy");
  tree.Folder("Trash/files");  // the user's own trash, with XDG_DATA_HOME at the tree
  tree.Folder("recycled");     // a recycle bin only as the first folder below a disk's root
  tree.File("file.txt", "x");
  std::optional<std::string> saved;
  if (const char* old = std::getenv("XDG_DATA_HOME")) saved = old;
  setenv("XDG_DATA_HOME", tree.Path().c_str(), 1);
  std::vector<std::string> names;
  platform::FsError error;
  const bool listed = folders::ListSubfoldersToDescribe(fs, tree.Path(), names, error);
  saved ? setenv("XDG_DATA_HOME", saved->c_str(), 1) : unsetenv("XDG_DATA_HOME");

  EXPECT_TRUE(listed);
  EXPECT_THAT(names, ::testing::UnorderedElementsAre("Data", "recycled"));
}

TEST_F(SubfolderDescription, ASourceThatCannotBeListedGivesTheReason) {
  std::vector<std::string> names;
  platform::FsError error;
  EXPECT_FALSE(folders::ListSubfoldersToDescribe(fs, tree.Path("missing") + "/", names, error));
  EXPECT_EQ(error.description, "No such file or directory");
  EXPECT_TRUE(names.empty());
}

}  // namespace
