// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a path and its shortened form.
#include <gtest/gtest.h>

#include <string>

#include "common/text/Text.h"

namespace {

using namespace text;

TEST(PathParts, ExtensionNameAndFolder) {
  struct Case {
    const char* path;
    const char* extension;
    const char* name;
    const char* folder;
  };
  const Case cases[] = {
      {"/home/ann/Report.DOC", "DOC", "Report.DOC", "/home/ann/"},
      {"/home/My.Folder/Readme", "", "Readme", "/home/My.Folder/"},
      {"/home/ann/archive.tar.gz", "gz", "archive.tar.gz", "/home/ann/"},
      {"/home/ann/.profile", "profile", ".profile", "/home/ann/"},
      {"/home/ann/file.", "", "file.", "/home/ann/"},
      {"/home/ann/", "", "", "/home/ann/"},
      {"Report.txt", "txt", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFileExtension(c.path, false), c.extension) << c.path;
    EXPECT_EQ(GetFileNamePart(c.path, false), c.name) << c.path;
    EXPECT_EQ(GetFolderPart(c.path, false), c.folder) << c.path;
  }
}

TEST(PathParts, LowerCaseAndNormalisedForms) {
  EXPECT_EQ(GetFileExtension("/Été/Photo.JPÉG", true), "jpég");
  EXPECT_EQ(GetFileNamePart("/Été/Photo.JPG", true), "photo.jpg");
  EXPECT_EQ(GetFolderPart("/Été/Photo.JPG", true), "/été/");
  EXPECT_EQ(GetFolderPart("/Été/Photo.JPG", false), "/Été/");
}

TEST(ShortenPath, KeepsFirstThreeAndLastCharacters) {
  const std::string path = "/abcdefghijklmnopqrstuvwxyz/0123456789/ABCDEFGHIJK";  // 50 characters
  ASSERT_EQ(Len(path), 50);
  bool shortened = false;
  EXPECT_EQ(ShortenPath(path, 20, shortened), "/ab...89/ABCDEFGHIJK");
  EXPECT_TRUE(shortened);

  for (const long limit : {9L, 50L, 60L}) {
    bool untouched = false;
    EXPECT_EQ(ShortenPath(path, limit, untouched), path) << limit;
    EXPECT_FALSE(untouched) << limit;
  }
  bool kept = true;
  EXPECT_EQ(ShortenPath("/short", 10, kept), "/short");
  EXPECT_TRUE(kept);  // left as it was
}

TEST(ShortenPath, NeverCutsInsideACharacter) {
  std::string path = "/é";
  for (int i = 0; i < 30; ++i) path += "€";
  path += "/ü";
  bool shortened = false;
  const std::string result = ShortenPath(path, 12, shortened);
  EXPECT_EQ(result, "/é€...€€€€/ü");
  EXPECT_EQ(Len(result), 12);
  EXPECT_EQ(LeftSafe("€é", 1), "€");
}

}  // namespace
