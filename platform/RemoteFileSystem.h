// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a folder lies on a file system whose data lives elsewhere: a FUSE
// driver (USB disks with exFAT or NTFS, sshfs) or a network file system. A
// flush of the whole file system (syncfs) does not reach such a driver or
// server; each file has to be flushed on its own descriptor.
#pragma once

namespace platform {

// By the statfs type of the open descriptor; false when it cannot be read.
bool IsRemoteFileSystem(int descriptor);

}  // namespace platform
