// SPDX-License-Identifier: GPL-3.0-or-later
// What the subfolder selection window lists for a source: its immediate
// subfolders, recycle bins left out, each described by its counts and size.
#pragma once

#include <string>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

namespace folders {

// Sizes of subfolders that have subfolders of their own are counted over at
// most this many files, so that large trees do not hold up the window.
inline constexpr long kSizeCountLimit = 200;

// The source's immediate subfolders in the file system's order, without
// recycle bins: a name that contains "$RECYCLE.BIN" (ignoring case) anywhere,
// or a recycle bin or trash folder as IsRecycleBinPath knows them. False with
// the error when the source cannot be listed.
bool ListSubfoldersToDescribe(platform::FileSystem& fs, const std::string& source,
                              std::vector<std::string>& names, platform::FsError& error);

struct SubfolderDescription {
  // Name + " {" + details + "}", for example "Docs {2 files and no subfolders, 1.50 Kb}";
  // the details are the failure's text when the subfolder cannot be read.
  std::string text;
  double size = 0;     // bytes counted
  bool empty = false;  // no file and no subfolder, or unreadable (FolderIsEmpty)
  // What the text says, for those who decide on it without reading its words:
  bool refused = false;           // its reading was refused (the text gives the reason)
  bool holdsNothing = false;      // counted: no files and no subfolders
  bool sizeIsLowerBound = false;  // counted only up to kSizeCountLimit files ("over ")
};

// Reads the subfolder name of source (which ends in a separator). Counting its
// files yields to pending window messages after each file.
SubfolderDescription DescribeSubfolder(platform::FileSystem& fs, platform::EventLoop& events,
                                       platform::Prompts& prompts, const std::string& source,
                                       const std::string& name);

}  // namespace folders
