// SPDX-License-Identifier: GPL-3.0-or-later
// One rule refuses a folder, whether it comes from the folder dialog or from a
// setup file: no recycle bin, a target not the source, not a folder that holds
// the source, not on a write-protected disk; the same folder by another name
// (a link, a "." component) is refused as well.
#include "setup/FolderRefusal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "common/Messages.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using Reason = setup::FolderRefusal::Reason;
using testing_support::TestTree;

class FolderRefusalTest : public testing::Test {
 protected:
  FolderRefusalTest() {
    EXPECT_GT(texts.Load(std::string(QM_SOURCE_DIR) + "/common/qmb.dat"), 0);
    tree.Folder("data/src/inner");
    tree.Folder("data/other");
  }
  setup::FolderRefusal Refusal(const std::string& source, const std::string& target) {
    setup::Setup setup;
    setup.sourceFolder = source.empty() ? "" : tree.Path(source);
    setup.targetFolder = target.empty() ? "" : tree.Path(target);
    return setup::RefusedFolder(faulty, texts, setup);
  }

  TestTree tree;
  common::MessageCatalogue texts;
  platform::PosixFileSystem posix;
  platform::FaultyFileSystem faulty{posix};
};

TEST_F(FolderRefusalTest, ATargetThatIsOrHoldsTheSourceIsRefused) {
  tree.Symlink("data/alias", tree.Path("data/src"));
  const struct {
    const char* source;
    const char* target;
    Reason reason;
  } cases[] = {
      {"data/src/", "data/src/", Reason::TargetIsSource},
      {"data/src/", "data/alias/", Reason::TargetIsSource},  // the same folder by another name
      {"data/src/", "data/", Reason::TargetHoldsSource},     // a target above its source
      {"data/src/inner/", "data/src/", Reason::TargetHoldsSource},
      {"data/src/./inner/", "data/src/", Reason::TargetHoldsSource},
      {"data/alias/inner/", "data/src/", Reason::TargetHoldsSource},
      {"data/src/", "data/src/inner/", Reason::None},  // a target inside the source stays allowed
      {"data/src/", "data/other/", Reason::None},
      {"", "data/", Reason::None},
      {"data/src/", "", Reason::None},
      {"data/src/", "data/missing/", Reason::None},  // left to the missing-folder rule
  };
  for (const auto& c : cases) {
    const setup::FolderRefusal refusal = Refusal(c.source, c.target);
    EXPECT_EQ(refusal.reason, c.reason) << c.source << " -> " << c.target;
    EXPECT_EQ(refusal.refused(), c.reason != Reason::None);
    EXPECT_EQ(refusal.folder, setup::FolderRole::Target);
  }
  const setup::FolderRefusal above = Refusal("data/src/", "data/");
  EXPECT_EQ(above.message, msg::kTargetHoldsSource);
  EXPECT_EQ(above.text, tree.Path("data/") + "\r\n\r\n" + texts.GetText(msg::kTargetHoldsSource));
  const setup::FolderRefusal same = Refusal("data/src/", "data/src/");
  EXPECT_EQ(same.message, msg::kTargetIsSource);
  EXPECT_EQ(same.text, texts.GetText(msg::kTargetIsSource));
  EXPECT_EQ(same.title, setup::kTargetButtonCaption);
  EXPECT_EQ(same.icon, platform::Icon::Exclamation);
}

// The dialog asks about one folder against the other one; a source gets the
// source's words, titled with the source button's caption.
TEST_F(FolderRefusalTest, AChoiceIsRefusedInTheWordsOfTheFolderChosen) {
  tree.Symlink("data/alias", tree.Path("data/src"));
  const struct {
    setup::FolderRole role;
    const char* chosen;
    const char* other;
    Reason reason;
    int message;
  } cases[] = {
      {setup::FolderRole::Source, "data/alias/", "data/src/", Reason::SourceIsTarget,
       msg::kSourceIsTarget},
      {setup::FolderRole::Source, "data/alias/inner/", "data/src/", Reason::SourceInsideTarget,
       msg::kSourceInsideTarget},
      {setup::FolderRole::Target, "data/alias/", "data/src/", Reason::TargetIsSource,
       msg::kTargetIsSource},
      {setup::FolderRole::Target, "data/alias/", "data/src/inner/", Reason::TargetHoldsSource,
       msg::kTargetHoldsSource},
      {setup::FolderRole::Source, "data/src/", "data/alias/inner/", Reason::None, 0},
      {setup::FolderRole::Source, "data/src/", "", Reason::None, 0},
  };
  for (const auto& c : cases) {
    const std::string chosen = tree.Path(c.chosen);
    const std::string other = *c.other == 0 ? "" : tree.Path(c.other);
    const setup::FolderRefusal refusal = setup::RefusedChoice(faulty, texts, c.role, chosen, other);
    SCOPED_TRACE(std::string(c.chosen) + " against " + c.other);
    EXPECT_EQ(refusal.reason, c.reason);
    EXPECT_EQ(refusal.message, c.message);
    if (c.reason == Reason::None) continue;
    EXPECT_EQ(refusal.folder, c.role);
    EXPECT_EQ(refusal.title, c.role == setup::FolderRole::Source ? setup::kSourceButtonCaption
                                                                 : setup::kTargetButtonCaption);
    const bool named =
        c.reason == Reason::SourceInsideTarget || c.reason == Reason::TargetHoldsSource;
    EXPECT_EQ(refusal.text,
              (named ? chosen + "\r\n\r\n" : std::string()) + texts.GetText(c.message));
  }
}

// A recycle bin is refused on either side of a setup, the source first.
TEST_F(FolderRefusalTest, ARecycleBinIsRefusedAsEitherFolder) {
  tree.Folder("data/Trash/files");
  setenv("XDG_DATA_HOME", tree.Path("data").c_str(), 1);
  const std::string bin = "data/Trash/files/";
  for (const bool binIsSource : {true, false}) {
    const setup::FolderRefusal refusal =
        binIsSource ? Refusal(bin, "data/other/") : Refusal("data/src/", bin);
    EXPECT_EQ(refusal.reason, Reason::RecycleBin);
    EXPECT_EQ(refusal.folder, binIsSource ? setup::FolderRole::Source : setup::FolderRole::Target);
    EXPECT_EQ(refusal.text, setup::kRecycleBinText);
    EXPECT_EQ(refusal.title,
              binIsSource ? setup::kSourceButtonCaption : setup::kTargetButtonCaption);
  }
  unsetenv("XDG_DATA_HOME");
}

TEST_F(FolderRefusalTest, AWriteProtectedTargetIsRefusedFirst) {
  faulty.Fail(platform::FsOperation::WriteTextFile, EROFS);
  const setup::FolderRefusal refusal = Refusal("data/src/", "data/src/");
  EXPECT_EQ(refusal.reason, Reason::WriteProtected);
  EXPECT_EQ(refusal.message, 0);
  EXPECT_EQ(refusal.text, setup::kWriteProtectedText);
  EXPECT_EQ(refusal.title, setup::kWriteProtectedTitle);
  EXPECT_EQ(refusal.icon, platform::Icon::Information);
  faulty.ClearFaults();
  EXPECT_EQ(Refusal("data/src/", "data/other/").reason, Reason::None);
  platform::FolderListing listing;
  platform::FsError error;
  ASSERT_TRUE(
      posix.ListFolder(tree.Path("data/other"), platform::ListDetail::Entries, listing, error));
  EXPECT_TRUE(listing.files.empty());  // the probe is gone again
}

}  // namespace
