// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RunLog.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/LocalTime.h"
#include "common/PathSeparator.h"
#include "engine/Texts.h"
#include "engine/TimeLeft.h"
#include "folders/FolderServices.h"
#include "platform/Paths.h"

namespace engine {

namespace {

constexpr std::string_view kTimePattern = "dddd-dd-ddTdd-dd-dd";
constexpr std::string_view kSuffix = ".log";
constexpr unsigned long kNameTries = 100;  // names taken by other programs meanwhile

// "2024-06-01 02:00:00 +0200": the local time, with its offset, as a log says it.
std::string LogTime(std::time_t time) {
  return common::LocalTimeText(time, "%Y-%m-%d %H:%M:%S %z");
}

std::string YesNo(setup::CheckBox box) {
  return box == setup::CheckBox::Ticked ? "yes" : "no";
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string StartText(std::time_t start) {
  return common::LocalTimeText(start, "%Y-%m-%dT%H-%M-%S");
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || c == '-';
}

bool MatchesTimePattern(std::string_view text) {
  if (text.size() != kTimePattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kTimePattern[i] == 'd' ? !IsDigit(text[i]) : text[i] != kTimePattern[i]) return false;
  }
  return true;
}

bool AllOf(std::string_view text, bool (*test)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

// A run log's place in age order: its start time, then its number among the
// runs started in that second (the first has none), then the rest of its name.
struct LogAge {
  std::string_view start;
  unsigned long number = 1;
  std::string_view name;

  explicit LogAge(std::string_view logName)
      : start(logName.substr(0, kTimePattern.size())), name(logName) {
    std::string_view rest = logName.substr(kTimePattern.size() + 1);
    rest.remove_suffix(kSuffix.size());
    const std::size_t underscore = rest.find('_');
    if (underscore != std::string_view::npos)
      number = std::strtoul(std::string(rest.substr(underscore + 1)).c_str(), nullptr, 10);
  }
  bool operator<(const LogAge& other) const {
    return std::tie(start, number, name) < std::tie(other.start, other.number, other.name);
  }
};

std::vector<std::string> RunLogNames(platform::FileSystem& fs, const std::string& folder) {
  platform::FolderListing listing;
  platform::FsError error;
  std::vector<std::string> logs;
  if (!fs.ListFolder(folder, platform::ListDetail::NamesOnly, listing, error)) return logs;
  for (const platform::FileEntry& file : listing.files)
    if (IsRunLogName(file.name)) logs.push_back(file.name);
  return logs;
}

// Removes the oldest logs so that `room` more fit under the limit: by start
// time, and within one second by number (the text order would put "_10"
// before "_2").
void RemoveOldestLogs(platform::FileSystem& fs, const std::string& folder,
                      std::vector<std::string> logs, int room) {
  const std::size_t keep = static_cast<std::size_t>(std::max(0, kRunLogsKept - room));
  if (logs.size() <= keep) return;
  std::sort(logs.begin(), logs.end(),
            [](const std::string& a, const std::string& b) { return LogAge(a) < LogAge(b); });
  platform::FsError error;
  for (std::size_t i = 0; i < logs.size() - keep; ++i)
    fs.DeleteFile(folder + common::kPathSeparator + logs[i], error);
}

// The number the next log of `stem` takes: one past the highest of that stem,
// so that a log removed for room never lets a newer run take an older number.
unsigned long NextNumber(const std::vector<std::string>& logs, const std::string& stem) {
  unsigned long highest = 0;
  for (const std::string& log : logs) {
    if (log == stem + std::string(kSuffix)) highest = std::max(highest, 1UL);
    if (log.starts_with(stem + "_")) highest = std::max(highest, LogAge(log).number);
  }
  return highest + 1;
}

}  // namespace

std::string OperationWord(Operation operation) {
  switch (operation) {
    case Operation::CheckBackupState: return "check-state";
    case Operation::BackupAllFiles: return "backup-all";
    case Operation::BackupModifiedFiles: return "backup-modified";
    case Operation::ListFolders: return "list-folders";
    default: return "";
  }
}

std::string RunLogFolder() {
  const std::string state = platform::StateFolder();
  return state.empty() ? "" : state + "/quillmere/reports";
}

bool IsRunLogName(std::string_view name) {
  if (name.size() <= kTimePattern.size() + 1 + kSuffix.size() ||
      !MatchesTimePattern(name.substr(0, kTimePattern.size())) ||
      name[kTimePattern.size()] != '_' || name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return false;
  }
  std::string_view rest = name.substr(kTimePattern.size() + 1);
  rest.remove_suffix(kSuffix.size());
  const std::size_t underscore = rest.find('_');
  if (underscore == std::string_view::npos) return AllOf(rest, IsWordCharacter);
  return AllOf(rest.substr(0, underscore), IsWordCharacter) &&
         AllOf(rest.substr(underscore + 1), IsDigit);
}

std::string FullReportNotice(const std::string& logPath) {
  return WholeReportIn(logPath);
}

RunLogStart RunLogStartOf(const OperationContext& ctx, std::string word) {
  const setup::Setup& setup = ctx.setup;
  RunLogStart start{std::move(word), {}, &ctx.clock};
  std::vector<std::string>& lines = start.setup;
  lines.push_back(kLogSourceFolder + setup.sourceFolder);
  lines.push_back(kLogTargetFolder + setup.targetFolder);
  if (!setup.includedFolders.empty())
    lines.push_back(kLogIncludedFolders + Joined(setup.includedFolders));
  lines.push_back(kLogIncludeSubfolders + YesNo(setup.includeSubfolders));
  lines.push_back(kLogExcludeSourceFiles + YesNo(setup.excludeFilesInSourceFolder));
  if (!setup.fileExtension.empty()) lines.push_back(kLogFileExtension + setup.fileExtension);
  if (!setup.excludedFilepaths.empty()) lines.push_back(kLogSkipList + setup.excludedFilepaths);
  if (ctx.run.intOperation == Operation::BackupModifiedFiles)
    lines.push_back(kLogModifiedSince + ctx.choices.modifiedSinceText);
  lines.push_back(kLogSummaryOnly + YesNo(setup.suppressDetailedReports));
  return start;
}

bool RunLog::Open(platform::FileSystem& fs, const std::string& folder, const RunLogStart& run,
                  platform::FsError& error) {
  Close();
  failure_.reset();
  path_.clear();
  clock_ = run.clock;
  start_ = clock_ != nullptr ? clock_->Now() : 0;
  const std::time_t start = start_;
  const std::string& word = run.word;
  if (!folders::FolderExists(fs, folder) && !folders::CreateFolderPath(fs, folder)) {
    error = platform::ErrorFromErrno(ENOENT);
    error.description = kCannotMakeFolder + folder;
    return false;
  }
  const std::vector<std::string> logs = RunLogNames(fs, folder);
  RemoveOldestLogs(fs, folder, logs, 1);
  const std::string name = StartText(start) + "_" + word;
  const std::string stem = folder + common::kPathSeparator + name;
  // Another program may take a number first: the next one is tried then.
  const unsigned long first = NextNumber(logs, name);
  for (unsigned long i = first; i < first + kNameTries; ++i) {
    const std::string path = stem + (i == 1 ? "" : "_" + std::to_string(i)) + std::string(kSuffix);
    file_ = fs.CreateLineFile(path, platform::LineFileMode::NewOnly, error);
    if (file_ != nullptr) {
      path_ = path;
      WriteLine(RunLogOpening(LogTime(start)));
      for (const std::string& line : run.setup) WriteLine(line);
      WriteLine("");
      return true;
    }
    if (error.number != platform::kErrorFileExists) return false;
  }
  return false;
}

void RunLog::WriteLine(std::string_view line) {
  platform::FsError error;
  if (file_ == nullptr || file_->WriteLine(line, error)) return;
  failure_ = error;
  file_->Close(error);
  file_.reset();
}

void RunLog::Close() {
  if (file_ == nullptr) return;
  if (clock_ != nullptr) {
    const std::time_t end = clock_->Now();
    WriteLine("");
    WriteLine(RunLogClosing(LogTime(end), DurationText(end - start_)));
    if (file_ == nullptr) return;  // that line found the disk full
  }
  platform::FsError error;
  if (!file_->Close(error)) failure_ = error;
  file_.reset();
}

}  // namespace engine
