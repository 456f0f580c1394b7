// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CopySteps.h"

namespace engine {

bool CopySteps::Copied(std::int64_t bytesSoFar) {
  progress_.CopyStepped(bytesSoFar);
  // A press of Pause waits in here until Continue or Cancel.
  ctx_.events.ProcessEvents();
  return !ctx_.run.blnStop;
}

}  // namespace engine
