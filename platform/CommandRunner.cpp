// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <cerrno>

namespace platform {

namespace {

// posix_spawn's file actions, released however Run returns.
class StdinFromDevNull {
 public:
  StdinFromDevNull() {
    ready_ = posix_spawn_file_actions_init(&actions_) == 0;
    if (ready_)
      ready_ = posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0;
  }
  ~StdinFromDevNull() { posix_spawn_file_actions_destroy(&actions_); }
  StdinFromDevNull(const StdinFromDevNull&) = delete;
  StdinFromDevNull& operator=(const StdinFromDevNull&) = delete;

  bool Ready() const { return ready_; }
  const posix_spawn_file_actions_t* Get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ready_ = false;
};

CommandResult WaitFor(pid_t pid) {
  CommandResult result;
  result.started = true;
  int status = 0;
  pid_t waited = 0;
  do {
    waited = waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  if (waited < 0) return result;
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

}  // namespace

CommandResult PosixCommandRunner::Run(const std::vector<std::string>& arguments) {
  CommandResult failed;
  if (arguments.empty() || arguments[0].empty()) {
    failed.startError = ENOENT;
    return failed;
  }
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  StdinFromDevNull actions;
  if (!actions.Ready()) {
    failed.startError = ENOMEM;
    return failed;
  }
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], actions.Get(), nullptr, argv.data(), environ);
  if (error != 0) {
    failed.startError = error;
    return failed;
  }
  return WaitFor(pid);
}

}  // namespace platform
