// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/StopSignalWatch.h"

#include <QTimer>

#include "platform/StopSignals.h"

namespace gui {

StopSignalWatch::StopSignalWatch(platform::EventLoop& events, std::function<void()> stop)
    : events_(events), stop_(std::move(stop)), idle_(std::make_unique<QTimer>()) {
  QObject::connect(idle_.get(), &QTimer::timeout, [this] { Check(); });
  idle_->start(100);
}

StopSignalWatch::~StopSignalWatch() = default;

void StopSignalWatch::ProcessEvents() {
  Check();
  events_.ProcessEvents();
}

void StopSignalWatch::Check() {
  if (stopped_ || platform::StopSignal() == 0) return;
  stopped_ = true;
  idle_->stop();
  stop_();
}

}  // namespace gui
