// SPDX-License-Identifier: GPL-3.0-or-later
// One run per target: a back-up takes its target's lock for the run, and a
// target that another run holds is refused with one message that says who
// holds it.
#pragma once

#include <sys/types.h>

#include <string>

#include "engine/OperationContext.h"
#include "platform/TargetLock.h"

namespace engine {

// "The target folder <target> is in use by another backup run (process <pid>)."
// and a line break and "Try again when that run has ended."; without the
// process when it is not known (holder 0).
std::string TargetInUseText(const std::string& target, pid_t holder);

// For the two back-ups: takes the target's lock into `lock`, which the caller
// keeps until the run ends. When another run holds the target: the message
// above (exclamation icon, titled with the operation's caption) and false. A
// lock that cannot be had for another reason (a file system without locks) does
// not stop the run. The other operations write nothing and take no lock.
bool LockTargetForRun(OperationContext& ctx, platform::TargetLock& lock);

}  // namespace engine
