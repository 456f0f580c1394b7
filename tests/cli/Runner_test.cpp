// SPDX-License-Identifier: GPL-3.0-or-later
// The runner as a scheduler runs it: the built quillmere-cli started as a
// process on real trees. Its report equals the engine's own for the same setup
// and tree, its exit status tells how the run ended, it refuses what the windows
// refuse, and a stop signal ends it cleanly.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/cli/Texts.h"
#include "common/Messages.h"
#include "common/text/Text.h"
#include "engine/RunOperation.h"
#include "engine/Texts.h"
#include "platform/MountPointRecord.h"
#include "platform/PosixFileSystem.h"
#include "platform/TargetLock.h"
#include "setup/SetupFile.h"
#include "setup/SetupModel.h"
#include "tests/cli/RunnerProcess.h"
#include "tests/support/CountingEventLoop.h"
#include "tests/support/FixedClock.h"
#include "tests/support/KeptCopies.h"
#include "tests/support/MountedHere.h"
#include "tests/support/OpenGate.h"
#include "tests/support/RecordingReportSink.h"
#include "tests/support/RunLogFrame.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"

namespace cli_tests {
namespace {

using engine::Operation;
using testing_support::TestTree;
using testing_support::UtcTime;

std::string AsLines(const std::string& report) {
  std::string lines;
  for (char c : report)
    if (c != '\r') lines += c;
  if (!lines.empty() && lines.back() != '\n') lines += '\n';
  return lines;
}

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  return names;
}

class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest() {
    EXPECT_GT(texts.Load(std::string(QM_SOURCE_DIR) + "/common/qmb.dat"), 0);
    home = tree.Path("home");
    MakeRunnerHome(home);
    setup.sourceFolder = tree.Folder("source") + "/";
    setup.targetFolder = tree.Folder("target") + "/";
  }

  // The setup in a file of its own; its path.
  std::string SetupFile(const setup::Setup& written, const std::string& name = "setup.qmb") {
    platform::FsError error;
    const std::string path = tree.Path(name);
    EXPECT_TRUE(setup::WriteSetupFile(fs, path, written, error)) << error.description;
    return path;
  }

  RunnerResult Runner(std::vector<std::string> arguments, const setup::Setup& written) {
    arguments.insert(arguments.begin(), {"--setup", SetupFile(written)});
    return RunRunner(home, arguments);
  }

  // The source tree: files in the source folder and two levels of included
  // subfolders, a folder large enough for its counting note, a name that is
  // not ASCII. Half the files of the target tree `target` are older copies.
  void MakeTrees(const std::string& target) {
    const timespec old = UtcTime(2020, 1, 1, 12, 0, 0);
    const timespec now = UtcTime(2024, 3, 1, 12, 0, 0);
    tree.File("source/top.txt", "top file", now);
    tree.File("source/Docs/report.odt", 3000, now);
    tree.File("source/Docs/Zürich.txt", "grüezi", now);
    tree.File("source/Docs/2023/notes.md", "notes", now);
    tree.File("source/Photos/a.jpg", 5000, now);
    for (int i = 0; i < 420; ++i) tree.File("source/Many/f" + std::to_string(i) + ".txt", "x", now);
    tree.File(target + "top.txt", "top file", now);
    tree.File(target + "Docs/report.odt", 1000, old);
    tree.File(target + "Photos/a.jpg", 5000, now);
    for (int i = 0; i < 420; i += 2)
      tree.File(target + "Many/f" + std::to_string(i) + ".txt", "x", now);
  }

  // The engine's own report of the operation, written in this process into a
  // recording sink, in the order the main window drives the run.
  std::string EngineReport(Operation operation, setup::Setup engineSetup, bool listFiles = false) {
    testing_support::RecordingReportSink report;
    testing_support::ScriptedPrompts prompts;
    testing_support::CountingEventLoop events;
    testing_support::FixedClock clock;
    clock.now = std::time(nullptr);
    engine::RunState run;
    run.blnScheduledTask = true;
    run.intOperation = operation;
    engine::OperationChoices choices;
    choices.listsSourceFiles = listFiles;
    choices.listButtonCaption =
        texts.GetText(listFiles ? msg::kListFilesInSource : msg::kListIncludedSubfolders);
    choices.modifiedSinceText = texts.GetText(msg::kAtAnyTime);
    engine::OperationContext ctx{engineSetup, choices, run,   report, fs,
                                 prompts,     events,  clock, texts};
    Host host;
    engine::RunHooks hooks;
    EXPECT_EQ(engine::RunOperation(ctx, host, hooks), engine::RunOutcome::Ran);
    return report.Text();
  }

