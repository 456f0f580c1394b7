// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/FileCommands.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>

#include "app/cli/FileCommandTexts.h"
#include "app/cli/RunnerRun.h"
#include "common/LocalTime.h"
#include "common/PathSeparator.h"
#include "engine/FileVersions.h"
#include "platform/Paths.h"

namespace cli {

namespace {

using common::kPathSeparator;

// An absolute path without "." or ".." components; a relative one is taken
// from the current folder.
std::string NormalPath(const std::string& path) {
  std::filesystem::path whole(path);
  if (whole.is_relative()) whole = std::filesystem::path(platform::CurrentFolder()) / whole;
  return whole.lexically_normal().string();
}

// A folder's normal path with one separator at its end.
std::string FolderPath(const std::string& folder) {
  std::string path = NormalPath(folder);
  if (!path.ends_with(kPathSeparator)) path += kPathSeparator;
  return path;
}

// The part of `path` below `folder`, or nothing when it is not below it.
std::optional<std::string> Below(const std::string& folder, const std::string& path) {
  const std::string root = FolderPath(folder);
  if (!path.starts_with(root) || path.size() == root.size()) return std::nullopt;
  return path.substr(root.size());
}

// The file's path below both folders, or nothing for a path outside them (the
// versions folder counts as outside: its files are named by their own path).
std::optional<std::string> PathInSetup(const setup::Setup& setup, const std::string& given) {
  const std::string path = NormalPath(given);
  if (path.ends_with(kPathSeparator)) return std::nullopt;
  if (std::optional<std::string> relative = Below(setup.sourceFolder, path)) return relative;
  std::optional<std::string> relative = Below(setup.targetFolder, path);
  const std::string versions = std::string(engine::kVersionsFolderName) + kPathSeparator;
  if (relative && relative->starts_with(versions)) return std::nullopt;
  return relative;
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind(kPathSeparator);
  return slash == 0 ? std::string(1, kPathSeparator) : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  return path.substr(path.rfind(kPathSeparator) + 1);
}

std::string LocalTime(const timespec& moment) {
  return common::LocalTimeText(moment.tv_sec, "%Y-%m-%d %H:%M:%S");
}

int ListVersions(const engine::FileCopies& copies, FileCommandServices& services) {
  std::string listing;
  if (copies.current) {
    listing += CopyLine(kCurrentCopy, LocalTime(copies.current->modified), copies.current->size);
  }
  for (const engine::FileCopy& copy : copies.versions)
    listing += CopyLine(copy.run, LocalTime(copy.modified), copy.size);
  return std::fputs(listing.c_str(), services.out) >= 0 ? kExitOk : kExitErrors;
}

// The copy that restore is asked for, or nothing after the note that says why.
std::optional<engine::FileCopy> ChosenCopy(const engine::FileCopies& copies,
                                           const FileCommandOptions& options,
                                           SchedulerPrompts& prompts) {
  if (options.version.empty()) {
    if (!copies.current) prompts.Note(NoCurrentCopy(options.path));
    return copies.current;
  }
  for (const engine::FileCopy& copy : copies.versions)
    if (copy.run == options.version) return copy;
  prompts.Note(NoSuchVersion(options.version));
  return std::nullopt;
}

// The target side follows no link: a copy that is not a regular file is not
// copied back.
bool IsRegularFile(const platform::FileStatus& status, platform::FsError& error) {
  if (status.kind == platform::FileKind::File) return true;
  error = platform::ErrorFromErrno(ELOOP);
  return false;
}

// Copies `copy` into `folder` as `name`, never over an existing entry: the copy
// is made unnamed, or under a temporary name, and gets its name only when it is
// complete; the file system is flushed before the restore is told as done.
int CopyBack(const engine::FileCopy& copy, const std::string& folder, const std::string& name,
             FileCommandServices& services) {
  platform::FileSystem& fs = services.fs;
  const std::string destination = folder + kPathSeparator + name;
  platform::OpenFolder from;
  platform::OpenFolder into;
  platform::FileStatus status;
  platform::CopyOutcome outcome;
  platform::FsError error;
  const bool copied =
      fs.OpenFolderPath(ParentOf(copy.path), from, error) &&
      fs.StatEntry(from, NameOf(copy.path), platform::Side::Target, status, error) &&
      IsRegularFile(status, error) && fs.OpenFolderPath(folder, into, error) &&
      fs.CopyEntry(from, NameOf(copy.path), into, name, platform::CopyMode::NewFile, outcome,
                   error) &&
      fs.FlushFileSystem(into, error);
  if (!copied && error.systemError == EEXIST) {
    services.prompts.Note(NameTaken(destination));
    return kExitRefused;
  }
  if (!copied) {
    services.prompts.Note(NotRestored(destination, error.description));
    return kExitErrors;
  }
  return std::fputs(Restored(copy.path, destination).c_str(), services.out) >= 0 ? kExitOk
                                                                                 : kExitErrors;
}

int RestoreCopy(const engine::FileCopies& copies, const std::string& relative,
                const FileCommandOptions& options, const setup::Setup& setup,
                FileCommandServices& services) {
  const std::optional<engine::FileCopy> copy = ChosenCopy(copies, options, services.prompts);
  if (!copy) return kExitErrors;
  if (!options.toFolder.empty())
    return CopyBack(*copy, NormalPath(options.toFolder), NameOf(relative), services);
  const std::string besideSource = NormalPath(setup.sourceFolder + relative);
  const std::string name = engine::RestoredName(NameOf(relative), engine::CopyTimeForName(*copy));
  return CopyBack(*copy, ParentOf(besideSource), name, services);
}

}  // namespace

int RunFileCommand(const FileCommandOptions& options, const setup::Setup& setup,
                   FileCommandServices& services) {
  const std::optional<std::string> relative = PathInSetup(setup, options.path);
  if (!relative) {
    services.prompts.Note(PathOutsideFolders(options.path));
    return kExitRefused;
  }
  const engine::FileCopies copies =
      engine::ListFileCopies(services.fs, FolderPath(setup.targetFolder), *relative);
  if (!copies.current && copies.versions.empty()) {
    services.prompts.Note(NoCopies(options.path));
    return kExitErrors;
  }
  if (options.command == FileCommand::Versions) return ListVersions(copies, services);
  return RestoreCopy(copies, *relative, options, setup, services);
}

}  // namespace cli
