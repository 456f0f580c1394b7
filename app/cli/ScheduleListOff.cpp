// SPDX-License-Identifier: GPL-3.0-or-later
// `schedule --list` and `schedule --off`: what schedule made, found by its
// marker line, shown, or disabled and removed; everything else is left alone.
#include <string>
#include <vector>

#include "app/cli/RunnerRun.h"
#include "app/cli/Schedule.h"
#include "app/cli/ScheduleTexts.h"
#include "app/cli/ScheduleUnits.h"
#include "common/PathSeparator.h"
#include "platform/EmptyFolder.h"

namespace cli {

namespace {

std::string UnitPath(const ScheduleServices& services, const std::string& name) {
  return services.unitFolder + common::kPathSeparator + name;
}

bool IsEnabled(ScheduleServices& services, const std::string& unit) {
  return Systemctl(services, {"--quiet", "is-enabled", unit}, false);
}

bool DailyRecorded(ScheduleServices& services) {
  std::string text;
  return ReadUnitFile(services, DailyRecordPath(services), text) == UnitFileState::Ours;
}

bool Remove(ScheduleServices& services, const std::string& path) {
  platform::FsError error;
  if (services.fs.DeleteFile(path, error)) {
    std::fputs(Removed(path).c_str(), services.out);
    return true;
  }
  services.prompts.Note(CannotRemove(path, error.description));
  return false;
}

// Disabled first, so that no link of the manager's is left pointing nowhere.
bool RemoveService(ScheduleServices& services, const std::string& name) {
  const std::string path = UnitPath(services, name);
  std::string text;
  if (ReadUnitFile(services, path, text) != UnitFileState::Ours) {
    services.prompts.Note(NotMadeBySchedule(path));
    return true;
  }
  return Systemctl(services, {"disable", name}) && Remove(services, path);
}

bool DisableDaily(ScheduleServices& services) {
  if (!DailyRecorded(services)) return true;
  if (!Systemctl(services, {"disable", kDailyTimer})) return false;
  if (Systemctl(services, {"--quiet", "is-active", kDailyTimer}, false))
    Systemctl(services, {"stop", kDailyTimer});
  std::fputs(DailyDisabled(kDailyTimer).c_str(), services.out);
  if (!Remove(services, DailyRecordPath(services))) return false;
  platform::RemoveEmptyFolder(UnitPath(services, kDailyRecordFolder));
  return true;
}

}  // namespace

int ListSchedule(ScheduleServices& services) {
  bool listed = false;
  for (const std::string& name : MountedServiceFiles(services)) {
    std::string text;
    if (ReadUnitFile(services, UnitPath(services, name), text) != UnitFileState::Ours) continue;
    std::fputs(
        ListedService(name, IsEnabled(services, name), CommentValue(text, kMountPointComment),
                      CommentValue(text, kSetupComment))
            .c_str(),
        services.out);
    listed = true;
  }
  if (!listed) std::fputs(kNoMountedServices.c_str(), services.out);
  const bool enabled = IsEnabled(services, kDailyTimer);
  const bool active = enabled && Systemctl(services, {"--quiet", "is-active", kDailyTimer}, false);
  std::fputs(ListedDailyTimer(kDailyTimer, enabled, DailyRecorded(services), active).c_str(),
             services.out);
  return kExitOk;
}

int ScheduleOff(ScheduleServices& services) {
  const std::vector<std::string> names = MountedServiceFiles(services);
  const bool daily = DailyRecorded(services);
  bool done = true;
  for (const std::string& name : names) done = RemoveService(services, name) && done;
  done = DisableDaily(services) && done;
  if (names.empty() && !daily) std::fputs(kNothingToRemove.c_str(), services.out);
  return done ? kExitOk : kExitRefused;
}

}  // namespace cli
