// SPDX-License-Identifier: GPL-3.0-or-later
// The system's shutdown as the program uses it after an unattended back-up:
// announce the coming power-off to the logged-in users, power off, and cancel
// whatever shutdown is pending. The program times its 30 seconds itself (the
// system's shutdown counts in whole minutes) between the announcement and the
// power-off, and cancels instead when the user asks.
#pragma once

#include <string>

#include "platform/CommandRunner.h"

namespace platform {

// Names one program that is run in place of the system's programs for all
// three effects, so that the shutdown can be tried without powering anything
// off. It gets the effect as its first argument: "announce" followed by the
// announcement, "poweroff", or "cancel".
inline constexpr const char* kShutdownCommandVariable = "QUILLMERE_SHUTDOWN_COMMAND";

class SystemShutdown {
 public:
  // replacement: the program to run instead of the system's; "" for the system's.
  SystemShutdown(CommandRunner& runner, std::string replacement);
  // The replacement from QUILLMERE_SHUTDOWN_COMMAND (unset or empty: none).
  static SystemShutdown FromEnvironment(CommandRunner& runner);

  // wall with the announcement (lines broken by LF, since it goes to terminals).
  CommandResult Announce(const std::string& announcement);
  // shutdown -P now.
  CommandResult PowerOff();
  // shutdown -c: nothing pending is not an error of the program's.
  CommandResult CancelPending();

 private:
  CommandRunner& runner_;
  std::string replacement_;
};

}  // namespace platform
