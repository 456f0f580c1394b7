// SPDX-License-Identifier: GPL-3.0-or-later
// `quillmere-cli schedule` on a home folder of the test's own: the services it
// writes (checked with systemd-analyze verify where it can run), what --list
// shows, what --off removes and leaves, and the refusals. systemctl is a
// stand-in found first in PATH, and the mount table is a file of the test's, so
// nothing is ever enabled on the machine the tests run on.
#include "app/cli/Schedule.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/cli/ProgressLine.h"
#include "app/cli/ScheduleOptions.h"
#include "app/cli/ScheduleUnits.h"
#include "app/cli/SchedulerPrompts.h"
#include "app/cli/UnitNames.h"
#include "common/MessageCatalogue.h"
#include "common/text/Text.h"
#include "platform/CommandRunner.h"
#include "platform/MountTable.h"
#include "platform/PosixFileSystem.h"
#include "tests/cli/RunnerProcess.h"
#include "tests/support/TestTree.h"

namespace cli_tests {
namespace {

using cli::ScheduleAction;
using testing_support::TestTree;

// Sets an environment variable for the test's life and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name); old != nullptr) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::string old_;
};

std::string ReadStream(std::FILE* stream) {
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) text += static_cast<char>(c);
  return text;
}

void Clear(std::FILE* stream) {
  std::fflush(stream);
  EXPECT_EQ(ftruncate(fileno(stream), 0), 0);
  std::rewind(stream);
}

std::string Escaped(const std::string& path) {
  return cli::EscapedPath(platform::ResolvedPath(path));
}

// A setup file of the default setup from `source` to `target`.
std::string SetupText(const std::string& source, const std::string& target) {
  return source + "/\r\n" + target +
         "/\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n\r\n";
}

class ScheduleTest : public ::testing::Test {
 protected:
  ScheduleTest()
      : bin(tree.Folder("bin")),
        config(tree.Folder("home/config")),
        // Only the stand-in: should its link be missing, no systemctl is found at all.
        path("PATH", bin),
        configHome("XDG_CONFIG_HOME", config) {
    tree.File("bin/systemctl.log", "");
    EXPECT_GT(texts.Load(std::string(QM_SOURCE_DIR) + "/common/qmb.dat"), 0);
    EXPECT_EQ(symlink(QM_SYSTEMCTL_STAND_IN, (bin + "/systemctl").c_str()), 0);
    units = config + "/systemd/user";
    tree.File("source/file.txt", "data");
    disk = platform::ResolvedPath(tree.Folder("My Disk"));
    target = tree.Folder("My Disk/backup");
    setupPath = tree.File("setups/usb backup.qmb", SetupText(tree.Path("source"), target));
    // The root file system and the disk, as the kernel writes them.
    MountTable("28 1 254:0 / / rw - ext4 /dev/vda rw\n");
  }
  ~ScheduleTest() override {
    std::fclose(out);
    std::fclose(err);
  }

  void MountTable(const std::string& rootLine) {
    std::string escapedDisk;
    for (const char c : disk) escapedDisk += c == ' ' ? std::string("\\040") : std::string(1, c);
    tree.File("mountinfo", rootLine + "40 28 8:17 / " + escapedDisk + " rw - vfat /dev/sdb1 rw\n");
  }

  cli::ScheduleServices Services(const std::string& runner = QM_CLI_PATH) {
    return {texts, fs, commands, prompts, out, units, runner, tree.Path("mountinfo")};
  }

  int Run(ScheduleAction action, const std::string& setupFile = "",
          const std::string& runner = QM_CLI_PATH) {
    cli::ScheduleServices services = Services(runner);
    return cli::RunSchedule({action, setupFile}, services);
  }

  std::string ServiceName() const {
    return cli::kMountedServicePrefix + Escaped(setupPath) + cli::kServiceSuffix;
  }
  std::string MountUnit() const { return cli::EscapedPath(disk) + ".mount"; }
  std::string Calls() const { return tree.Read("bin/systemctl.log"); }
  std::string Out() { return ReadStream(out); }
  std::string Err() { return ReadStream(err); }

