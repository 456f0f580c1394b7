// SPDX-License-Identifier: GPL-3.0-or-later
// A command runner for tests: records every argument vector it is given and
// starts nothing. Each run answers with `result` (by default: started, exit 0).
#pragma once

#include <string>
#include <vector>

#include "platform/CommandRunner.h"

namespace testing_support {

class RecordingCommandRunner final : public platform::CommandRunner {
 public:
  RecordingCommandRunner() {
    result.started = true;
    result.exited = true;
    result.exitStatus = 0;
  }

  platform::CommandResult Run(const std::vector<std::string>& arguments) override {
    commands.push_back(arguments);
    return result;
  }

  std::vector<std::vector<std::string>> commands;
  platform::CommandResult result;
};

}  // namespace testing_support
