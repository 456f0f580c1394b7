// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RunLogFrame.h"

#include <gtest/gtest.h>

namespace testing_support {

std::string ReportInRunLog(const std::string& log) {
  // The opening: "Run started …", the setup's lines, an empty line.
  const std::size_t opened = log.find("\n\n");
  // The closing: an empty line, "Run ended …, after …".
  const std::size_t closing = log.rfind("\n\nRun ended ");
  if (!log.starts_with("Run started ") || opened == std::string::npos ||
      closing == std::string::npos || closing < opened || !log.ends_with("\n") ||
      log.find(", after ", closing) == std::string::npos) {
    ADD_FAILURE() << "not framed as a run log:\n" << log;
    return log;
  }
  return log.substr(opened + 2, closing + 1 - (opened + 2));
}

}  // namespace testing_support
