// SPDX-License-Identifier: GPL-3.0-or-later
// Folder listings come in the program's name order, whatever order the names
// were made in: by the case-folded name, then by bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/Text.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;

std::vector<std::string> FileNames(const platform::FolderListing& listing) {
  std::vector<std::string> names;
  for (const platform::FileEntry& file : listing.files) names.push_back(file.name);
  return names;
}

std::vector<std::string> FolderNames(const platform::FolderListing& listing) {
  std::vector<std::string> names;
  for (const platform::FolderEntry& folder : listing.folders) names.push_back(folder.name);
  return names;
}

TEST(ListingOrder, NamesComeFoldedThenByBytesWhateverOrderTheyWereMadeIn) {
  // Made in scrambled order; "B.txt" and "b.txt" differ only in case, "\xE9" is
  // not valid UTF-8, "\xC3\x89" is É and folds to é.
  const std::vector<std::string> made = {
      "f112",  "\xC3\x89t\xC3\xA9.txt", "b.txt", "f091",  "a\xE9.txt",
      "B.txt", "\xC3\xA9t\xC3\xA9.txt", "f105",  "A.txt", "c.txt"};
  TestTree tree;
  for (const std::string& name : made) tree.File("src/" + name, "x");
  for (const char* name : {"Zeta", "alpha", "Beta", "beta"})
    tree.Folder(std::string("src/") + name);

  platform::PosixFileSystem fs{&text::LowerCaseAccented};
  for (const auto detail : {platform::ListDetail::NamesOnly, platform::ListDetail::Full}) {
    platform::FolderListing listing;
    platform::FsError error;
    ASSERT_TRUE(fs.ListFolder(tree.Path("src"), detail, listing, error)) << error.description;
    EXPECT_EQ(
        FileNames(listing),
        (std::vector<std::string>{"A.txt", "a\xE9.txt", "B.txt", "b.txt", "c.txt", "f091", "f105",
                                  "f112", "\xC3\x89t\xC3\xA9.txt", "\xC3\xA9t\xC3\xA9.txt"}));
    EXPECT_EQ(FolderNames(listing), (std::vector<std::string>{"alpha", "Beta", "beta", "Zeta"}));
  }
}

TEST(ListingOrder, WithoutAKeyNamesComeByTheirBytes) {
  TestTree tree;
  for (const char* name : {"b", "C", "a"}) tree.File(std::string("src/") + name, "x");
  platform::PosixFileSystem fs;
  platform::FolderListing listing;
  platform::FsError error;
  ASSERT_TRUE(fs.ListFolder(tree.Path("src"), platform::ListDetail::NamesOnly, listing, error));
  EXPECT_EQ(FileNames(listing), (std::vector<std::string>{"C", "a", "b"}));
}

}  // namespace
