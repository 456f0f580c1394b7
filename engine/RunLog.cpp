#include "engine/RunLog.h"

#include <algorithm>
#include <vector>

#include "common/PathSeparator.h"
#include "engine/Texts.h"
#include "folders/FolderServices.h"
#include "platform/Paths.h"

namespace engine {

namespace {

constexpr std::string_view kTimePattern = "dddd-dd-ddTdd-dd-dd";
constexpr std::string_view kSuffix = ".log";
constexpr int kNameTries = 100;  // runs of one operation started in the same second

std::string StartText(std::time_t start) {
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&start, &local) != nullptr)
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
  return text;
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

// Removes the oldest logs of the folder so that `room` more fit under the limit.
void RemoveOldestLogs(platform::FileSystem& fs, const std::string& folder, int room) {
  platform::FolderListing listing;
  platform::FsError error;
  if (!fs.ListFolder(folder, platform::ListDetail::NamesOnly, listing, error)) return;
  std::vector<std::string> logs;
  for (const platform::FileEntry& file : listing.files)
    if (IsRunLogName(file.name)) logs.push_back(file.name);
  const std::size_t keep = static_cast<std::size_t>(std::max(0, kRunLogsKept - room));
  if (logs.size() <= keep) return;
  // The names begin with the start time: name order is age order.
  std::sort(logs.begin(), logs.end());
  for (std::size_t i = 0; i < logs.size() - keep; ++i)
    fs.DeleteFile(folder + common::kPathSeparator + logs[i], error);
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

bool RunLog::Open(platform::FileSystem& fs, const std::string& folder, std::time_t start,
                  const std::string& word, platform::FsError& error) {
  file_.Close();
  path_.clear();
  if (!folders::FolderExists(fs, folder) && !folders::CreateFolderPath(fs, folder)) {
    error = platform::ErrorFromErrno(ENOENT);
    error.description = kCannotMakeFolder + folder;
    return false;
  }
  RemoveOldestLogs(fs, folder, 1);
  const std::string stem = folder + common::kPathSeparator + StartText(start) + "_" + word;
  for (int i = 1; i <= kNameTries; ++i) {
    const std::string path = stem + (i == 1 ? "" : "_" + std::to_string(i)) + std::string(kSuffix);
    if (file_.Create(path, platform::LineFile::Mode::NewOnly, error)) {
      path_ = path;
      return true;
    }
    if (error.number != platform::kErrorFileExists) return false;
  }
  return false;
}

void RunLog::WriteLine(std::string_view line) {
  platform::FsError error;
  if (file_.IsOpen() && !file_.WriteLine(line, error)) file_.Close();
}

}  // namespace engine
