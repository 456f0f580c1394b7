// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the system's mount table names the mount that holds a folder. In a
// chroot it may not (the chroot's root lies inside a mount that the table does
// not show), and the disk rule then judges nothing: tests of the rule against
// the real table skip there.
#pragma once

#include <string>
#include <vector>

#include "platform/MountTable.h"

namespace testing_support {

inline bool MountTableHolds(const std::string& folder) {
  std::vector<platform::Mount> mounts;
  return platform::ReadMountInfo(platform::MountSources{}.mountInfo, mounts) &&
         platform::MountHolding(mounts, platform::ResolvedPath(folder)) != nullptr;
}

inline constexpr const char* kNoMountHoldsTheTree =
    "no mount in /proc/self/mountinfo holds the test's folder (a chroot?): the disk rule judges "
    "nothing here";

}  // namespace testing_support
