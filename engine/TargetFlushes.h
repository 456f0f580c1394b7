// SPDX-License-Identifier: GPL-3.0-or-later
// The flushes of a copying run's target file system. Copies are only safe once
// they are on the disk, so a run that wrote anything ends with one flush; while
// it copies, a background flush lets the disk write the copies as they are
// made. A run that writes nothing flushes nothing: a flush of the whole file
// system waits for every other program's writes to it too.
#pragma once

#include <memory>

#include "engine/OperationContext.h"
#include "platform/BackgroundFlush.h"

namespace engine {

class TargetFlushes {
 public:
  explicit TargetFlushes(OperationContext& ctx) : ctx_(ctx) {}

  // Called before anything is written into the target (a copy, a folder, a
  // removed leftover); the first call starts the background flush.
  void Writing();
  // Stops the background flush and, where anything was written, flushes the
  // target once more; a failure is said in the report and counted.
  void Finish();

 private:
  OperationContext& ctx_;
  bool wrote_ = false;
  std::unique_ptr<platform::BackgroundFlush> background_;
};

}  // namespace engine
