// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a run told and kept: the outcome line, the record per target, the
// overdue notice once a day, and the settings that turn them off.
#include "engine/RunNotices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "common/NumberFormat.h"
#include "engine/NoticeSettings.h"
#include "engine/OutcomeLine.h"
#include "engine/OutcomeRecord.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FixedClock.h"
#include "tests/support/TestTree.h"

namespace {

using engine::Operation;
using engine::OutcomeRecord;
using engine::RunState;

constexpr std::time_t kDay = 24 * 60 * 60;

class RecordingNotifier final : public platform::Notifier {
 public:
  bool Notify(const platform::Notification& notification) override {
    if (!reachable) return false;
    sent.push_back(notification);
    return true;
  }
  std::vector<platform::Notification> sent;
  bool reachable = true;
};

class CountingInhibitor final : public platform::SleepInhibitor {
 public:
  platform::InhibitorHold Inhibit(const std::string& why) override {
    reasons.push_back(why);
    return {};
  }
  std::vector<std::string> reasons;
};

RunState Ran(Operation operation, std::int32_t copied, std::int32_t errors, bool stopped = false) {
  RunState run;
  run.intOperation = operation;
  run.stats.lngTotalNumFilesCopied = copied;
  run.stats.lngTotalNumNewFiles = copied;
  run.stats.lngTotalNumCopyErrors = errors;
  run.blnStop = stopped;
  return run;
}

TEST(OutcomeLine, SaysWhatTheRunDidInOneLine) {
  const common::ScopedNumberFormat format(",", ".");
  struct Case {
    RunState run;
    bool ran;
    std::string refusal;
    std::string line;
  };
  const Case cases[] = {
      {Ran(Operation::BackupModifiedFiles, 1204, 2), true, "", "1,204 files copied, 2 errors"},
      {Ran(Operation::BackupAllFiles, 1, 1), true, "", "1 file copied, 1 error"},
      {Ran(Operation::BackupModifiedFiles, 0, 0), true, "", "Nothing to copy"},
      {Ran(Operation::BackupModifiedFiles, 0, 3), true, "", "0 files copied, 3 errors"},
      {Ran(Operation::BackupModifiedFiles, 5, 0, true), true, "", "Stopped: 5 files copied"},
      {Ran(Operation::CheckBackupState, 12, 0), true, "", "12 files to copy"},
      {Ran(Operation::CheckBackupState, 0, 0), true, "", "Nothing to copy"},
      {Ran(Operation::ListFolders, 0, 0), true, "", ""},
      {Ran(Operation::BackupModifiedFiles, 0, 0), false,
       "The target folder does not exist.\r\n\r\nCreate it now?",
       "Refused: The target folder does not exist."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::OutcomeLine(c.run, c.ran, c.refusal), c.line) << c.line;
  EXPECT_TRUE(engine::BackupSucceeded(Ran(Operation::BackupAllFiles, 3, 0), true));
  for (const RunState& failed :
       {Ran(Operation::BackupAllFiles, 3, 1), Ran(Operation::BackupAllFiles, 3, 0, true),
        Ran(Operation::CheckBackupState, 3, 0)})
    EXPECT_FALSE(engine::BackupSucceeded(failed, true));
}

TEST(OutcomeLine, ABackUpIsOverdueOnlyPastTheDaysOrWhenNoneSucceeded) {
  const std::time_t now = 1'800'000'000;
  OutcomeRecord record;
  record.target = "/media/usb";
  EXPECT_EQ(engine::OverdueLine(record, now, 7), "");  // never tried: nothing to say
  record.attemptTime = now - kDay;
  EXPECT_EQ(engine::OverdueLine(record, now, 7), "No back-up to /media/usb has succeeded yet.");
  record.successTime = now - 7 * kDay;
  EXPECT_EQ(engine::OverdueLine(record, now, 7), "");
  record.successTime = now - 7 * kDay - 1;
  EXPECT_EQ(engine::OverdueLine(record, now, 7), "The last back-up to /media/usb was 7 days ago.");
  record.successTime = now - 9 * kDay;
  EXPECT_EQ(engine::OverdueLine(record, now, 10), "");
  EXPECT_EQ(engine::OverdueLine(record, now, 1), "The last back-up to /media/usb was 9 days ago.");
}

class OutcomeRecordTest : public ::testing::Test {
 protected:
  testing_support::TestTree tree;
  platform::PosixFileSystem fs{nullptr};
  std::string folder = tree.Path("state/quillmere/outcomes");
};

TEST_F(OutcomeRecordTest, ARecordReadsBackAsWrittenWhateverItsTargetHolds) {
  const OutcomeRecord odd{"/media/odd\nname %0A 100%", 1'800'000'000, "Refused: it\rwent = wrong",
                          1'700'000'000, "2027-01-15"};
  const OutcomeRecord plain{"/media/plain", 1'800'000'100, "Nothing to copy", 1'800'000'100, ""};
  platform::FsError error;
  ASSERT_TRUE(engine::WriteOutcome(fs, folder, odd, error)) << error.description;
  ASSERT_TRUE(engine::WriteOutcome(fs, folder, plain, error)) << error.description;
  for (const OutcomeRecord& written : {odd, plain}) {
    const OutcomeRecord read = engine::ReadOutcome(fs, folder, written.target);
    EXPECT_EQ(read.target, written.target);
    EXPECT_EQ(read.attemptTime, written.attemptTime);
    EXPECT_EQ(read.attemptOutcome, written.attemptOutcome);
    EXPECT_EQ(read.successTime, written.successTime);
    EXPECT_EQ(read.missedNoticeDay, written.missedNoticeDay);
  }
  const std::vector<OutcomeRecord> all = engine::ReadAllOutcomes(fs, folder);
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0].target, odd.target);
  EXPECT_EQ(all[1].target, plain.target);
  // A rewrite replaces the record and leaves no second file.
  ASSERT_TRUE(engine::WriteOutcome(fs, folder, {plain.target, 5, "x", 0, ""}, error));
  EXPECT_EQ(engine::ReadAllOutcomes(fs, folder).size(), 2U);
  EXPECT_EQ(engine::ReadOutcome(fs, folder, plain.target).attemptOutcome, "x");
  // With or without its trailing separator, a target is the same one.
  EXPECT_EQ(engine::ReadOutcome(fs, folder, plain.target + "/").attemptOutcome, "x");
}

TEST_F(OutcomeRecordTest, AFileThatIsNoRecordIsPassedOver) {
  platform::FsError error;
  ASSERT_TRUE(engine::WriteOutcome(fs, folder, {"/media/a", 5, "x", 0, ""}, error));
  std::ofstream(folder + "/0000000000000000.outcome") << "not a record\ntarget=/media/b\n";
  const std::vector<OutcomeRecord> all = engine::ReadAllOutcomes(fs, folder);
  ASSERT_EQ(all.size(), 1U);
  EXPECT_EQ(all[0].target, "/media/a");
  EXPECT_EQ(engine::ReadOutcome(fs, folder, "/media/missing").attemptTime, 0);
}

class RunNoticesTest : public OutcomeRecordTest {
 protected:
  engine::RunNotices Notices(engine::NoticeSettings settings = {}) {
    return engine::RunNotices({notifier, inhibitor, fs, clock, folder, settings});
  }
  engine::RunEnd End(const RunState& run, bool ran, const std::string& refusal = "") {
    return {run, ran, refusal, "Back up new and modified", "/home/me", "/media/usb", true, "/log"};
  }