  class Host final : public engine::OperationHost {
   public:
    void ClearSourceFolder() override {}
    void ShowFileExistenceNote(const std::string&) override {}
    void RestoreFileExistenceNote() override {}
    bool ConfirmOperation() override { return true; }
  };

  TestTree tree;
  std::string home;
  platform::PosixFileSystem fs{&text::LowerCaseAccented};  // listings in the program's name order
  common::MessageCatalogue texts;
  setup::Setup setup;
};

TEST_F(RunnerTest, TheReportIsTheEnginesOwnLineByLine) {
  struct Case {
    const char* word;
    Operation operation;
    bool summaryOnly;
    bool listFiles;
  };
  const Case cases[] = {
      {"check-state", Operation::CheckBackupState, false, false},
      {"check-state", Operation::CheckBackupState, true, false},
      {"backup-modified", Operation::BackupModifiedFiles, false, false},
      {"backup-modified", Operation::BackupModifiedFiles, true, false},
      {"backup-all", Operation::BackupAllFiles, false, false},
      {"list", Operation::ListFolders, false, false},
      {"list", Operation::ListFolders, true, false},
      {"list", Operation::ListFolders, false, true},
  };
  setup.includedFolders = {"Docs", "Many", "Photos"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.excludedFilepaths = " nothing-matches ";
  int round = 0;
  for (const Case& c : cases) {
    // Each side backs up into a target tree of its own, made alike.
    const std::string name = std::to_string(++round);
    setup::Setup engineSide = setup;
    engineSide.targetFolder = tree.Folder("engine-" + name) + "/";
    setup::Setup runnerSide = setup;
    runnerSide.targetFolder = tree.Folder("runner-" + name) + "/";
    MakeTrees("engine-" + name + "/");
    MakeTrees("runner-" + name + "/");
    engineSide.suppressDetailedReports =
        c.summaryOnly ? setup::CheckBox::Ticked : setup::CheckBox::Clear;
    if (c.listFiles) engineSide.includedFolders.clear();
    runnerSide.includedFolders = engineSide.includedFolders;
    std::vector<std::string> arguments = {c.word};
    if (c.summaryOnly) arguments.emplace_back("--summary-only");

    const std::string expected = EngineReport(c.operation, engineSide, c.listFiles);
    const RunnerResult result = Runner(arguments, runnerSide);
    EXPECT_EQ(result.status, 0) << c.word << "\n" << result.err;
    EXPECT_EQ(result.err, "") << c.word;
    EXPECT_EQ(result.out, AsLines(expected)) << c.word << (c.summaryOnly ? " --summary-only" : "");
  }
}

TEST_F(RunnerTest, ACleanBackUpThenNothingToCopyBothEndWithZero) {
  MakeTrees("target/");
  setup.includedFolders = {"Docs", "Photos"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  const RunnerResult first = Runner({}, setup);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.out.find("Number of files copied: 3\n"), std::string::npos) << first.out;
  EXPECT_EQ(tree.Read("target/Docs/Zürich.txt"), "grüezi");
  const RunnerResult second = Runner({}, setup);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.out.find("Number of files copied: 0\n"), std::string::npos) << second.out;
  EXPECT_EQ(second.err, "");
}

TEST_F(RunnerTest, TheReportGoesToTheRunLogAndTheReportFileToo) {
  MakeTrees("target/");
  setup.includedFolders = {"Docs"};
  const std::string reportFile = tree.Path("report.txt");
  const RunnerResult result = Runner({"backup-all", "--report", reportFile}, setup);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(tree.Read("report.txt"), result.out);
  const std::set<std::string> logs = Names(home + "/state/quillmere/reports");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs.begin()->find("_backup-all.log"), std::string::npos) << *logs.begin();
  EXPECT_EQ(
      testing_support::ReportInRunLog(tree.Read("home/state/quillmere/reports/" + *logs.begin())),
      result.out);
}

