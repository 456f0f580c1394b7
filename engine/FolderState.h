// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one folder of the walk that its steps share: the source folder
// held open, its counts, and what is known of its parallel target folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/FolderLookAhead.h"
#include "engine/TargetNames.h"
#include "platform/FileSystem.h"

namespace engine {

// How the per-file step ends for the walk.
enum class FileStepEnd { NextFile, LeaveMainPass, EndFolderCall };

// What is known of a folder's parallel target folder; looked at once.
enum class TargetFolder { Unknown, Existed, Missing, Created, Link };

// The state of one ProcessFolder call.
struct FolderState {
  FolderState* parent = nullptr;
  std::string name;          // in the parent folder ("" for the root)
  std::string strFolder;     // with its trailing separator
  std::string targetFolder;  // the parallel folder in the target tree
  std::int32_t lngNumFiles = 0;
  std::int32_t lngNumNewFiles = 0;
  std::int32_t lngNumModifiedFiles = 0;
  std::int32_t lngNumFilesCopied = 0;
  double dblFreeSpace = -1;  // the target drive's free bytes once checked against
  bool blnFolderLineWritten = false;
  platform::OpenFolder source;
  bool throughLink = false;     // reached through a symbolic link
  bool withinIncluded = false;  // it lies within one of the included folders
  const std::vector<platform::FileEntry>* files = nullptr;  // during the main pass
  // Its subfolders as listed, and which of them is being walked: where the
  // walk goes next, for the copies made ahead of their turn.
  const std::vector<platform::FolderEntry>* subfolders = nullptr;
  std::size_t visiting = 0;
  std::size_t preparedAhead = 0;  // its files looked at for copies before its main pass
  // The parallel target folder (engine/TargetSide).
  TargetFolder target = TargetFolder::Unknown;
  platform::OpenFolder targetOpen;
  bool targetNamesKnown = false;
  TargetNames targetNames;                   // what the target folder held when reached
  bool targetMayHoldFolders = true;          // false once its listing showed none
  std::optional<std::uint64_t> targetAhead;  // its target's reading ahead of the walk
  SubfoldersAhead targetSubfoldersAhead;
  // Its own reading ahead of the walk, and its subfolders'.
  std::optional<std::uint64_t> sourceAhead;
  SubfoldersAhead sourceSubfoldersAhead;
  // Whether both its file systems keep times exactly; asked at its first file
  // that has a copy to compare with.
  std::optional<bool> exactTimes;
};

}  // namespace engine
