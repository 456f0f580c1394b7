// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OutcomeLine.h"

#include "common/LocalTime.h"
#include "common/NumberFormat.h"
#include "engine/Texts.h"

namespace engine {

namespace {

constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;

std::string Grouped(std::int32_t number) {
  return common::FormatGroupedNumber(number, 0);
}

std::string FirstLine(const std::string& text) {
  const std::size_t end = text.find_first_of("\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

std::string WithErrors(std::string line, std::int32_t errors) {
  if (errors > 0) line += ", " + ErrorsCount(Grouped(errors), errors == 1);
  return line;
}

}  // namespace

std::string OutcomeLine(const RunState& run, bool ran, const std::string& refusal) {
  if (!ran) return kRefusedPrefix + FirstLine(refusal);
  const RunStatistics& stats = run.stats;
  const std::string stopped = run.blnStop ? kStoppedPrefix : "";
  if (IsBackup(run.intOperation)) {
    const std::int32_t copied = stats.lngTotalNumFilesCopied;
    if (copied == 0 && stats.lngTotalNumCopyErrors == 0) return stopped + kNothingToCopy;
    return stopped + WithErrors(FilesCount(Grouped(copied), copied == 1) + kCopiedSuffix,
                                stats.lngTotalNumCopyErrors);
  }
  if (run.intOperation == Operation::CheckBackupState) {
    const std::int32_t toCopy = stats.lngTotalNumNewFiles + stats.lngTotalNumModifiedFiles;
    if (toCopy == 0 && stats.lngTotalNumCopyErrors == 0) return stopped + kNothingToCopy;
    return stopped + WithErrors(FilesCount(Grouped(toCopy), toCopy == 1) + kToCopySuffix,
                                stats.lngTotalNumCopyErrors);
  }
  return "";
}

bool BackupSucceeded(const RunState& run, bool ran) {
  return ran && IsBackup(run.intOperation) && !run.blnStop && run.stats.lngTotalNumCopyErrors == 0;
}

int DaysBetween(std::time_t since, std::time_t now) {
  return now > since ? static_cast<int>((now - since) / kSecondsPerDay) : 0;
}

bool BackupOverdue(const OutcomeRecord& record, std::time_t now, int days) {
  if (record.successTime == 0) return record.attemptTime != 0;
  return now - record.successTime > static_cast<std::time_t>(days) * kSecondsPerDay;
}

std::string OverdueLine(const OutcomeRecord& record, std::time_t now, int days) {
  if (!BackupOverdue(record, now, days)) return "";
  if (record.successTime == 0) return NoBackupSucceededTo(record.target);
  return LastBackupDaysAgo(record.target, DaysBetween(record.successTime, now));
}

std::string LocalDay(std::time_t moment) {
  return common::LocalTimeText(moment, "%Y-%m-%d");
}

}  // namespace engine
