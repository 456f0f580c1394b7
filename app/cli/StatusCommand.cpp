// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/StatusCommand.h"

#include <vector>

#include "app/cli/Texts.h"
#include "common/LocalTime.h"
#include "engine/OutcomeLine.h"
#include "engine/OutcomeRecord.h"

namespace cli {

namespace {

std::string LocalTime(std::time_t moment) {
  return common::LocalTimeText(moment, "%Y-%m-%d %H:%M");
}

std::string StatusOf(const engine::OutcomeRecord& record, std::time_t now, int overdueDays) {
  std::string text = record.target + "\n";
  text += record.successTime == 0 ? kStatusNoSuccess
                                  : StatusSuccess(LocalTime(record.successTime),
                                                  engine::DaysBetween(record.successTime, now));
  if (record.attemptTime != 0)
    text += StatusAttempt(LocalTime(record.attemptTime), record.attemptOutcome);
  if (engine::BackupOverdue(record, now, overdueDays)) text += StatusOverdue(overdueDays);
  return text;
}

}  // namespace

int PrintStatus(platform::FileSystem& fs, const std::string& outcomeFolder, std::time_t now,
                int overdueDays, std::FILE* out) {
  const std::vector<engine::OutcomeRecord> records = engine::ReadAllOutcomes(fs, outcomeFolder);
  if (records.empty()) std::fputs(kStatusNoneRecorded.c_str(), out);
  int status = 0;
  for (const engine::OutcomeRecord& record : records) {
    std::fputs(StatusOf(record, now, overdueDays).c_str(), out);
    if (engine::BackupOverdue(record, now, overdueDays)) status = 1;
  }
  return status;
}

}  // namespace cli
