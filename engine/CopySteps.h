// SPDX-License-Identifier: GPL-3.0-or-later
// The walk's ear on a copy in progress: after each step of a large file the
// bytes so far move the progress labels, and the window's events run, so that
// Pause holds the copy there and Cancel ends it (its partial file removed).
#pragma once

#include <cstdint>

#include "engine/OperationContext.h"
#include "engine/ProgressLabels.h"
#include "platform/CopyProgress.h"

namespace engine {

class CopySteps final : public platform::CopyProgress {
 public:
  CopySteps(OperationContext& ctx, ProgressLabels& progress) : ctx_(ctx), progress_(progress) {}
  bool Copied(std::int64_t bytesSoFar) override;

 private:
  OperationContext& ctx_;
  ProgressLabels& progress_;
};

}  // namespace engine
