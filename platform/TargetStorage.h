// SPDX-License-Identifier: GPL-3.0-or-later
// What kind of storage a target folder lies on, for how many copies to make
// at once: a rotating disk seeks between files, a solid-state disk and a
// network or FUSE file system take many at once.
#pragma once

#include <string>

namespace platform {

enum class Storage { Rotating, SolidState, Remote, Unknown };

// By the statfs type (FUSE and network file systems), else by the block
// device that holds the folder (its major:minor from fstat; a partition is
// followed to its disk) and that disk's queue/rotational in sysBlock (the
// system's /sys/dev/block; tests name a folder of their own). Unknown where
// no block device says (a file system on no disk, such as tmpfs or btrfs),
// and for a virtio disk, which says it rotates whatever the host has below.
Storage StorageOf(int folderDescriptor, const std::string& sysBlock = "/sys/dev/block");

}  // namespace platform