  // systemd-analyze verify on the units, with a mount unit of the test's own
  // standing in for the disk's; "" when they pass without a word. Sets
  // `verified` false when the tool cannot run here at all.
  std::string Verify(const std::vector<std::string>& files, bool& verified) {
    tree.File("home/config/systemd/user/" + MountUnit(),
              "[Mount]\nWhat=/dev/sdb1\nWhere=" + disk + "\n");
    const std::string runtime = tree.Folder("home/runtime");
    chmod(runtime.c_str(), 0700);
    const auto verify = [&](const std::vector<std::string>& checked, const std::string& log) {
      std::vector<std::string> command = {
          "/usr/bin/env",
          "PATH=/usr/bin:/bin",
          "XDG_CONFIG_HOME=" + config,
          "XDG_RUNTIME_DIR=" + runtime,
          "sh",
          "-c",
          "exec systemd-analyze --user verify --man=no \"$@\" >\"$0\" 2>&1",
          tree.Path(log)};
      command.insert(command.end(), checked.begin(), checked.end());
      return platform::PosixCommandRunner().Run(command).Succeeded() && tree.Read(log).empty();
    };
    // A unit that cannot be wrong tells whether the tool works here at all.
    const std::string probe =
        tree.File("probe/probe.service", "[Service]\nType=oneshot\nExecStart=/bin/true\n");
    verified = verify({probe}, "probe.log");
    if (!verified) {
      std::printf("systemd-analyze cannot verify user units here: %s\n",
                  tree.Read("probe.log").c_str());
      return "";
    }
    return verify(files, "verify.log") ? "" : "failed: " + tree.Read("verify.log");
  }

  TestTree tree;
  std::string bin;
  std::string config;
  ScopedVariable path;
  ScopedVariable configHome;
  std::string units;
  std::string disk;
  std::string target;
  std::string setupPath;
  common::MessageCatalogue texts;
  platform::PosixFileSystem fs{&text::LowerCaseAccented};
  platform::PosixCommandRunner commands;
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  cli::ProgressLine progress{err, false};
  cli::SchedulerPrompts prompts{err, progress, false};
};

TEST_F(ScheduleTest, WhenMountedWritesAServiceThatWaitsForTheDiskAndVerifies) {
  // A runner whose path needs quoting and doubling shows that the service's
  // command reaches the manager unchanged: verify finds it executable.
  const std::string runner = tree.Folder("odd place $HOME 100%") + "/quillmere-cli";
  ASSERT_EQ(symlink(QM_CLI_PATH, runner.c_str()), 0);
  ASSERT_EQ(Run(ScheduleAction::WhenMounted, setupPath, runner), 0) << Err();

  const std::string service = units + "/" + ServiceName();
  std::string text;
  platform::FsError error;
  ASSERT_TRUE(fs.ReadTextFile(service, text, error)) << service;
  EXPECT_TRUE(cli::IsScheduleFile(text));
  for (const std::string& setting :
       {"After=" + MountUnit(), "BindsTo=" + MountUnit(), "WantedBy=" + MountUnit(),
        "ExecStart=" + cli::ExecProgram(runner) + " --quiet --setup " +
            cli::ExecWord(platform::ResolvedPath(setupPath)) + " backup-modified"})
    EXPECT_NE(text.find("\n" + setting + "\n"), std::string::npos) << setting << "\n" << text;
  EXPECT_EQ(Calls(), "--user enable " + ServiceName() + "\n");
  EXPECT_NE(Out().find(disk), std::string::npos);

  bool verified = true;
  EXPECT_EQ(Verify({service}, verified), "");
  if (!verified) GTEST_SKIP() << "systemd-analyze verify cannot run here";
}

