// SPDX-License-Identifier: GPL-3.0-or-later
// The setup file's lines as bytes, what reading them back gives, each way a
// reading ends early, and a save that fails without harming the file it replaces.
#include "setup/SetupFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "setup/Texts.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;

// A check box field as its stored number.
constexpr setup::CheckBox B(int stored) {
  return static_cast<setup::CheckBox>(stored);
}

constexpr const char* kEmptySetupBytes =
    "\r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n\r\n";

class SetupFileTest : public testing::Test {
 protected:
  // Writes the setup to a file of the tree and returns the file's bytes.
  std::string Written(const setup::Setup& setup) {
    platform::FsError error;
    EXPECT_TRUE(setup::WriteSetupFile(fs, path, setup, error)) << error.description;
    return tree.Read("setup.qmb");
  }
  int ReadBack(const std::string& bytes, setup::Setup& setup) {
    tree.File("setup.qmb", bytes);
    return setup::ReadSetupFile(fs, path, setup);
  }

  TestTree tree;
  platform::PosixFileSystem fs;
  std::string path = tree.Path("setup.qmb");
};

TEST_F(SetupFileTest, WritesTheLinesAndReadsThemBack) {
  const std::string source = tree.Folder("a, b") + "/";  // a comma in a path
  tree.Folder("a, b/Docs");
  tree.Folder("a, b/Mail");
  setup::Setup full;
  full.sourceFolder = source;
  full.targetFolder = tree.Path("backup, old/");
  full.includedFolders = {"Docs", "Mail"};
  full.includeSubfolders = setup::CheckBox::Ticked;
  full.excludeFilesInSourceFolder = setup::CheckBox::Ticked;
  full.fileExtension = "jp?g";
  full.excludedFilepaths = "tmp, cache";
  full.modifiedSince = 4;
  full.pauseAfterFirstCopy = setup::CheckBox::Ticked;
  full.suppressDetailedReports = setup::CheckBox::Ticked;
  full.saveSetupOnQuit = setup::CheckBox::Ticked;

  const struct {
    const char* name;
    setup::Setup setup;
    std::string bytes;
  } cases[] = {
      {"empty", setup::Setup{}, kEmptySetupBytes},
      {"full", full,
       source + "\r\n" + full.targetFolder + "\r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 4 \r\n 1 \r\n" +
           "tmp, cache\r\n 2 \r\nDocs\r\nMail\r\njp?g\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.setup), c.bytes);
    setup::Setup read;
    EXPECT_EQ(setup::ReadSetupFile(fs, path, read), 0);
    EXPECT_EQ(read, c.setup);
  }
}

TEST_F(SetupFileTest, ReadsLinesEndedByLineFeedAloneAndALastLineWithoutABreak) {
  setup::Setup read;
  EXPECT_EQ(ReadBack("/src/\n/dst/\n 1 \n0\n 0 \n 0 \n 2 \n 0 \nold\n 0 \ntxt", read), 0);
  EXPECT_EQ(read.sourceFolder, "/src/");
  EXPECT_EQ(read.targetFolder, "/dst/");
  EXPECT_EQ(read.suppressDetailedReports, setup::CheckBox::Ticked);
  EXPECT_EQ(read.modifiedSince, 2);
  EXPECT_EQ(read.excludedFilepaths, "old");
  EXPECT_EQ(read.fileExtension, "txt");
}

// Each failure ends the reading at its line: the fields before it are kept,
// the ones after it keep their defaults.
TEST_F(SetupFileTest, EachReadingFailureStopsAtItsLine) {
  const std::string head = "/src/\r\n/dst/\r\n";
  const struct {
    const char* name;
    std::string bytes;
    int result;
    setup::Setup expected;
  } cases[] = {
      {"ends after the target", head, setup::kErrorInputPastEnd,
       setup::Setup{"/src/", "/dst/", {}, B(0), B(0), "", "", 0, B(0), B(0), B(0)}},
      {"check box grey", head + " 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n\r\n", 0,
       setup::Setup{"/src/", "/dst/", {}, B(0), B(0), "", "", 0, B(0), B(2), B(0)}},
      {"check box 5", head + " 1 \r\n 5 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n\r\n",
       setup::kErrorInvalidPropertyValue,
       setup::Setup{"/src/", "/dst/", {}, B(0), B(0), "", "", 0, B(0), B(1), B(0)}},
      {"list index 5", head + " 0 \r\n 0 \r\n 0 \r\n 1 \r\n 5 \r\n 1 \r\n\r\n 0 \r\n\r\n",
       setup::kErrorInvalidPropertyValue,
       setup::Setup{"/src/", "/dst/", {}, B(1), B(0), "", "", 0, B(0), B(0), B(0)}},
      {"list index -1 (no entry chosen)",
       head + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n\r\n 0 \r\n\r\n",
       setup::kErrorInvalidPropertyValue,
       setup::Setup{"/src/", "/dst/", {}, B(0), B(0), "", "", 0, B(0), B(0), B(0)}},
      {"list index -2", head + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n-2 \r\n 0 \r\n\r\n 0 \r\n\r\n",
       setup::kErrorInvalidPropertyValue,
       setup::Setup{"/src/", "/dst/", {}, B(0), B(0), "", "", 0, B(0), B(0), B(0)}},
      {"negative folder count",
       head + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nx\r\n-3 \r\nmp3\r\n", 0,
       setup::Setup{"/src/", "/dst/", {}, B(0), B(0), "mp3", "x", 0, B(0), B(0), B(0)}},
      {"no number", head + " 0 \r\n yes \r\n", setup::kErrorTypeMismatch,
       setup::Setup{"/src/", "/dst/", {}, B(0), B(0), "", "", 0, B(0), B(0), B(0)}},
      {"count beyond 16 bits", head + " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 40000 \r\n",
       setup::kErrorOverflow,
       setup::Setup{"/src/", "/dst/", {}, B(0), B(0), "", "", 0, B(0), B(0), B(0)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setup::Setup read;
    EXPECT_EQ(ReadBack(c.bytes, read), c.result);
    EXPECT_EQ(read, c.expected);
  }
}

TEST_F(SetupFileTest, AFileThatCannotBeOpenedGivesItsErrorAndChangesNothing) {
  setup::Setup read;
  read.fileExtension = "kept";
  EXPECT_EQ(setup::ReadSetupFile(fs, tree.Path("missing.qmb"), read), platform::kErrorPathNotFound);
  EXPECT_EQ(read.fileExtension, "kept");
}

// One trailing separator is what a shell's completion adds; anything else that
// is not a plain name of an existing subfolder is left out and said why.
TEST_F(SetupFileTest, KeepsOnlyIncludedNamesOfExistingSubfoldersOfTheSource) {
  const std::string source = tree.Folder("src") + "/";
  tree.Folder("src/Docs");
  tree.Folder("src/Docs/Deep");
  tree.Folder("src/Mail");
  tree.Folder("outside");
  const std::string names[] = {"Docs",       "Gone", "..",    ".",  "",      "Docs/Deep",
                               "../outside", "Docs", "Mail/", "..", "/etc/", "Docs//"};
  std::string bytes =
      source + "\r\n/dst/\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 12 \r\n";
  for (const std::string& name : names) bytes += name + "\r\n";
  tree.File("setup.qmb", bytes + "txt\r\n");
  setup::Setup read;
  std::vector<setup::DroppedName> dropped;
  EXPECT_EQ(setup::ReadSetupFile(fs, path, read, &dropped), 0);
  EXPECT_EQ(read.includedFolders, (std::vector<std::string>{"Docs", "Docs", "Mail"}));
  EXPECT_EQ(read.fileExtension, "txt");
  const std::vector<setup::DroppedName> expected = {
      {"Gone", setup::kNameIsNoSubfolder},       {"..", setup::kNameIsPointOrPoints},
      {".", setup::kNameIsPointOrPoints},        {"", setup::kNameIsEmpty},
      {"Docs/Deep", setup::kNameHoldsSeparator}, {"../outside", setup::kNameHoldsSeparator},
      {"..", setup::kNameIsPointOrPoints},       {"/etc", setup::kNameIsAbsolute},
      {"Docs/", setup::kNameHoldsSeparator},
  };
  EXPECT_EQ(dropped, expected);
}

TEST_F(SetupFileTest, ACountBeyondTheNamesReadsTheExtensionAsANameAndEndsEarly) {
  const std::string source = tree.Folder("src") + "/";
  tree.Folder("src/A");
  tree.Folder("src/B");
  setup::Setup read;
  EXPECT_EQ(ReadBack(source + "\r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 3 \r\n"
                              "A\r\nB\r\ntxt\r\n",
                     read),
            setup::kErrorInputPastEnd);
  EXPECT_EQ(read.includedFolders, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(read.fileExtension, "");
}

TEST_F(SetupFileTest, AFailedSaveLeavesThePreviousFileAsItWas) {
  const std::string previous = "the previous setup\r\n";
  setup::Setup setup;
  setup.sourceFolder = "/new/";
  const struct {
    const char* name;
    platform::FsOperation operation;
    int systemError;
  } faults[] = {
      {"disk full while writing", platform::FsOperation::WriteTextFile, ENOSPC},
      {"input/output error while replacing", platform::FsOperation::RenameFile, EIO},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.name);
    tree.File("setup.qmb", previous);
    platform::FaultyFileSystem faulty(fs);
    faulty.Fail(f.operation, f.systemError);
    platform::FsError error;
    EXPECT_FALSE(setup::WriteSetupFile(faulty, path, setup, error));
    EXPECT_EQ(tree.Read("setup.qmb"), previous);
    platform::FolderListing listing;
    ASSERT_TRUE(fs.ListFolder(tree.Path(), platform::ListDetail::Entries, listing, error));
    EXPECT_EQ(listing.files.size(), 1u);  // nothing left beside it
  }
}

// Replacing the file must not undo what its owner set on it: a read-only file
// is not written over, and a private one stays private.
TEST_F(SetupFileTest, ASaveKeepsTheReplacedFilesPermissions) {
  const struct {
    mode_t mode;
    bool saved;
  } cases[] = {{0444, false}, {0600, true}, {0644, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    tree.File("setup.qmb", "previous");
    tree.SetMode("setup.qmb", c.mode);
    platform::FsError error;
    EXPECT_EQ(setup::WriteSetupFile(fs, path, setup::Setup{}, error), c.saved);
    EXPECT_EQ(tree.Read("setup.qmb"), c.saved ? kEmptySetupBytes : "previous");
    platform::FileStatus status;
    ASSERT_TRUE(fs.Stat(path, status, error));
    EXPECT_EQ(status.mode & 07777, c.mode);
    tree.SetMode("setup.qmb", 0644);
  }
}

TEST_F(SetupFileTest, ASetupWhoseTextHoldsALineBreakIsNotWritten) {
  tree.File("setup.qmb", "previous");
  setup::Setup setup;
  setup.sourceFolder = tree.Folder("two\nlines") + "/";
  platform::FsError error;
  EXPECT_FALSE(setup::WriteSetupFile(fs, path, setup, error));
  EXPECT_EQ(tree.Read("setup.qmb"), "previous");
}

TEST_F(SetupFileTest, ASaveIntoAFolderThatCannotBeWrittenFailsUnprivileged) {
  tree.Folder("locked");
  tree.File("locked/setup.qmb", "previous");
  tree.SetMode("locked", 0555);
  const std::string locked = tree.Path("locked/setup.qmb");
  const std::string outcome = testing_support::RunAsUnprivileged([&] {
    platform::PosixFileSystem own;
    platform::FsError error;
    const bool saved = setup::WriteSetupFile(own, locked, setup::Setup{}, error);
    return std::string(saved ? "saved" : "refused");
  });
  tree.SetMode("locked", 0755);
  EXPECT_EQ(outcome, "refused");
  EXPECT_EQ(tree.Read("locked/setup.qmb"), "previous");
}

// Someone who can write beside the setup file plants a link where the writer
// puts its temporary file: the writer never writes through it.
TEST_F(SetupFileTest, ALinkPlantedAtTheTemporaryNameCannotRedirectTheSave) {
  tree.File("setup.qmb", "previous");
  tree.File("victim.txt", "someone else's file");
  const std::string victim = tree.Path("victim.txt");
  // The name the old writer always used, and the one this writer is about to use.
  tree.Symlink(".setup.qmb.saving", victim);
  platform::FaultyFileSystem faulty(fs);
  std::vector<std::string> planted;
  faulty.BeforeWriteTextFile([&](const std::string& temporary) {
    if (!planted.empty()) return;
    planted.push_back(temporary);
    ASSERT_EQ(symlink(victim.c_str(), temporary.c_str()), 0);
  });
  platform::FsError error;
  ASSERT_TRUE(setup::WriteSetupFile(faulty, path, setup::Setup{}, error)) << error.description;
  EXPECT_EQ(tree.Read("setup.qmb"), kEmptySetupBytes);
  EXPECT_EQ(tree.Read("victim.txt"), "someone else's file");
  ASSERT_EQ(planted.size(), 1u);
  EXPECT_TRUE(planted[0].starts_with(tree.Path(".setup.qmb.qm-saving-"))) << planted[0];
  EXPECT_EQ(faulty.Calls(platform::FsOperation::WriteTextFile), 2);  // a second name was taken
}

// A setup is a few kilobytes; a huge file (a 3 GB one aborted every start) is
// refused with the reading failure before anything is read.
TEST_F(SetupFileTest, AFileLargerThanAnySetupIsRefusedUnread) {
  tree.SparseFile("setup.qmb", 3LL * 1024 * 1024 * 1024);
  setup::Setup read;
  read.sourceFolder = "/kept/";
  EXPECT_EQ(setup::ReadSetupFile(fs, path, read), setup::kErrorFileTooLarge);
  EXPECT_EQ(read.sourceFolder, "/kept/");
  tree.SparseFile("setup.qmb", static_cast<std::int64_t>(setup::kMaxSetupFileBytes) + 1);
  EXPECT_EQ(setup::ReadSetupFile(fs, path, read), setup::kErrorFileTooLarge);
}

}  // namespace
