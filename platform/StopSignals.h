// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT and SIGTERM as a request to stop a run: the first one is only noted,
// for the run to read at its next yield, so that it finishes or discards the
// file in progress and reports what it did; a second one ends the program at
// once, as the signal would have. A reader of standard output that goes away
// (SIGPIPE) must not end a back-up either: that signal is ignored.
#pragma once

namespace platform {

void CatchStopSignals();

// The first stop signal received since CatchStopSignals, or 0.
int StopSignal();

}  // namespace platform
