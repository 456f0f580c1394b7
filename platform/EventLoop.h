// SPDX-License-Identifier: GPL-3.0-or-later
// What the logic may ask of the window system while it runs: let pending window
// messages be processed, and sound the warning beep.
#pragma once

namespace platform {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual void ProcessEvents() = 0;
  virtual void Beep() = 0;
};

// For runs without a window system (tests, benchmarks without windows).
class NoEventLoop final : public EventLoop {
 public:
  void ProcessEvents() override {}
  void Beep() override {}
};

}  // namespace platform
