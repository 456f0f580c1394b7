// SPDX-License-Identifier: GPL-3.0-or-later
// Running another program with an argument vector, never through a shell, and
// waiting for it to end.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct CommandResult {
  bool started = false;
  int startError = 0;   // the errno when the program could not be started
  bool exited = false;  // it ended by itself, not by a signal
  int exitStatus = -1;  // its exit status when it exited
  int signal = 0;       // the signal that ended it otherwise

  bool Succeeded() const { return started && exited && exitStatus == 0; }
};

class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  // arguments[0] is the program: a path when it holds a "/", else a name looked
  // up in PATH. The other entries reach it unchanged, one argument each.
  virtual CommandResult Run(const std::vector<std::string>& arguments) = 0;
};

// posix_spawnp and waitpid. The program inherits the environment, standard
// output and standard error; its standard input is /dev/null, so that nothing
// it starts (a password prompt, say) can wait on the terminal.
class PosixCommandRunner final : public CommandRunner {
 public:
  CommandResult Run(const std::vector<std::string>& arguments) override;
};

}  // namespace platform
