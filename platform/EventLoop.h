// SPDX-License-Identifier: GPL-3.0-or-later
// What the logic may ask of the window system while it runs: let pending window
// messages be processed, wait while they are, and sound the warning beep.
#pragma once

#include <chrono>
#include <thread>

namespace platform {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual void ProcessEvents() = 0;
  // Returns after this long, the caller's stack staying in here; a window
  // system's loop goes on processing its events meanwhile, so that the windows
  // keep painting and answering. Without one there is nothing to process.
  virtual void Wait(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  virtual void Beep() = 0;
};

// For runs without a window system (tests, benchmarks without windows).
class NoEventLoop final : public EventLoop {
 public:
  void ProcessEvents() override {}
  void Beep() override {}
};

}  // namespace platform
