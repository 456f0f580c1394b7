// SPDX-License-Identifier: GPL-3.0-or-later
// Work that only helps, on a thread beside the one the user waits for: it
// takes the processor and the disk when nothing else wants them.
#pragma once

namespace platform {

// The calling thread gets the lowest processor priority (nice 19) and the idle
// disk class; where the system refuses, it keeps what it had.
void YieldToOtherThreads();

}  // namespace platform
