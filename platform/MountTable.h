// SPDX-License-Identifier: GPL-3.0-or-later
// The mount points the kernel lists for this process (/proc/self/mountinfo),
// and the one among them that holds a path: the names a service manager gives
// its mount units come from this table, not from device numbers.
#pragma once

#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kMountInfoPath = "/proc/self/mountinfo";

// The mount points of a mountinfo text (its fifth field on each line), with
// the kernel's octal escapes (\040 for a blank, \011, \012, \134) undone, in
// the order listed. Lines too short to hold the field are passed over.
std::vector<std::string> ParseMountPoints(const std::string& mountInfo);

// The longest of `mountPoints` that is `path` or a folder above it, compared
// by whole components; "" when none is. `path` must be absolute and resolved.
std::string MountPointHolding(const std::vector<std::string>& mountPoints, const std::string& path);

// The path with every link followed and "." and ".." resolved (realpath); ""
// when it does not exist or cannot be reached.
std::string ResolvedPath(const std::string& path);

}  // namespace platform
