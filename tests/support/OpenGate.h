// SPDX-License-Identifier: GPL-3.0-or-later
// Holds every open of one file until the test lets it go: the kernel makes the
// opener wait for the answer (fanotify), so that a test acts at a known point
// of another process's run whatever the machine's load, instead of after a
// guessed time. Needs root (CAP_SYS_ADMIN).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace testing_support {

class OpenGate {
 public:
  // Watches the file at path, or with `inFolder` every file opened in that folder
  // (a file it creates included, once made and before it is written).
  explicit OpenGate(const std::string& path, bool inFolder = false);
  ~OpenGate();  // lets every held open go on
  OpenGate(const OpenGate&) = delete;
  OpenGate& operator=(const OpenGate&) = delete;

  bool Made() const { return fd_ >= 0; }

  // A wait for the open longer than this fails the test: far longer than any
  // run takes to come to the open on a busy machine, it never decides a
  // passing run, only turns an open that never comes into a failure.
  static constexpr std::chrono::seconds kLongestWait{120};

  // Waits for an open by `pid` of a file whose path holds `pathPart`, runs
  // `whileHeld`, then lets the open go on and stops watching. Other opens are
  // let go at once. Returns whether the open came; a process that ends first,
  // or no such open within kLongestWait, fails the test and returns false, so
  // that the caller does not go on to wait for a run that is stuck.
  [[nodiscard]] bool HoldOnceAt(pid_t pid, const std::function<void()>& whileHeld,
                                const std::string& pathPart = "");

 private:
  int fd_;
};

}  // namespace testing_support
