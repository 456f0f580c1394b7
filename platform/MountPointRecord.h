// SPDX-License-Identifier: GPL-3.0-or-later
// Where each target folder's back-up went: the mount that held the folder when
// a back-up to it last succeeded (or when the user accepted a new place), one
// small file per target folder in a folder of the user's state, replaced
// whole so that a kill leaves the old record or the new one.
#pragma once

#include <string>

#include "platform/FileSystem.h"
#include "platform/MountTable.h"

namespace platform {

// The record of `target` (a folder path as the setup names it) in `folder`;
// false when there is none, it cannot be read, or the file is another target's.
bool ReadMountPointRecord(const std::string& folder, const std::string& target, Mount& mount);

// Records `mount` for `target`, making `folder` (private to the user) when it
// is missing.
bool WriteMountPointRecord(const std::string& folder, const std::string& target, const Mount& mount,
                           FsError& error);

// The record's file name for a target: the same for every spelling that only
// adds trailing separators.
std::string MountPointRecordName(const std::string& target);

}  // namespace platform
