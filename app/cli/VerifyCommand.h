// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere-cli verify: the setup's target compared with its source, copying
// nothing; each copy that differs from its source though its size and time
// agree is named on standard output.
#pragma once

#include "app/cli/RunnerRun.h"
#include "setup/Setup.h"

namespace cli {

// Exit status: kExitOk when every copy compared matches, kExitErrors when one
// differs or a file or folder could not be read; a stop signal ends the walk,
// and the summary so far is written.
int VerifyTarget(const setup::Setup& setup, RunnerServices& services);

}  // namespace cli
