// The event loop of the running Qt application.
#pragma once

#include "platform/EventLoop.h"

namespace platform {

class QtEventLoop final : public EventLoop {
 public:
  void ProcessEvents() override;
  void Beep() override;
};

}  // namespace platform
