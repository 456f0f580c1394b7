// SPDX-License-Identifier: GPL-3.0-or-later
// The file systems mounted now (/proc/self/mountinfo) and those the system's
// table says belong at a mount point (/etc/fstab), so that a back-up can tell
// the disk it is meant for from the disk beneath an absent one. Both files are
// named by MountSources, which a test points at files of its own.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct MountSources {
  std::string mountInfo = "/proc/self/mountinfo";
  std::string fstab = "/etc/fstab";
};

struct Mount {
  std::string mountPoint;  // absolute, with the file's escapes (\040 …) undone
  std::string source;      // what is mounted: /dev/sdb1, UUID=… in fstab, a server
  std::string type;        // the file-system type
};

// The mounts listed in a mountinfo file, in the order they were made (a later
// mount at one point covers an earlier one); false when it cannot be read.
bool ReadMountInfo(const std::string& path, std::vector<Mount>& mounts);

// The fstab entries that put a file system at a mount point, whether or not
// they mount it at start-up (a noauto entry is often a removable back-up
// disk); swap, entries without an absolute mount point and the kernel's pseudo
// file systems are left out. None when the file cannot be read.
std::vector<Mount> ReadFstab(const std::string& path);

// Whether `path` is `folder` or lies below it, by whole components; both
// absolute, without trailing separators (the root is "/").
bool PathIsAtOrBelow(const std::string& path, const std::string& folder);

// The mount that holds `resolvedPath` (absolute, links resolved): the one at
// the longest mount point that is the path or one of its parents, the latest
// among mounts at one point; nullptr when none does.
const Mount* MountHolding(const std::vector<Mount>& mounts, const std::string& resolvedPath);

// `path` with its links resolved: its nearest existing part as the system
// resolves it, the missing rest appended as given; no trailing separator. ""
// for a relative path or when no part of it can be resolved.
std::string ResolvedPath(const std::string& path);

// Undoes the octal escapes (\040 for a blank, \011, \012, \134) that mountinfo
// and fstab use in their fields; EscapeField makes them for a record of its own.
std::string UnescapeField(const std::string& field);
std::string EscapeField(const std::string& field);

}  // namespace platform
