// SPDX-License-Identifier: GPL-3.0-or-later
// Where the desktop session's message bus is, when there is one.
#pragma once

#include <string>

namespace platform {

// $DBUS_SESSION_BUS_ADDRESS when set, else "unix:path=$XDG_RUNTIME_DIR/bus" when
// that socket exists; "" when the session has no bus (cron, CI, a console).
std::string SessionBusAddress();

}  // namespace platform
