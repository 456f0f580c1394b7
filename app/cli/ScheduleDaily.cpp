// SPDX-License-Identifier: GPL-3.0-or-later
// `schedule --daily`: the daily timer the package ships, enabled and started,
// with a marked record beside it so that --off knows to disable it again.
#include <string>

#include "app/cli/RunnerRun.h"
#include "app/cli/Schedule.h"
#include "app/cli/ScheduleTexts.h"
#include "app/cli/ScheduleUnits.h"
#include "common/PathSeparator.h"

namespace cli {

namespace {

std::string RecordFolder(const ScheduleServices& services) {
  return services.unitFolder + common::kPathSeparator + kDailyRecordFolder;
}

bool WriteRecord(ScheduleServices& services) {
  const std::string folder = RecordFolder(services);
  const std::string path = folder + common::kPathSeparator + kDailyRecordFile;
  platform::FsError error;
  platform::TextFileOptions options;
  options.permissions = 0644;
  std::string text;
  if (ReadUnitFile(services, path, text) == UnitFileState::Foreign) {
    services.prompts.Note(NotMadeBySchedule(path));
    return false;
  }
  if ((services.fs.FolderExists(folder) || services.fs.CreateFolder(folder, error)) &&
      services.fs.WriteTextFile(path, DailyRecordLines(), platform::LineBreak::Lf, error, options))
    return true;
  services.prompts.Note(CannotWriteUnit(path, error.description));
  return false;
}

}  // namespace

std::string DailyRecordPath(const ScheduleServices& services) {
  return RecordFolder(services) + common::kPathSeparator + kDailyRecordFile;
}

int ScheduleDaily(ScheduleServices& services) {
  // A timer the user enabled stays theirs: nothing is recorded, and --off leaves it.
  if (Systemctl(services, {"--quiet", "is-enabled", kDailyTimer}, false)) {
    std::fputs(DailyAlreadyEnabled(kDailyTimer).c_str(), services.out);
    return kExitOk;
  }
  if (!Systemctl(services, {"enable", kDailyTimer})) return kExitRefused;
  if (!WriteRecord(services)) {
    Systemctl(services, {"disable", kDailyTimer});
    return kExitRefused;
  }
  if (!Systemctl(services, {"start", kDailyTimer})) services.prompts.Note(kDailyEnabledNotStarted);
  std::fputs(DailyEnabled(kDailyTimer).c_str(), services.out);
  return kExitOk;
}

}  // namespace cli
