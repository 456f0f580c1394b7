// One operation from its button's checks to its summary, as the windows and
// the runner run it: the checks that end it before anything else, the caller's
// part in their order, the list button's listing of the source's own files.
#include "engine/RunOperation.h"

#include <gtest/gtest.h>

#include "common/Messages.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::Operation;
using platform::Icon;
using Calls = std::vector<std::string>;

class RunOperationTest : public EngineTest {
 protected:
  std::string T(int n) const { return texts.GetText(n); }
};

TEST_F(RunOperationTest, ButtonChecksEndTheRunWithTheirMessageBeforeAnythingElse) {
  tree.File("src/a.txt", "a");
  const struct {
    const char* name;
    std::string sourceFolder;
    std::string targetFolder;
    Operation operation;
    std::string text;
    std::string title;
  } cases[] = {
      {"no source, list", "", target, Operation::ListFolders,
       "The source disk or folder must first be specified.", engine::kListFoldersCaption},
      {"no source, back up", "", "", Operation::BackupAllFiles,
       "The source disk or folder must first be specified.", engine::kBackupAllFilesCaption},
      {"no target", source, "", Operation::BackupModifiedFiles,
       "The target disk or folder must first be specified.", engine::kBackupModifiedFilesCaption},
      {"empty target, check", source, target, Operation::CheckBackupState,
       T(msg::kTargetEmptyUseBackupAll), engine::kCheckBackupStateCaption},
  };
  for (const auto& c : cases) {
    setup.sourceFolder = c.sourceFolder;
    setup.targetFolder = c.targetFolder;
    setup.fileExtension = ".TXT";  // left as it is: the checks come before its normal form
    report.SetReportText("previous report");
    prompts.Clear();
    prompts.Ok();
    hooks.calls.clear();
    EXPECT_FALSE(Run(c.operation)) << c.name;
    ASSERT_EQ(prompts.Asked().size(), 1u) << c.name;
    EXPECT_EQ(prompts.Last().text, c.text) << c.name;
    EXPECT_EQ(prompts.Last().title, c.title) << c.name;
    EXPECT_EQ(prompts.Last().icon, Icon::Information) << c.name;
    EXPECT_EQ(report.Text(), "previous report") << c.name;
    EXPECT_EQ(hooks.calls, Calls{}) << c.name;
  }
}

TEST_F(RunOperationTest, TheCallersPartComesInItsOrder) {
  tree.File("src/a.txt", "a");
  tree.File("tgt/old.txt", "x");
  setup.excludedFilepaths = "  ~lock  ";
  EXPECT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(hooks.calls,
            (Calls{"AgreeToBackUpAll " + target, "OpenOutputs", "StartRunLog backup-all",
                   "BeginReport " + std::string(engine::kBackupAllFilesCaption), "BeginWalk ~lock",
                   "EndWalk", "FinishRunLog", "EndRun"}));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "a");
}

TEST_F(RunOperationTest, NoToBackUpAllOrOutputsThatCannotOpenEndTheRunUnasked) {
  tree.File("src/a.txt", "a");
  hooks.agree = false;
  EXPECT_FALSE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(hooks.calls, Calls{"AgreeToBackUpAll " + target});
  hooks = {};
  hooks.outputsOpen = false;
  EXPECT_FALSE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(hooks.calls, Calls{"OpenOutputs"});
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(prompts.Asked().empty());
  EXPECT_FALSE(fs.FileExists(Tgt("a.txt")));
}

TEST_F(RunOperationTest, TheExtensionTakesItsNormalFormAndIsShownBeforeTheChecksOfTheRun) {
  tree.File("src/a.txt", "a");
  setup.fileExtension = ".TXT";
  EXPECT_TRUE(Run(Operation::ListFolders));
  ASSERT_GE(hooks.calls.size(), 2u);
  EXPECT_EQ(hooks.calls[1], "ShowFileExtension txt");
  EXPECT_EQ(run.strWindowCaption, engine::kListFoldersCaption);
  EXPECT_NE(report.Text().find("1 file "), std::string::npos) << report.Text();
}

TEST_F(RunOperationTest, TheListButtonListsTheSourcesOwnFilesOrSaysWhyNot) {
  choices.listsSourceFiles = true;
  choices.listButtonCaption = T(msg::kListFilesInSource);
  prompts.Ok();
  EXPECT_FALSE(Run(Operation::ListFolders));
  EXPECT_EQ(prompts.Last().text, T(msg::kSourceHoldsNoFiles));
  EXPECT_EQ(prompts.Last().title, T(msg::kListFilesInSource));

  tree.File("src/a.txt", "abc");
  hooks.calls.clear();
  EXPECT_TRUE(Run(Operation::ListFolders));
  EXPECT_EQ(hooks.calls, (Calls{"OpenOutputs", "StartRunLog list-files", "FinishRunLog"}));
  EXPECT_NE(report.Text().find("a.txt"), std::string::npos) << report.Text();
}

}  // namespace
}  // namespace engine_tests
