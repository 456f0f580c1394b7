// SPDX-License-Identifier: GPL-3.0-or-later
// Room on a target that is nearly full, made from what the program itself keeps
// there: the oldest run folder of the versions folder goes first, then the
// next, each named in the report, before a copy is given up for want of space.
// The run's own folder is never among them.
#pragma once

#include <string>

#include "engine/OperationContext.h"
#include "platform/VersionsFolder.h"

namespace engine {

class VersionsRoom {
 public:
  // versions: the run's versions folder, or nullptr where none is kept.
  VersionsRoom(OperationContext& ctx, const platform::VersionsFolder* versions);

  // Removes the oldest run folder but this run's own. False when there is
  // none left to remove, or it could not be removed (reported).
  bool RemoveOldest();

 private:
  OperationContext& ctx_;
  const platform::VersionsFolder* versions_;
};

}  // namespace engine
