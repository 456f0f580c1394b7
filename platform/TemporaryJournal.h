// The journal of the temporary files a back-up makes in its target. Each name
// is recorded before its file is created, and the journal is emptied when the
// run ends; what a killed run leaves recorded is removed by the next run on the
// same target. A leftover is known by this record alone, never by its look, so
// a user's file that merely has such a name is never taken for one.
#pragma once

#include <string>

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
  // in journalFolder: one file per target, named by the target's path.
  bool Open(const std::string& journalFolder, const OpenFolder& root, FsError& error);
  bool IsOpen() const { return fd_ >= 0; }

  // Removes every temporary file the journal holds from an earlier run: only
  // regular files with the program's temporary form, below the root, reached
  // without following a link. Then empties the journal. Returns how many went.
  int RemoveRecorded();

  // Records the temporary file `name` that is about to be made in `folder`, a
  // folder below the root. False when it could not be recorded.
  bool Record(const OpenFolder& folder, const std::string& name);

  // Every temporary file of this run has its final name or is gone. A journal
  // that cannot be emptied holds only names that are gone by the next run.
  bool Clear();

  // The journal's file for a target root (its path with a trailing separator).
  static std::string FileName(const std::string& rootPath);

 private:
  bool RemoveOne(const std::string& relative) const;

  int fd_ = -1;
  int root_ = -1;         // a descriptor of the target root of its own
  std::string rootPath_;  // the root's path with a trailing separator
};

}  // namespace platform
