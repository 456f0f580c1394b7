// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop of the running Qt application.
#pragma once

#include <chrono>

#include "platform/EventLoop.h"

namespace platform {

class QtEventLoop final : public EventLoop {
 public:
  // The walk yields after every file: on a tree of small files that is tens of
  // thousands of times a second. Pending events are processed at most once per
  // interval, one frame of a 60 Hz screen, which keeps the windows just as
  // responsive at a fraction of the cost (a pass with nothing to paint costs
  // about 45 microseconds).
  explicit QtEventLoop(std::chrono::milliseconds interval = std::chrono::milliseconds(16))
      : interval_(interval) {}

  void ProcessEvents() override;
  void Wait(int milliseconds) override;
  void Beep() override;

 private:
  std::chrono::milliseconds interval_;
  std::chrono::steady_clock::time_point lastProcessed_{};
};

}  // namespace platform
