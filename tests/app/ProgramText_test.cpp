// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramText.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Messages.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;

// A program laid out as an installation: prefix/bin for the program,
// prefix/share/quillmere for its data files.
class ProgramTextLoading : public testing::Test {
 protected:
  std::string Bin() { return tree.Folder("prefix/bin"); }
  // Loads with the program in prefix/bin; the text of message 1, or "" on failure.
  std::string LoadedProgramName() {
    common::MessageCatalogue texts;
    if (!app::LoadProgramText(texts, Bin(), prompts)) return "";
    return texts.GetText(msg::kProgramName);
  }

  TestTree tree;
  testing_support::ScriptedPrompts prompts;
};

TEST_F(ProgramTextLoading, FindsTheFileBesideTheProgramFirstThenInTheShareFolder) {
  tree.File("prefix/share/quillmere/qmb.dat", "1 Installed\n");
  EXPECT_EQ(LoadedProgramName(), "Installed");
  tree.File("prefix/bin/qmb.dat", "1 Portable\n");
  EXPECT_EQ(LoadedProgramName(), "Portable");
}

TEST_F(ProgramTextLoading, MissingFileIsReportedAsCriticalWithEveryPlaceLookedAt) {
  tree.Folder("prefix/bin/qmb.dat");  // a folder of that name is no program text file
  prompts.Ok();
  EXPECT_EQ(LoadedProgramName(), "");

  const testing_support::AskedPrompt& shown = prompts.Last();
  EXPECT_EQ(shown.text, "Cannot open file containing program text.\r\n" +
                            tree.Path("prefix/bin/qmb.dat") + "\r\n" +
                            tree.Path("prefix/share/quillmere/qmb.dat"));
  EXPECT_EQ(shown.title, "");
  EXPECT_EQ(shown.icon, platform::Icon::Critical);
  EXPECT_EQ(shown.buttons, platform::Buttons::Ok);
}

TEST_F(ProgramTextLoading, ABrokenFileBesideTheProgramIsReportedNotPassedOver) {
  tree.File("prefix/bin/qmb.dat", "1 Portable\n1 Again\n");
  tree.File("prefix/share/quillmere/qmb.dat", "1 Installed\n");
  prompts.Ok();
  EXPECT_EQ(LoadedProgramName(), "");
  EXPECT_EQ(prompts.Last().text, "Duplicate in program text at line 2.");
}

TEST_F(ProgramTextLoading, TheShippedFileLoadsWithoutAWord) {
  common::MessageCatalogue texts;
  EXPECT_TRUE(app::LoadProgramText(texts, std::string(QM_SOURCE_DIR) + "/common", prompts));
  EXPECT_FALSE(texts.GetText(msg::kProgramName).empty());
}

}  // namespace
