// SPDX-License-Identifier: GPL-3.0-or-later
// `schedule --when-mounted`: the setup's target disk found in the mount table,
// and a service written and enabled that backs the setup up whenever that file
// system is mounted.
#include <unistd.h>

#include <string>
#include <vector>

#include "app/cli/RunnerRun.h"
#include "app/cli/RunnerSetup.h"
#include "app/cli/Schedule.h"
#include "app/cli/ScheduleTexts.h"
#include "app/cli/ScheduleUnits.h"
#include "app/cli/UnitNames.h"
#include "common/PathSeparator.h"
#include "platform/MountTable.h"
#include "platform/Paths.h"

namespace cli {

namespace {

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path.front() == common::kPathSeparator) return path;
  return platform::CurrentFolder() + common::kPathSeparator + path;
}

// The setup file to run, resolved, and the setup it holds; false after the
// refusal's message.
bool LoadSetup(const ScheduleOptions& options, ScheduleServices& services, std::string& setupPath,
               setup::Setup& setup) {
  const bool lastRun = options.setupFile.empty();
  const std::string path =
      lastRun ? LastRunSetupPath(services.fs, services.texts) : AbsolutePath(options.setupFile);
  std::vector<setup::DroppedName> dropped;
  if (!LoadRunnerSetup(services.fs, services.texts, services.prompts, path, lastRun, setup,
                       dropped))
    return false;
  setupPath = platform::ResolvedPath(path);
  return !setupPath.empty();
}

// "" after the refusal's message.
std::string Refused(SchedulerPrompts& prompts, const std::string& message) {
  prompts.Note(message);
  return "";
}

// The mount point that holds the target folder; "" after the refusal's message.
std::string TargetMountPoint(ScheduleServices& services, const std::string& target) {
  SchedulerPrompts& prompts = services.prompts;
  if (target.empty()) return Refused(prompts, kNoTargetInSetup);
  if (!services.fs.FolderExists(target)) return Refused(prompts, TargetFolderMissing(target));
  std::vector<platform::Mount> mounts;
  if (!platform::ReadMountInfo(services.mountTablePath, mounts))
    return Refused(prompts, MountTableUnreadable(services.mountTablePath));
  const platform::Mount* mount = platform::MountHolding(mounts, platform::ResolvedPath(target));
  if (mount == nullptr) return Refused(prompts, NoMountPointHolds(target));
  // A file system that is always mounted never starts the service.
  if (mount->mountPoint == "/") return Refused(prompts, TargetOnRootFileSystem(target));
  return mount->mountPoint;
}

// Every path goes into the unit file unchanged, or the run is refused.
bool FitsInService(ScheduleServices& services, const MountedRun& run) {
  for (const std::string* path : {&run.runnerPath, &run.setupPath, &run.mountPoint}) {
    if (FitsInUnitFile(*path)) continue;
    services.prompts.Note(CannotGoInUnitFile(*path));
    return false;
  }
  if (ExecProgram(run.runnerPath).empty()) {
    services.prompts.Note(RunnerCannotBeStarted(run.runnerPath));
    return false;
  }
  if (!MountUnitName(run.mountPoint).empty()) return true;
  services.prompts.Note(NoMountUnitName(run.mountPoint));
  return false;
}

// The unit folder and the levels above it that are missing.
bool MakeUnitFolder(ScheduleServices& services) {
  const std::string& folder = services.unitFolder;
  if (folder.empty()) {
    services.prompts.Note(kNoUnitFolder);
    return false;
  }
  for (std::size_t slash = 1; slash != std::string::npos;) {
    slash = folder.find(common::kPathSeparator, slash + 1);
    const std::string level = folder.substr(0, slash);
    platform::FsError error;
    if (services.fs.FolderExists(level) || services.fs.CreateFolder(level, error)) continue;
    services.prompts.Note(CannotWriteUnit(level, error.description));
    return false;
  }
  return true;
}

// Written beside its place under a name of its own, then renamed over it, so
// that the manager never reads half a unit.
bool WriteUnit(ScheduleServices& services, const std::string& path,
               const std::vector<std::string>& lines) {
  const std::string temporary = path + ".new-" + std::to_string(getpid());
  platform::FsError error;
  platform::TextFileOptions options;
  options.newFile = true;
  options.permissions = 0644;
  if (!services.fs.WriteTextFile(temporary, lines, platform::LineBreak::Lf, error, options)) {
    services.prompts.Note(CannotWriteUnit(path, error.description));
    return false;
  }
  if (services.fs.RenameFile(temporary, path, error)) return true;
  services.prompts.Note(CannotWriteUnit(path, error.description));
  platform::FsError ignored;
  services.fs.DeleteFile(temporary, ignored);  // its own file, made just now
  return false;
}

}  // namespace

int ScheduleWhenMounted(const ScheduleOptions& options, ScheduleServices& services) {
  MountedRun run;
  run.runnerPath = services.runnerPath;
  setup::Setup setup;
  if (!LoadSetup(options, services, run.setupPath, setup)) return kExitRefused;
  run.mountPoint = TargetMountPoint(services, setup.targetFolder);
  if (run.mountPoint.empty() || !FitsInService(services, run) || !MakeUnitFolder(services))
    return kExitRefused;

  const std::string name = MountedServiceName(run.setupPath);
  const std::string path = services.unitFolder + common::kPathSeparator + name;
  std::string text;
  const UnitFileState state = ReadUnitFile(services, path, text);
  if (state == UnitFileState::Foreign) {
    services.prompts.Note(NotMadeBySchedule(path));
    return kExitRefused;
  }
  // The service of an earlier schedule may wait on another disk: its link goes first.
  if (state == UnitFileState::Ours) Systemctl(services, {"disable", name});
  if (!WriteUnit(services, path, MountedServiceLines(run))) return kExitRefused;
  if (!Systemctl(services, {"enable", name})) {
    services.prompts.Note(WrittenButNotEnabled(path));
    return kExitRefused;
  }
  std::fputs(ScheduledWhenMounted(run.setupPath, run.mountPoint, path).c_str(), services.out);
  return kExitOk;
}

}  // namespace cli
