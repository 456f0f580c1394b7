// SPDX-License-Identifier: GPL-3.0-or-later
// The run log: the whole report of a run in a file of its own under the user's
// state folder, written a line at a time as the run goes, so that a killed run
// leaves its report up to the line it was writing. Logs are named by the run's
// start and what it did; the newest kRunLogsKept are kept. A log opens with the
// start time and the setup and closes with the end time and the duration, so
// that a log read later says when and on what its run ran.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OperationContext.h"
#include "engine/ReportTranscript.h"
#include "engine/RunState.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace engine {

inline constexpr int kRunLogsKept = 100;

// The word for an operation in log names and on the runner's command line:
// "check-state", "backup-all", "backup-modified", "list-folders"; "" for the
// others. The listing of the source folder's files is kListFilesWord.
std::string OperationWord(Operation operation);
inline constexpr const char* kListFilesWord = "list-files";

// <state folder>/quillmere/reports; "" when there is no state folder.
std::string RunLogFolder();

// Whether a file name is one that RunLog makes; only such files are ever removed
// from the folder.
bool IsRunLogName(std::string_view name);

// The line that the report window puts after the summary when it had to empty
// its text box during the run: where the whole report is.
std::string FullReportNotice(const std::string& logPath);

// What a log opens with: the operation's word (its name), the setup's lines,
// and the clock that gives its start and end.
struct RunLogStart {
  std::string word;
  std::vector<std::string> setup;
  const platform::Clock* clock = nullptr;
};
// The start of a run's log: the setup as the run takes it.
RunLogStart RunLogStartOf(const OperationContext& ctx, std::string word);

class RunLog final : public ReportLines {
 public:
  // Makes the folder with its missing levels, removes the oldest logs so that
  // kRunLogsKept remain with the new one, and creates the new log, named
  // "<start in local time, 2024-06-01T02-00-00>_<word>.log" ("_2", "_3", ...
  // before ".log" when the name is taken), with its opening lines. False with
  // the error when the log cannot be made; the run then goes on without one.
  bool Open(platform::FileSystem& fs, const std::string& folder, const RunLogStart& start,
            platform::FsError& error);
  // A line that cannot be written (a full disk) ends the log: it keeps the lines
  // before, and nothing more is written.
  void WriteLine(std::string_view line) override;
  // Open from Open until Close, unless a line could not be written.
  bool IsOpen() const { return file_ != nullptr; }
  // The run has ended: the closing line, and Path still names the log.
  void Close();
  // Why the log does not hold the whole report (a line or the close failed),
  // or nullopt while it does.
  const std::optional<platform::FsError>& Failure() const { return failure_; }
  const std::string& Path() const { return path_; }

 private:
  std::unique_ptr<platform::LineOutput> file_;
  std::optional<platform::FsError> failure_;
  std::string path_;
  const platform::Clock* clock_ = nullptr;
  std::time_t start_ = 0;
};

}  // namespace engine
