// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/OpenGate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace testing_support {

OpenGate::OpenGate(const std::string& path, bool inFolder)
    : fd_(fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE)) {
  const std::uint64_t mask = FAN_OPEN_PERM | (inFolder ? FAN_EVENT_ON_CHILD : 0);
  if (fd_ >= 0 && fanotify_mark(fd_, FAN_MARK_ADD, mask, AT_FDCWD, path.c_str()) != 0)
    ADD_FAILURE() << "cannot watch " << path << ": " << std::strerror(errno);
}

OpenGate::~OpenGate() {
  if (fd_ >= 0) close(fd_);
}

namespace {

// The path of the file an event's descriptor holds open.
std::string PathOf(int fd) {
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), path, sizeof path);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// Whether the child `pid` has ended, without reaping it.
bool Ended(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

}  // namespace

bool OpenGate::HoldOnceAt(pid_t pid, const std::function<void()>& whileHeld,
                          const std::string& pathPart) {
  const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
  bool held = false;
  while (!held) {
    // Other opens keep coming while the one awaited may never come.
    if (std::chrono::steady_clock::now() >= giveUp) {
      ADD_FAILURE() << "process " << pid << " did not open a file whose path holds \"" << pathPart
                    << "\" within " << kLongestWait.count() << " s";
      break;
    }
    // Between events, a look at whether the process still lives: one that
    // ended without opening the file fails the test at once, not at the bound.
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, 100) == 0) {
      if (!Ended(pid)) continue;
      ADD_FAILURE() << "the process ended before it opened the file";
      break;
    }
    fanotify_event_metadata event{};
    const ssize_t n = read(fd_, &event, sizeof event);
    if (n < 0 && errno == EINTR) continue;
    if (n != static_cast<ssize_t>(sizeof event)) {
      ADD_FAILURE() << "cannot read the open's event: " << std::strerror(errno);
      break;
    }
    held = event.pid == pid && PathOf(event.fd).find(pathPart) != std::string::npos;
    if (held) whileHeld();
    const fanotify_response allow{event.fd, FAN_ALLOW};
    EXPECT_EQ(write(fd_, &allow, sizeof allow), static_cast<ssize_t>(sizeof allow));
    close(event.fd);
  }
  // Closing lets any open still held go on.
  close(fd_);
  fd_ = -1;
  return held;
}

}  // namespace testing_support