TEST_F(ScheduleTest, SchedulingASetupAgainReplacesItsServiceAfterDisablingIt) {
  ASSERT_EQ(Run(ScheduleAction::WhenMounted, setupPath), 0) << Err();
  ASSERT_EQ(Run(ScheduleAction::WhenMounted, setupPath), 0) << Err();
  const std::string name = ServiceName();
  // The old service's link to its disk goes before the new one is enabled.
  EXPECT_EQ(Calls(), "--user enable " + name + "\n--user disable " + name + "\n--user enable " +
                         name + "\n");
  cli::ScheduleServices services = Services();
  EXPECT_EQ(cli::MountedServiceFiles(services), std::vector<std::string>{name});
}

TEST_F(ScheduleTest, WithoutASetupFileTheServiceRunsTheLastRunSetupByItsPath) {
  const std::string lastRun =
      tree.File("home/config/Quillmere/qmb.usr", SetupText(tree.Path("source"), target));
  ASSERT_EQ(Run(ScheduleAction::WhenMounted), 0) << Err();
  const std::string name = cli::kMountedServicePrefix + Escaped(lastRun) + cli::kServiceSuffix;
  EXPECT_NE(tree.Read("home/config/systemd/user/" + name)
                .find(" --quiet --setup " + platform::ResolvedPath(lastRun) + " backup-modified\n"),
            std::string::npos);
}

TEST_F(ScheduleTest, ListShowsTheServicesAndTheDailyTimer) {
  ASSERT_EQ(Run(ScheduleAction::List), 0);
  EXPECT_EQ(Out(),
            "No back-up when a disk is mounted.\n"
            "quillmere-backup.timer: not enabled\n"
            "  daily, backs up new and modified files of the setup saved for the next run\n");
  ASSERT_EQ(Run(ScheduleAction::WhenMounted, setupPath), 0) << Err();
  ASSERT_EQ(Run(ScheduleAction::Daily), 0) << Err();
  Clear(out);
  ASSERT_EQ(Run(ScheduleAction::List), 0);
  EXPECT_EQ(Out(), ServiceName() + ": enabled\n  when " + disk +
                       " is mounted, backs up new and modified files of " +
                       platform::ResolvedPath(setupPath) +
                       "\nquillmere-backup.timer: enabled (by schedule), active\n"
                       "  daily, backs up new and modified files of the setup saved for the next "
                       "run\n");
  // The record's folder goes with it when nothing else is in it.
  EXPECT_EQ(Run(ScheduleAction::Off), 0) << Err();
  EXPECT_FALSE(fs.FolderExists(units + "/quillmere-backup.timer.d"));
}

TEST_F(ScheduleTest, OffRemovesWhatScheduleMadeAndLeavesTheUsersOwnUnits) {
  ASSERT_EQ(Run(ScheduleAction::WhenMounted, setupPath), 0) << Err();
  ASSERT_EQ(Run(ScheduleAction::Daily), 0) << Err();
  // The user's own units, one of them under schedule's prefix, and a drop-in
  // of their own beside schedule's record.
  const std::string mine = "[Unit]\nDescription=mine\n";
  tree.File("home/config/systemd/user/quillmere-on-mount-mine.service", mine);
  tree.File("home/config/systemd/user/my-backup.service", mine);
  tree.File("home/config/systemd/user/quillmere-backup.timer.d/mine.conf", mine);
  tree.File("bin/systemctl.log", "");

  EXPECT_EQ(Run(ScheduleAction::Off), 0) << Err();
  EXPECT_FALSE(fs.FileExists(units + "/" + ServiceName()));
  EXPECT_FALSE(fs.FileExists(units + "/quillmere-backup.timer.d/quillmere-schedule.conf"));
  for (const char* own : {"quillmere-on-mount-mine.service", "my-backup.service",
                          "quillmere-backup.timer.d/mine.conf"})
    EXPECT_EQ(tree.Read(std::string("home/config/systemd/user/") + own), mine) << own;
  EXPECT_EQ(Calls(), "--user disable " + ServiceName() +
                         "\n--user disable quillmere-backup.timer\n"
                         "--user --quiet is-active quillmere-backup.timer\n"
                         "--user stop quillmere-backup.timer\n");
  EXPECT_NE(Err().find("quillmere-on-mount-mine.service was not made by quillmere-cli schedule"),
            std::string::npos);

  // A second --off finds nothing of schedule's and changes nothing.
  tree.File("bin/systemctl.log", "");
  EXPECT_EQ(Run(ScheduleAction::Off), 0);
  EXPECT_EQ(Calls(), "");
}

