// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RunNotices.h"

#include "engine/OutcomeLine.h"
#include "engine/Texts.h"

namespace engine {

platform::InhibitorHold RunNotices::KeepAwake(const std::string& target) {
  return services_.inhibitor.Inhibit(kBackingUpTo + target);
}

void RunNotices::RunEnded(const RunEnd& end) {
  // A refusal in front of the user was a message box they answered; a run they
  // declined was no attempt.
  if (!end.ran && (end.refusal.empty() || !end.run.blnScheduledTask)) return;
  const std::string line = OutcomeLine(end.run, end.ran, end.refusal);
  if (line.empty()) return;
  const std::time_t now = services_.clock.Now();
  OutcomeRecord record;
  if (IsBackup(end.run.intOperation)) {
    record = ReadOutcome(services_.fs, services_.outcomeFolder, end.target);
    record.attemptTime = now;
    record.attemptOutcome = line;
    if (BackupSucceeded(end.run, end.ran)) record.successTime = now;
    platform::FsError error;
    WriteOutcome(services_.fs, services_.outcomeFolder, record, error);
  }
  if (!services_.settings.notify) return;
  if (!end.ran && !end.targetThere) {
    // The back-up disk is not plugged in: normal for a laptop, worth a word
    // only when the back-ups have fallen behind.
    if (IsBackup(end.run.intOperation)) NotifyOverdue(record);
    return;
  }
  services_.notifier.Notify({line, RunFromTo(end.caption, end.source, end.target), end.logPath});
}

void RunNotices::NotifyOverdue(OutcomeRecord& record) {
  const std::time_t now = services_.clock.Now();
  const std::string today = LocalDay(now);
  const int days = services_.settings.overdueDays;
  if (record.missedNoticeDay == today || !BackupOverdue(record, now, days)) return;
  const std::string summary =
      record.successTime == 0 ? kNoBackupYet : NoBackupFor(DaysBetween(record.successTime, now));
  // The day is stamped only when the notice went: a bus that comes later that day still gets it.
  if (!services_.notifier.Notify(
          {summary, OverdueLine(record, now, days) + "\n" + kTargetNotThere, ""}))
    return;
  record.missedNoticeDay = today;
  platform::FsError error;
  WriteOutcome(services_.fs, services_.outcomeFolder, record, error);
}

}  // namespace engine
