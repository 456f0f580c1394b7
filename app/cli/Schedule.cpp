// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Schedule.h"

#include <algorithm>
#include <cerrno>

#include "app/cli/RunnerRun.h"
#include "app/cli/ScheduleTexts.h"
#include "app/cli/ScheduleUnits.h"

namespace cli {

namespace {

// A unit file of schedule's is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kUnitFileMaxBytes = 64 * 1024;

std::string CommandText(const std::vector<std::string>& arguments) {
  std::string text = "systemctl --user";
  for (const std::string& argument : arguments) text += " " + argument;
  return text;
}

std::string FailureText(const platform::CommandResult& result) {
  if (!result.started) return platform::ErrorFromErrno(result.startError).description;
  if (!result.exited) return kEndedBySignal;
  return ExitStatusText(result.exitStatus);
}

}  // namespace

int RunSchedule(const ScheduleOptions& options, ScheduleServices& services) {
  switch (options.action) {
    case ScheduleAction::WhenMounted: return ScheduleWhenMounted(options, services);
    case ScheduleAction::Daily: return ScheduleDaily(services);
    case ScheduleAction::List: return ListSchedule(services);
    case ScheduleAction::Off: return ScheduleOff(services);
    case ScheduleAction::None: break;
  }
  services.prompts.Note(kOneScheduleAction);
  return kExitRefused;
}

bool Systemctl(ScheduleServices& services, const std::vector<std::string>& arguments,
               bool noteFailure) {
  std::vector<std::string> command = {"systemctl", "--user"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const platform::CommandResult result = services.commands.Run(command);
  if (result.Succeeded()) return true;
  if (noteFailure)
    services.prompts.Note(CommandFailed(CommandText(arguments), FailureText(result)));
  return false;
}

UnitFileState ReadUnitFile(ScheduleServices& services, const std::string& path, std::string& text) {
  platform::FileStatus status;
  platform::FsError error;
  if (!services.fs.Stat(path, status, error))
    return error.systemError == ENOENT ? UnitFileState::Missing : UnitFileState::Foreign;
  if (!services.fs.ReadTextFile(path, text, error, kUnitFileMaxBytes))
    return UnitFileState::Foreign;
  return IsScheduleFile(text) ? UnitFileState::Ours : UnitFileState::Foreign;
}

std::vector<std::string> MountedServiceFiles(ScheduleServices& services) {
  platform::FolderListing listing;
  platform::FsError error;
  std::vector<std::string> names;
  if (!services.fs.ListFolder(services.unitFolder, platform::ListDetail::TargetFiles, listing,
                              error))
    return names;
  for (const platform::FileEntry& file : listing.files)
    if (file.name.starts_with(kMountedServicePrefix) && file.name.ends_with(kServiceSuffix))
      names.push_back(file.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace cli