TEST_F(ScheduleTest, ADailyTimerTheUserEnabledStaysTheirs) {
  tree.File("bin/enabled", "quillmere-backup.timer\n");
  EXPECT_EQ(Run(ScheduleAction::Daily), 0);
  EXPECT_NE(Out().find("was enabled already"), std::string::npos);
  EXPECT_EQ(Run(ScheduleAction::Off), 0);
  EXPECT_EQ(tree.Read("bin/enabled"), "quillmere-backup.timer\n");
  EXPECT_EQ(Calls(), "--user --quiet is-enabled quillmere-backup.timer\n");
}

TEST_F(ScheduleTest, AUnitOfTheUsersAtTheServicesNameIsNeverReplaced) {
  const std::string mine = "[Unit]\nDescription=mine\n";
  tree.File("home/config/systemd/user/" + ServiceName(), mine);
  EXPECT_EQ(Run(ScheduleAction::WhenMounted, setupPath), 2);
  EXPECT_EQ(tree.Read("home/config/systemd/user/" + ServiceName()), mine);
  EXPECT_NE(Err().find("was not made by quillmere-cli schedule; it is left as it is"),
            std::string::npos);
  EXPECT_EQ(Calls(), "");
}

TEST_F(ScheduleTest, AFailedEnableIsReportedAsAFailure) {
  tree.File("bin/fail-enable", "");
  EXPECT_EQ(Run(ScheduleAction::WhenMounted, setupPath), 2);
  EXPECT_NE(Err().find("systemctl --user enable " + ServiceName() + " failed (exit status 1)"),
            std::string::npos);
  EXPECT_NE(Err().find("is written but not enabled"), std::string::npos);
  EXPECT_EQ(Out(), "");
  EXPECT_EQ(Run(ScheduleAction::Daily), 2);
  EXPECT_FALSE(fs.FolderExists(units + "/quillmere-backup.timer.d"));
}

TEST_F(ScheduleTest, RefusesWhatCannotBeScheduledWithAClearMessage) {
  const std::string missingTarget = tree.File(
      "setups/missing.qmb", SetupText(tree.Path("source"), tree.Path("My Disk/not there")));
  const std::string onRoot =
      tree.File("setups/root.qmb", SetupText(tree.Path("source"), tree.Folder("on root")));
  const struct {
    std::string setupFile;
    std::string rootLine;  // of the mount table
    std::string message;
  } cases[] = {
      // No setup saved for the next run, and none given.
      {"", "28 1 254:0 / / rw - ext4 /dev/vda rw\n", "no setup has been saved for the next run"},
      {tree.Path("setups/none.qmb"), "28 1 254:0 / / rw - ext4 /dev/vda rw\n", "none.qmb"},
      {missingTarget, "28 1 254:0 / / rw - ext4 /dev/vda rw\n",
       "the target folder " + tree.Path("My Disk/not there/") +
           " does not exist; plug in and mount its disk"},
      {onRoot, "28 1 254:0 / / rw - ext4 /dev/vda rw\n",
       "lies on the root file system, which is always mounted: mount its disk first"},
      // A mount table without the root: the folder outside the disk has no mount point.
      {onRoot, "", "no mount point holds the target folder " + tree.Path("on root/")},
  };
  for (const auto& [setupFile, rootLine, message] : cases) {
    MountTable(rootLine);
    Clear(err);
    EXPECT_EQ(Run(ScheduleAction::WhenMounted, setupFile), 2) << message;
    EXPECT_NE(Err().find(message), std::string::npos) << Err();
  }
  // The manager refuses a program whose path holds a quote or a backslash.
  const std::string runner = tree.Folder("it's here") + "/quillmere-cli";
  ASSERT_EQ(symlink(QM_CLI_PATH, runner.c_str()), 0);
  MountTable("");
  EXPECT_EQ(Run(ScheduleAction::WhenMounted, setupPath, runner), 2);
  EXPECT_NE(Err().find("the service manager cannot start the runner at " + runner),
            std::string::npos);
  EXPECT_FALSE(fs.FolderExists(units));
  EXPECT_EQ(Calls(), "");
}

