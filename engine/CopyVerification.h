// SPDX-License-Identifier: GPL-3.0-or-later
// A verifying back-up's last step: every copy the run made is read back from
// the target, after the run's flush, and compared with its source.
#pragma once

#include "engine/OperationContext.h"

namespace engine {

// For each of ctx.run.copiedFiles: a copy that differs from its source is a
// copy error (its line, the count) and is dated back so that the next back-up
// copies it again; a copy or source that cannot be read is a copy error too.
// A source that changed since it was copied is passed over: the next back-up
// copies it anyway. Ends with a line that counts the copies compared.
void VerifyCopies(OperationContext& ctx);

}  // namespace engine
