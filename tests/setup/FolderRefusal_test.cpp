// A setup from a file must pass the folder dialog's rules for its target: not
// the source, not a folder that holds the source, not on a write-protected disk.
#include "setup/FolderRefusal.h"

#include <gtest/gtest.h>

#include <cerrno>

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
    ::Setup setup;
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
    EXPECT_EQ(refusal.targetRefused(), c.reason != Reason::None);
  }
  const setup::FolderRefusal above = Refusal("data/src/", "data/");
  EXPECT_EQ(above.message, msg::kTargetHoldsSource);
  EXPECT_EQ(above.text, tree.Path("data/") + "\r\n\r\n" + texts.GetText(msg::kTargetHoldsSource));
  const setup::FolderRefusal same = Refusal("data/src/", "data/src/");
  EXPECT_EQ(same.message, msg::kTargetIsSource);
  EXPECT_EQ(same.text, texts.GetText(msg::kTargetIsSource));
}

TEST_F(FolderRefusalTest, AWriteProtectedTargetIsRefusedFirst) {
  faulty.Fail(platform::FsOperation::WriteTextFile, EROFS);
  const setup::FolderRefusal refusal = Refusal("data/src/", "data/src/");
  EXPECT_EQ(refusal.reason, Reason::WriteProtected);
  EXPECT_EQ(refusal.message, 0);
  EXPECT_EQ(refusal.text, setup::kWriteProtectedText);
  faulty.ClearFaults();
  EXPECT_EQ(Refusal("data/src/", "data/other/").reason, Reason::None);
  platform::FolderListing listing;
  platform::FsError error;
  ASSERT_TRUE(
      posix.ListFolder(tree.Path("data/other"), platform::ListDetail::Entries, listing, error));
  EXPECT_TRUE(listing.files.empty());  // the probe is gone again
}

}  // namespace
