// SPDX-License-Identifier: GPL-3.0-or-later
// Included names that a loaded setup file holds but that cannot be used are
// not lost without a word: the next operation's report names each with why,
// as the runner's report does, until another setup replaces the loaded one.
#include <gtest/gtest.h>

#include <QComboBox>
#include <string>

#include "engine/Texts.h"
#include "gui/widgets/FormRoutines.h"
#include "setup/Texts.h"
#include "tests/gui/main/OperationsWindow.h"

namespace {

using testing_support::OperationsWindow;
using testing_support::Press;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(LoadedNames, TheNextReportSaysWhichNamesWereLeftOutAndWhy) {
  OperationsWindow w;
  w.tree.File("src/Docs/a.txt", "alpha");
  w.tree.File("tgt/Docs/a.txt", "alpha");  // a check needs a target that is not empty
  setup::Setup held;
  held.sourceFolder = w.tree.Path("src/");
  held.targetFolder = w.tree.Path("tgt/");
  held.includedFolders = {"Docs/", "Docs/old", "Gone"};
  const std::string file = w.tree.Path("held.qmb");
  w.WriteSetupFile(file, held);
  ASSERT_EQ(w.main().CurrentSetup().LoadOperationFile(file), 0);
  EXPECT_EQ(w.main().ReadSetup().includedFolders, std::vector<std::string>{"Docs"});

  Press(w.Get("cmdCheckBackupState"));
  const std::string report = w.report().ReportText();
  EXPECT_TRUE(Contains(report, engine::IncludedNameLeftOut("Docs/old", setup::kNameHoldsSeparator)))
      << report;
  EXPECT_TRUE(Contains(report, engine::IncludedNameLeftOut("Gone", setup::kNameIsNoSubfolder)))
      << report;

  // A setup that holds nothing to leave out replaces the loaded one's words.
  held.includedFolders = {"Docs"};
  w.WriteSetupFile(file, held);
  ASSERT_EQ(w.main().CurrentSetup().LoadOperationFile(file), 0);
  Press(w.Get("cmdCheckBackupState"));
  EXPECT_FALSE(Contains(w.report().ReportText(), "left out")) << w.report().ReportText();
}

}  // namespace
