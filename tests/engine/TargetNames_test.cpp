// SPDX-License-Identifier: GPL-3.0-or-later
// The names a target folder held: found in their own case, found in another
// case through the same folding as the rest of the program, and nothing else.
#include "engine/TargetNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

platform::FolderListing Listing() {
  platform::FolderListing listing;
  listing.files = {{"b.txt"}, {"Case.txt"}, {"\xc3\x89t\xc3\xa9.doc"}};  // "Été.doc"
  listing.folders = {{"Docs"}};
  listing.others = {"link", ".a.txt.qm-partial-abc123"};
  return listing;
}

TEST(TargetNames, FindsEveryKindOfEntryInItsOwnCaseOnly) {
  engine::TargetNames names;
  EXPECT_TRUE(names.Empty());
  names.Assign(Listing());
  EXPECT_FALSE(names.Empty());
  for (const char* held : {"b.txt", "Case.txt", "Docs", "link", ".a.txt.qm-partial-abc123"})
    EXPECT_TRUE(names.Contains(held)) << held;
  for (const char* missing : {"case.txt", "a.txt", "", "Docs/", "b.tx"})
    EXPECT_FALSE(names.Contains(missing)) << missing;
  names.Clear();
  EXPECT_TRUE(names.Empty());
  EXPECT_FALSE(names.Contains("b.txt"));
}

// A file comes with the status its listing read; the rest only with their kind.
TEST(TargetNames, TellsWhatIsHeldAtANameAndAFilesStatus) {
  platform::FolderListing listing = Listing();
  listing.files[1].size = 42;
  engine::TargetNames names;
  names.Assign(std::move(listing));
  using Held = engine::TargetNames::Held;
  const std::pair<const char*, Held> cases[] = {
      {"b.txt", Held::File}, {"Case.txt", Held::File},    {"Docs", Held::Folder},
      {"link", Held::Other}, {"case.txt", Held::Nothing}, {"", Held::Nothing},
  };
  for (auto [name, held] : cases) {
    const engine::TargetNames::Entry entry = names.At(name);
    EXPECT_EQ(entry.held, held) << name;
    EXPECT_EQ(entry.file != nullptr, held == Held::File) << name;
    if (entry.file != nullptr) {
      EXPECT_EQ(entry.file->name, name);
    }
  }
  EXPECT_EQ(names.At("Case.txt").file->size, 42);
}

// A folder of many names fills the table's neighbouring slots: each name is
// still found, and none that differs by a byte.
TEST(TargetNames, ManyNamesAreEachFoundAndNoOther) {
  platform::FolderListing listing;
  for (int i = 0; i < 3000; ++i) listing.files.push_back({"f" + std::to_string(i) + ".dat"});
  engine::TargetNames names;
  names.Assign(std::move(listing));
  for (int i = 0; i < 3000; ++i) {
    ASSERT_TRUE(names.Contains("f" + std::to_string(i) + ".dat")) << i;
    ASSERT_FALSE(names.Contains("f" + std::to_string(i) + ".dat ")) << i;
    ASSERT_FALSE(names.Contains("g" + std::to_string(i) + ".dat")) << i;
  }
}

TEST(TargetNames, AnotherCaseIsFoundThroughTheFolding) {
  engine::TargetNames names;
  names.Assign(Listing());
  const std::pair<const char*, const char*> cases[] = {
      {"case.txt", "Case.txt"},
      {"CASE.TXT", "Case.txt"},
      {"\xc3\xa9t\xc3\xa9.doc", "\xc3\x89t\xc3\xa9.doc"},  // "été.doc"
      {"docs", "Docs"},
      {"B.TXT", "b.txt"},
      {"c.txt", ""},
  };
  for (auto [asked, found] : cases) EXPECT_EQ(names.OtherCase(asked), found) << asked;
}

}  // namespace
