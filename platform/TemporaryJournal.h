// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the temporary files a back-up makes in its target. Each name
// is recorded before its file is made. A run killed meanwhile leaves its names
// recorded, and the next run on the same target removes those files when it
// comes to their folders. A leftover is known by this record alone, never by
// its look, so a user's file that merely has such a name is never taken for one.
#pragma once

#include <sys/types.h>

#include <string>
#include <unordered_map>

#include "platform/FileSystem.h"
#include "platform/OpenFolder.h"

namespace platform {

class TemporaryJournal {
 public:
  TemporaryJournal() = default;
  ~TemporaryJournal();
  TemporaryJournal(const TemporaryJournal&) = delete;
  TemporaryJournal& operator=(const TemporaryJournal&) = delete;

  // Opens (and makes, with its folder) the journal of the target root folder
  // in journalFolder, one file per target, and reads what earlier runs left in it.
  bool Open(const std::string& journalFolder, const OpenFolder& root, FsError& error);

  // Whether an earlier run recorded `name` in `folder` (the root or below it)
  // and did not finish with it.
  bool RecordedEarlier(const OpenFolder& folder, const std::string& name) const;

  // Records the temporary file `name` that is about to be made in `folder`.
  // False when it could not be recorded. The record reaches the disk only with
  // the next Flush, which must come before the file is made. A copy that will
  // swap names with the previous copy `replaced` (inode `previous`) says so:
  // a run stopped after the swap leaves that previous copy under `name`.
  bool Record(const OpenFolder& folder, const std::string& name, const std::string& replaced = "",
              ino_t previous = 0);

  // The name whose previous copy an earlier run's temporary file `name` in
  // `folder` holds (the run swapped the two and was stopped before it moved
  // the previous copy on), told by the file's inode; "" for any other leftover.
  std::string PreviousCopyIn(const OpenFolder& folder, const std::string& name) const;

  // Puts the records made since the last flush on the disk (and, once, the
  // journal's new entry in its folder), so that after a power cut no temporary
  // file is there without its record. Nothing to do costs nothing.
  bool Flush();

  // Every temporary file of this run has its final name or is gone: the
  // journal keeps only the earlier runs' files that are still there (in
  // folders this run did not visit), looked at without following a link.
  bool Finish();

  // The journal's file for a target root (its path with a trailing separator).
  static std::string FileName(const std::string& rootPath);

 private:
  bool StillThere(const std::string& relative) const;
  std::string Relative(const OpenFolder& folder, const std::string& name) const;

  int fd_ = -1;
  int folder_ = -1;  // the journal's folder, until its new entry is flushed
  bool unflushed_ = false;
  int root_ = -1;         // a descriptor of the target root of its own
  std::string rootPath_;  // the root's path with a trailing separator
  // What earlier runs left, by path below the root.
  struct Earlier {
    std::string record;    // as it stands in the journal
    std::string replaced;  // the name whose previous copy it may hold, or ""
    ino_t previous = 0;    // that previous copy's inode
  };
  std::unordered_map<std::string, Earlier> earlier_;
};

}  // namespace platform
