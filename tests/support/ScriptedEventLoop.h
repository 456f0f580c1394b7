// SPDX-License-Identifier: GPL-3.0-or-later
// An event loop for window tests: the user, acting at the yields of a run. Each
// step runs once, at the first yield at which its condition holds; steps are
// tried in the order given.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/EventLoop.h"

namespace testing_support {

class ScriptedEventLoop final : public platform::EventLoop {
 public:
  void When(std::function<bool()> condition, std::function<void()> action) {
    script_.emplace_back(std::move(condition), std::move(action));
  }
  void ProcessEvents() override {
    ++yields;
    if (script_.empty() || !script_.front().first()) return;
    const std::function<void()> action = std::move(script_.front().second);
    script_.pop_front();
    action();
  }
  void Beep() override { ++beeps; }
  bool AllStepsDone() const { return script_.empty(); }

  int yields = 0;
  int beeps = 0;

 private:
  std::deque<std::pair<std::function<bool()>, std::function<void()>>> script_;
};

}  // namespace testing_support
