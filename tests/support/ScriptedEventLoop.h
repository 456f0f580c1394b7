// SPDX-License-Identifier: GPL-3.0-or-later
// An event loop for window tests: the user, acting at the yields of a run. Each
// step runs once, at the first yield at which its condition holds; steps are
// tried in the order given. A wait never waits: it records its length and runs
// the test's step for the time it would last.
#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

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
  void Wait(int milliseconds) override {
    waits.push_back(milliseconds);
    if (duringWait) duringWait();
  }
  void Beep() override { ++beeps; }
  bool AllStepsDone() const { return script_.empty(); }

  int yields = 0;
  int beeps = 0;
  std::vector<int> waits;
  std::function<void()> duringWait;

 private:
  std::deque<std::pair<std::function<bool()>, std::function<void()>>> script_;
};

}  // namespace testing_support