TEST_F(RunnerTest, TheLastRunSetupIsTheDefault) {
  tree.File("source/a.txt", "a");
  platform::FsError error;
  std::filesystem::create_directories(home + "/config/Quillmere");
  ASSERT_TRUE(setup::WriteSetupFile(fs, home + "/config/Quillmere/qmb.usr", setup, error));
  const RunnerResult result = RunRunner(home, {});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(tree.Read("target/a.txt"), "a");

  std::filesystem::remove(home + "/config/Quillmere/qmb.usr");
  // One message, not that one and the empty setup's missing source as well.
  const RunnerResult none = RunRunner(home, {});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "quillmere-cli: no setup has been saved for the next run (" + home +
                          "/config/Quillmere/qmb.usr); save one from the window, or give --setup "
                          "FILE, or --source DIR and --target DIR\n");
}

// Folders on the command line make a setup that passes every check a setup
// file passes, and the runner's messages name its own operations.
TEST_F(RunnerTest, FoldersOnTheCommandLineAreHeldToTheSetupFilesChecks) {
  tree.File("source/top.txt", "top");
  tree.File("source/Docs/2024/a.txt", "a");
  tree.File("source/Mail/m.txt", "m");
  const std::string source = tree.Path("source");  // no trailing separator
  const std::string target = tree.Path("target");
  const RunnerResult empty = RunRunner(home, {"-n", "--source", source, "--target", target});
  EXPECT_EQ(empty.status, 2);
  EXPECT_NE(empty.err.find("quillmere-cli: check-state: " +
                           text::ReplaceAll(texts.GetText(msg::kTargetEmptyUseBackupAll),
                                            ". Use \"Back up all files in setup\" instead.",
                                            "; use backup-all instead.")),
            std::string::npos)
      << empty.err;
  EXPECT_NE(empty.err.find("; use backup-all instead.\n"), std::string::npos) << empty.err;

  const RunnerResult ran = RunRunner(home, {"--source", source, "--target=" + target, "--include",
                                            "Docs/", "--include", "Gone", "--include-all"});
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(tree.Read("target/Docs/2024/a.txt"), "a");
  EXPECT_FALSE(std::filesystem::exists(target + "/Mail"));
  EXPECT_NE(ran.out.find("Included subfolder \"Gone\" left out"), std::string::npos) << ran.out;

  // Quiet: the summary alone on standard output.
  tree.File("source/Docs/b.txt", "b");
  const RunnerResult quiet =
      RunRunner(home, {"-q", "--source", source, "--target", target, "--include", "Docs"});
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.out.find("Docs"), std::string::npos) << quiet.out;
  EXPECT_EQ(quiet.out.find("Source folder"), std::string::npos) << quiet.out;
  EXPECT_NE(quiet.out.find("\nFor files new or modified at any time:\n"), std::string::npos)
      << quiet.out;
  EXPECT_NE(quiet.out.find("Number of files copied: 1\n"), std::string::npos) << quiet.out;

  tree.Folder("source/Inner");
  struct Refused {
    std::string source;
    std::string target;
    std::string message;
  };
  const Refused refused[] = {
      {tree.Path("gone"), target, "Source folder " + tree.Path("gone/") + " does not exist."},
      {source, source + "/.", texts.GetText(msg::kTargetIsSource)},
      {source + "/Inner", source, texts.GetText(msg::kTargetHoldsSource)},
  };
  for (const Refused& r : refused) {
    const RunnerResult result = RunRunner(home, {"--source", r.source, "--target", r.target});
    EXPECT_EQ(result.status, 2) << r.message;
    EXPECT_NE(result.err.find(r.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

// The unreadable file makes the only error; everything else of the tree, the
// target and the runner's folders are open to nobody.
TEST_F(RunnerTest, AnUnreadableSourceFileEndsWithOne) {
  tree.File("source/readable.txt", "fine");
  tree.File("source/secret.txt", "closed");
  tree.SetMode("source/secret.txt", 0);
  chmod(setup.targetFolder.c_str(), 0777);
  const std::string nobodyHome = tree.Path("nobody");
  MakeRunnerHome(nobodyHome, true);
  const std::string setupPath = SetupFile(setup);
  const std::string runner = RunnerCopyIn(tree.Folder("program"));
  const std::string seen = testing_support::RunAsUnprivileged([&] {
    const RunnerResult result = RunRunner(nobodyHome, {"--setup", setupPath}, runner);
    return std::to_string(result.status) + "\n" + result.out + result.err;
  });
  EXPECT_EQ(seen.substr(0, 2), "1\n") << seen;
  EXPECT_NE(seen.find("Number of errors when attempting to copy a file: 1"), std::string::npos)
      << seen;
  EXPECT_EQ(tree.Read("target/readable.txt"), "fine");
  EXPECT_FALSE(std::filesystem::exists(setup.targetFolder + "secret.txt"));
}

// A listing with a folder it could not read ("?") is incomplete, as a back-up
// with an unreadable file is.
TEST_F(RunnerTest, AListingWithAnUnreadableFolderEndsWithOne) {
  tree.File("source/Open/a.txt", "a");
  tree.File("source/Closed/b.txt", "b");
  tree.SetMode("source/Closed", 0);
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.includedFolders = {"Closed", "Open"};
  chmod(setup.targetFolder.c_str(), 0777);
  const std::string nobodyHome = tree.Path("nobody");
  MakeRunnerHome(nobodyHome, true);
  const std::string setupPath = SetupFile(setup);
  const std::string runner = RunnerCopyIn(tree.Folder("program"));
  const std::string seen = testing_support::RunAsUnprivileged([&] {
    const RunnerResult result = RunRunner(nobodyHome, {"--setup", setupPath, "list"}, runner);
    return std::to_string(result.status) + "\n" + result.out + result.err;
  });
  EXPECT_EQ(seen.substr(0, 2), "1\n") << seen;
  EXPECT_NE(seen.find("? files  in "), std::string::npos) << seen;
  setup.includedFolders = {"Open"};
  const RunnerResult open = Runner({"list"}, setup);
  EXPECT_EQ(open.status, 0) << open.out << open.err;
}

// "Docs/" as a shell completes it is Docs; a name that is no subfolder is left
// out, and the report says so, so that the run does not look whole.
TEST_F(RunnerTest, IncludedNamesLeftOutAreNamedInTheReport) {
  tree.File("source/Docs/a.txt", "a");
  tree.File("source/Mail/m.txt", "m");
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.includedFolders = {"Docs/", "Gone", "Docs/Deep"};
  const RunnerResult result = Runner({}, setup);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(tree.Read("target/Docs/a.txt"), "a");
  EXPECT_FALSE(std::filesystem::exists(setup.targetFolder + "Mail"));
  EXPECT_NE(result.out.find("\nIncluded subfolder \"Gone\" left out: the source folder holds no "
                            "such subfolder.\nIncluded subfolder \"Docs/Deep\" left out: only a "
                            "subfolder directly below the source folder can be included.\n"),
            std::string::npos)
      << result.out;
}

// A link that leads nowhere (or only to itself) is skipped with a line of its
// own, in the folder it lies in, and is no error.
TEST_F(RunnerTest, DanglingLinksAreNamedAndAreNoError) {
  tree.File("source/a.txt", "a");
  tree.Symlink("source/gone.txt", tree.Path("nowhere"));
  tree.File("source/Docs/b.txt", "b");
  tree.Symlink("source/Docs/loop", "loop");
  tree.Folder("source/Empty");
  tree.Symlink("source/Empty/old", tree.Path("nowhere"));
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.includedFolders = {"Docs", "Empty"};
  for (const char* operation : {"backup-modified", "check-state", "backup-all"}) {
    SCOPED_TRACE(operation);
    const RunnerResult result = Runner({operation}, setup);
    EXPECT_EQ(result.status, 0) << result.err;
    for (const char* link : {"gone.txt", "Docs/loop", "Empty/old"}) {
      EXPECT_NE(result.out.find(setup.sourceFolder + link + " (a link that points nowhere)\n"),
                std::string::npos)
          << result.out;
    }
    EXPECT_EQ(result.out.find("error"), std::string::npos) << result.out;
  }
  EXPECT_EQ(tree.Read("target/Docs/b.txt"), "b");
  EXPECT_FALSE(std::filesystem::exists(setup.targetFolder + "gone.txt"));
}

TEST_F(RunnerTest, RefusedSetupsEndWithTwoAndTheWindowsMessage) {
  tree.File("source/a.txt", "a");
  struct Case {
    std::string source;
    std::string target;
    std::string message;
  };
  const std::string inside = tree.Folder("outer/source") + "/";
  tree.File("outer/source/a.txt", "a");
  const Case cases[] = {
      {inside, tree.Path("outer/"),
       "Target disk or folder: " + tree.Path("outer/") + "\n\n" +
           texts.GetText(msg::kTargetHoldsSource)},
      // The same folder through a link: compared as folders, not as texts.
      {inside, tree.Symlink("link-to-outer", tree.Path("outer")) + "/",
       "Target disk or folder: " + tree.Path("link-to-outer/") + "\n\n" +
           texts.GetText(msg::kTargetHoldsSource)},
      {setup.sourceFolder, setup.sourceFolder,
       "Target disk or folder: " + texts.GetText(msg::kTargetIsSource)},
      {tree.Path("gone/"), setup.targetFolder,
       "Error: Source folder " + tree.Path("gone/") + " does not exist."},
      {setup.sourceFolder, "", "The target disk or folder must first be specified."},
  };
  for (const Case& c : cases) {
    setup::Setup refused = setup;
    refused.sourceFolder = c.source;
    refused.targetFolder = c.target;
    const RunnerResult result = Runner({}, refused);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  // No modified-since entry chosen would pass no file through the date filter.
  setup::Setup unchosen = setup;
  unchosen.modifiedSince = -1;
  const RunnerResult noDate = Runner({}, unchosen);
  EXPECT_EQ(noDate.status, 2);
  EXPECT_NE(noDate.err.find(texts.GetText(msg::kSetupFileNotRead)), std::string::npos)
      << noDate.err;
  tree.File("broken.qmb", "/only/one/line\r\n");
  const RunnerResult broken = RunRunner(home, {"--setup", tree.Path("broken.qmb")});
  EXPECT_EQ(broken.status, 2);
  EXPECT_NE(
      broken.err.find(texts.GetText(msg::kSetupFileEndedEarly) + "\n" + tree.Path("broken.qmb")),
      std::string::npos)
      << broken.err;
}

TEST_F(RunnerTest, AMissingTargetIsMadeOnlyWhenAsked) {
  tree.File("source/a.txt", "a");
  setup.targetFolder = tree.Path("new/target/");
  const RunnerResult refused = Runner({}, setup);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("Create folder: " + texts.GetText(msg::kTargetDoesNotExist)),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("answered No"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(setup.targetFolder));

  const RunnerResult made = Runner({"--create-target"}, setup);
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(tree.Read("new/target/a.txt"), "a");
}

TEST_F(RunnerTest, ATargetOnAnotherDiskEndsWithTwoUnlessNewDiskIsGiven) {
  tree.File("source/a.txt", "a");
  tree.File("target/old.txt", "o");  // a check needs a target that holds something
  if (!testing_support::MountTableHolds(setup.targetFolder))
    GTEST_SKIP() << testing_support::kNoMountHoldsTheTree;
  // The last back-up went to a disk that is not mounted now.
  const std::string absent = "/media/quillmere-test-absent/Backup";
  platform::FsError error;
  ASSERT_TRUE(platform::WriteMountPointRecord(home + "/state/quillmere/mount-points",
                                              setup.targetFolder, {absent, "/dev/sdx9", "ext4"},
                                              error));
  for (const char* operation : {"backup-modified", "backup-all"}) {
    const RunnerResult refused = Runner({operation}, setup);
    EXPECT_EQ(refused.status, 2) << operation;
    EXPECT_NE(refused.err.find(engine::LastBackupWentTo(absent, "/dev/sdx9")), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find(cli::kAnsweredNoNewDisk), std::string::npos) << refused.err;
  }
  EXPECT_FALSE(std::filesystem::exists(setup.targetFolder + "a.txt"));
  // A check only reads, and says where it looked.
  const RunnerResult checked = Runner({"check-state"}, setup);
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_NE(checked.out.find("Note: the target folder is on the disk mounted at"),
            std::string::npos)
      << checked.out;

  const RunnerResult moved = Runner({"--new-disk"}, setup);
  EXPECT_EQ(moved.status, 0) << moved.err;
  EXPECT_NE(moved.err.find(cli::kAnsweredYesNewDisk), std::string::npos) << moved.err;
  EXPECT_EQ(tree.Read("target/a.txt"), "a");
  // The new place is recorded: the next run needs no option.
  const RunnerResult next = Runner({}, setup);
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(next.err.find(absent), std::string::npos) << next.err;
}

TEST_F(RunnerTest, ASecondRunnerOnAHeldTargetEndsAtOnceWithTwo) {
  tree.File("source/a.txt", "a");
  // The holder's record goes where the runner looks for it.
  setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
  platform::TargetLock holder;
  platform::FsError error;
  ASSERT_EQ(holder.Take(setup.targetFolder, error), platform::TargetLock::Result::Taken);
  const RunnerResult result = Runner({}, setup);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(
      result.err.find("is in use by another backup run (process " + std::to_string(getpid()) + ")"),
      std::string::npos)
      << result.err;
  EXPECT_FALSE(std::filesystem::exists(setup.targetFolder + "a.txt"));
  // A check of the same target only reads it, and runs.
  tree.File("target/a.txt", "a");
  EXPECT_EQ(Runner({"check-state"}, setup).status, 0);
}

TEST_F(RunnerTest, BadCommandLinesEndWithTwoAndHelpAndVersionWithZero) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--bogus"}, {"backup"}, {"list", "check-state"}, {"--setup"}}) {
    const RunnerResult result = RunRunner(home, arguments);
    EXPECT_EQ(result.status, 2) << arguments[0];
    EXPECT_NE(result.err.find("Try 'quillmere-cli --help'."), std::string::npos);
  }
  const RunnerResult help = RunRunner(home, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: quillmere-cli ", 0), 0u) << help.out;
  const RunnerResult version = RunRunner(home, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("quillmere-cli (Quillmere) ", 0), 0u) << version.out;
  EXPECT_NE(version.out.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos);
  EXPECT_NE(version.out.find("\nThere is NO WARRANTY"), std::string::npos) << version.out;
}

// The run is stopped while the first of the large files is being copied: that
// copy is finished or dropped, the rest keep their previous copies, the summary
// follows, and no temporary file is left.
TEST_F(RunnerTest, SigtermDuringALargeCopyEndsWith143AndLeavesNoHalfCopy) {
  if (geteuid() != 0) GTEST_SKIP() << "holding a file's open for the test needs root";
  const timespec old = UtcTime(2020, 1, 1, 12, 0, 0);
  constexpr std::int64_t kSize = 32 << 20;
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) {
    names.push_back("large" + std::to_string(i) + ".bin");
    tree.File("source/" + names.back(), kSize + i);
    tree.File("target/" + names.back(), "previous copy " + std::to_string(i), old);
  }
  const std::string setupPath = SetupFile(setup);
  // The signal comes while the run opens its second file, after the first copy.
  testing_support::OpenGate gate(tree.Path("source/large1.bin"));
  ASSERT_TRUE(gate.Made()) << "cannot hold a file's open: " << std::strerror(errno);
  RunnerProcess runner(home, {"--setup", setupPath, "backup-all"});
  ASSERT_TRUE(gate.HoldOnceAt(runner.Pid(), [&] { runner.Signal(SIGTERM); }));
  const RunnerResult result = runner.Wait();
  EXPECT_EQ(result.status, 143) << result.err;
  EXPECT_NE(result.out.find(texts.GetText(msg::kOperationCancelled)), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("Number of files copied: "), std::string::npos);
  EXPECT_EQ(testing_support::CopyNames(setup.targetFolder),
            std::set<std::string>(names.begin(), names.end()));
  int previous = 0;
  for (int i = 0; i < 4; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    const std::string copy = tree.Read("target/" + name);
    const std::string before = "previous copy " + std::to_string(i);
    if (copy == before) {
      ++previous;
    } else {
      EXPECT_EQ(copy, tree.Read("source/" + name)) << i;
      EXPECT_EQ(testing_support::KeptCopies(setup.targetFolder, name),
                std::vector<std::string>{before})
          << name << ": its previous copy is not kept";
    }
  }
  EXPECT_EQ(tree.Read("target/large0.bin"), tree.Read("source/large0.bin"));
  EXPECT_GE(previous, 1) << "the run went on past the stop";
}

}  // namespace
}  // namespace cli_tests
