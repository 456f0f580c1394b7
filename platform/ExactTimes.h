// Whether a file system keeps a file's modification time as it was set, in UTC
// and to the second at least, so that a back-up can compare times exactly.
// FAT keeps local time in 2-second steps, and FAT, exFAT, NTFS, network shares
// and FUSE file systems may shift or round times: those are not such.
#pragma once

namespace platform {

// By the statfs type of the file system that holds the open descriptor:
// ext2/3/4, XFS, Btrfs, F2FS, tmpfs and ZFS. False when it cannot be told.
bool KeepsExactTimes(int descriptor);

}  // namespace platform
