// SPDX-License-Identifier: GPL-3.0-or-later
// The current directory's drive: on this platform the mount point that holds it.
#pragma once

namespace platform {

// Makes the mount point that holds the current directory the current directory,
// so that the program keeps no folder of the user's in use. Failures are ignored.
void SetCurrentDirectoryToDriveRoot();

}  // namespace platform
