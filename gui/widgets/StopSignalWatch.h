// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT and SIGTERM end the window program as its close box does, so that a
// logout or a Ctrl+C in its terminal never leaves a partial copy behind: the
// signal is only noted (platform/StopSignals), and seen at the next yield of a
// run, after the copy under way has ended, or within a tenth of a second while
// the program waits. A second signal ends the program at once.
#pragma once

#include <functional>
#include <memory>

#include "platform/EventLoop.h"

class QTimer;

namespace gui {

// Stands between the logic and the window system's event loop.
class StopSignalWatch final : public platform::EventLoop {
 public:
  StopSignalWatch(platform::EventLoop& events, std::function<void()> stop);
  ~StopSignalWatch() override;
  StopSignalWatch(const StopSignalWatch&) = delete;
  StopSignalWatch& operator=(const StopSignalWatch&) = delete;

  void ProcessEvents() override;
  void Wait(int milliseconds) override { events_.Wait(milliseconds); }
  void Beep() override { events_.Beep(); }

 private:
  void Check();

  platform::EventLoop& events_;
  std::function<void()> stop_;
  std::unique_ptr<QTimer> idle_;
  bool stopped_ = false;
};

}  // namespace gui