  RecordingNotifier notifier;
  CountingInhibitor inhibitor;
  testing_support::FixedClock clock;
};

TEST_F(RunNoticesTest, ABackUpIsKeptForItsTargetAndTold) {
  engine::RunNotices notices = Notices();
  notices.KeepAwake("/media/usb");
  EXPECT_EQ(inhibitor.reasons, std::vector<std::string>{"Backing up to /media/usb"});
  const RunState clean = Ran(Operation::BackupModifiedFiles, 2, 0);
  notices.RunEnded(End(clean, true));
  ASSERT_EQ(notifier.sent.size(), 1U);
  EXPECT_EQ(notifier.sent[0].summary, "2 files copied");
  EXPECT_EQ(notifier.sent[0].body, "Back up new and modified\n/home/me to /media/usb");
  EXPECT_EQ(notifier.sent[0].logPath, "/log");
  OutcomeRecord record = engine::ReadOutcome(fs, folder, "/media/usb");
  EXPECT_EQ(record.successTime, clock.now);
  EXPECT_EQ(record.attemptOutcome, "2 files copied");

  // One with errors is an attempt, not a success; a check is neither.
  const std::time_t firstSuccess = clock.now;
  clock.now += kDay;
  notices.RunEnded(End(Ran(Operation::BackupModifiedFiles, 1, 1), true));
  notices.RunEnded(End(Ran(Operation::CheckBackupState, 4, 0), true));
  record = engine::ReadOutcome(fs, folder, "/media/usb");
  EXPECT_EQ(record.successTime, firstSuccess);
  EXPECT_EQ(record.attemptTime, clock.now);
  EXPECT_EQ(record.attemptOutcome, "1 file copied, 1 error");
  EXPECT_EQ(notifier.sent.size(), 3U);

  // Turned off: kept, not told.
  Notices({false, 7}).RunEnded(End(clean, true));
  EXPECT_EQ(notifier.sent.size(), 3U);
  EXPECT_EQ(engine::ReadOutcome(fs, folder, "/media/usb").successTime, clock.now);
}

TEST_F(RunNoticesTest, ARefusalIsToldOnlyInAnUnattendedRunAndADeclineNever) {
  engine::RunNotices notices = Notices();
  RunState run = Ran(Operation::BackupModifiedFiles, 0, 0);
  notices.RunEnded(End(run, false, "Another run is backing up to /media/usb."));
  run.blnScheduledTask = true;
  notices.RunEnded(End(run, false, ""));  // declined: no message was shown
  EXPECT_TRUE(notifier.sent.empty());
  EXPECT_EQ(engine::ReadOutcome(fs, folder, "/media/usb").attemptTime, 0);

  notices.RunEnded(End(run, false, "Another run is backing up to /media/usb."));
  ASSERT_EQ(notifier.sent.size(), 1U);
  EXPECT_EQ(notifier.sent[0].summary, "Refused: Another run is backing up to /media/usb.");
  EXPECT_EQ(engine::ReadOutcome(fs, folder, "/media/usb").attemptOutcome, notifier.sent[0].summary);
}

TEST_F(RunNoticesTest, AnAbsentTargetIsToldOnceADayAndOnlyWhenOverdue) {
  engine::RunNotices notices = Notices({true, 7});
  platform::FsError error;
  ASSERT_TRUE(
      engine::WriteOutcome(fs, folder, {"/media/usb", 0, "", clock.now - 3 * kDay, ""}, error));
  RunState run = Ran(Operation::BackupModifiedFiles, 0, 0);
  run.blnScheduledTask = true;
  engine::RunEnd absent = End(run, false, "The target folder does not exist.");
  absent.targetThere = false;
  notices.RunEnded(absent);
  EXPECT_TRUE(notifier.sent.empty());  // three days: not overdue

  clock.now += 6 * kDay;       // nine days since the last success
  notifier.reachable = false;  // no session bus yet: the day is not used up
  notices.RunEnded(absent);
  EXPECT_EQ(engine::ReadOutcome(fs, folder, "/media/usb").missedNoticeDay, "");
  notifier.reachable = true;
  notices.RunEnded(absent);
  ASSERT_EQ(notifier.sent.size(), 1U);
  EXPECT_EQ(notifier.sent[0].summary, "No back-up for 9 days");
  EXPECT_EQ(notifier.sent[0].body,
            "The last back-up to /media/usb was 9 days ago.\nThe target folder is not there now.");
  clock.now += 60;
  notices.RunEnded(absent);  // the same day
  EXPECT_EQ(notifier.sent.size(), 1U);
  clock.now += kDay;
  notices.RunEnded(absent);
  EXPECT_EQ(notifier.sent.size(), 2U);
  const OutcomeRecord record = engine::ReadOutcome(fs, folder, "/media/usb");
  EXPECT_EQ(record.attemptOutcome, "Refused: The target folder does not exist.");
  EXPECT_EQ(record.missedNoticeDay, engine::LocalDay(clock.now));
}

TEST_F(OutcomeRecordTest, TheSettingsFileAndTheEnvironmentTurnTheNotificationsOff) {
  struct Case {
    std::string file;
    bool notify;
    int days;
  };
  const Case cases[] = {
      {"", true, 7},
      {"[General]\nEnabled=false\n", true, 7},  // another group's key
      {"[Notifications]\nEnabled=false\nOverdueDays=3\n", false, 3},
      {"[Notifications]\r\nEnabled = \"true\"\r\nOverdueDays=0\r\n", true, 7},
      {"[Notifications]\nenabled=0\nOverdueDays=two\n", true, 7},  // keys are as written
      {"[Notifications]\nEnabled=no\nOverdueDays=30\n", false, 30},
  };
  const std::string path = tree.Path("quillmere.ini");
  for (const Case& c : cases) {
    std::ofstream(path) << c.file;
    const engine::NoticeSettings settings = engine::ReadNoticeSettings(path);
    EXPECT_EQ(settings.notify, c.notify) << c.file;
    EXPECT_EQ(settings.overdueDays, c.days) << c.file;
  }
  std::ofstream(path) << "";
  setenv("QUILLMERE_NO_NOTIFY", "1", 1);
  EXPECT_FALSE(engine::ReadNoticeSettings(path).notify);
  unsetenv("QUILLMERE_NO_NOTIFY");
  EXPECT_TRUE(engine::ReadNoticeSettings(tree.Path("missing.ini")).notify);
}

}  // namespace