TEST(ScheduleOptions, OneActionAndASetupOnlyForARunWhenMounted) {
  const auto parse = [](std::vector<const char*> words) {
    words.insert(words.begin(), {"quillmere-cli", "schedule"});
    EXPECT_TRUE(cli::IsScheduleCommand(static_cast<int>(words.size()), words.data()));
    return cli::ParseScheduleCommandLine(static_cast<int>(words.size()), words.data());
  };
  const cli::ParsedSchedule mounted = parse({"--setup", "a b.qmb", "--when-mounted"});
  EXPECT_EQ(mounted.error, "");
  EXPECT_EQ(mounted.options.action, ScheduleAction::WhenMounted);
  EXPECT_EQ(mounted.options.setupFile, "a b.qmb");
  EXPECT_EQ(parse({"--when-mounted", "--setup=x.qmb"}).options.setupFile, "x.qmb");
  EXPECT_EQ(parse({"--off"}).options.action, ScheduleAction::Off);
  EXPECT_TRUE(parse({"--help"}).help);

  const struct {
    std::vector<const char*> words;
    const char* error;
  } refused[] = {
      {{}, "schedule needs one of --when-mounted, --daily, --list and --off"},
      {{"--daily", "--off"}, "schedule needs one of --when-mounted, --daily, --list and --off"},
      {{"--list", "--setup", "x.qmb"}, "--setup goes with --when-mounted only"},
      {{"--when-mounted", "--setup"}, "--setup needs a file name"},
      {{"--when-mounted", "--setup="}, "--setup needs a file name"},
      {{"--when-mounted", "backup-all"}, "schedule: unknown argument 'backup-all'"},
  };
  for (const auto& [words, error] : refused) EXPECT_EQ(parse(words).error, error) << error;

  const char* runner[] = {"quillmere-cli", "--setup", "schedule"};
  EXPECT_FALSE(cli::IsScheduleCommand(3, runner));
}

TEST(ScheduleCommand, TheRunnerTakesTheCommandWordFirst) {
  TestTree tree;
  const std::string home = tree.Path("home");
  MakeRunnerHome(home);
  tree.Folder("bin");
  ASSERT_EQ(symlink(QM_SYSTEMCTL_STAND_IN, tree.Path("bin/systemctl").c_str()), 0);
  ScopedVariable path("PATH", tree.Path("bin"));

  const RunnerResult help = RunRunner(home, {"schedule", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: quillmere-cli schedule --when-mounted"), std::string::npos);
  const RunnerResult wrong = RunRunner(home, {"schedule", "--weekly"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err,
            "quillmere-cli: schedule: unknown argument '--weekly'\n"
            "Try 'quillmere-cli schedule --help'.\n");
  const RunnerResult list = RunRunner(home, {"schedule", "--list"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("quillmere-backup.timer: not enabled"), std::string::npos);
  EXPECT_EQ(tree.Read("bin/systemctl.log"), "--user --quiet is-enabled quillmere-backup.timer\n");
}

}  // namespace
}  // namespace cli_tests
