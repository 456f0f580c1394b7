// The built runner as a process: started with its arguments and per-user folders
// of the test's own, its standard output and error caught in files, signalled,
// and waited for.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace cli_tests {

struct RunnerResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;  // standard output
  std::string err;  // standard error
};

// `home` holds the runner's config/, state/ and runtime/ folders and the files
// that catch its output; the runner gets LC_ALL=C and no display. `program` is
// the built runner unless a copy of it is named.
class RunnerProcess {
 public:
  RunnerProcess(const std::string& home, const std::vector<std::string>& arguments,
                const std::string& program = QM_CLI_PATH);
  ~RunnerProcess();
  RunnerProcess(const RunnerProcess&) = delete;
  RunnerProcess& operator=(const RunnerProcess&) = delete;

  pid_t Pid() const { return pid_; }
  void Signal(int signal) const;
  // Waits for the end; the outputs are read then.
  RunnerResult Wait();

 private:
  std::string home_;
  pid_t pid_ = -1;
  bool waited_ = false;
  RunnerResult result_;
};

// Starts the runner and waits for it.
RunnerResult RunRunner(const std::string& home, const std::vector<std::string>& arguments,
                       const std::string& program = QM_CLI_PATH);

// Copies the built runner and its catalogue into `folder`, open to everyone, and
// returns the copy's path: a user who cannot reach the build tree (it may lie
// below a home folder of mode 0700) can start the copy.
std::string RunnerCopyIn(const std::string& folder);

// Makes home's config/, state/ and runtime/ folders, open to the user nobody
// when `forNobody` (the runtime folder stays the caller's own otherwise).
void MakeRunnerHome(const std::string& home, bool forNobody = false);

}  // namespace cli_tests
