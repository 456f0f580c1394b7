// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemShutdown.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// By full path, so that the user's PATH (which often lacks the sbin folders)
// decides nothing; every current distribution has these two.
constexpr const char* kWall = "/usr/bin/wall";
constexpr const char* kShutdown = "/sbin/shutdown";

}  // namespace

SystemShutdown::SystemShutdown(CommandRunner& runner, std::string replacement)
    : runner_(runner), replacement_(std::move(replacement)) {}

SystemShutdown SystemShutdown::FromEnvironment(CommandRunner& runner) {
  const char* replacement = std::getenv(kShutdownCommandVariable);
  return {runner, replacement != nullptr ? replacement : ""};
}

CommandResult SystemShutdown::Announce(const std::string& announcement) {
  if (!replacement_.empty()) return runner_.Run({replacement_, "announce", announcement});
  return runner_.Run({kWall, announcement});
}

CommandResult SystemShutdown::PowerOff() {
  if (!replacement_.empty()) return runner_.Run({replacement_, "poweroff"});
  return runner_.Run({kShutdown, "-P", "now"});
}

CommandResult SystemShutdown::CancelPending() {
  if (!replacement_.empty()) return runner_.Run({replacement_, "cancel"});
  return runner_.Run({kShutdown, "-c"});
}

}  // namespace platform
