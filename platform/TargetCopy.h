// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of one file into an open target folder (CopyEntry of the file
// system); the fault seam reaches into it to break a copy where only a real
// copy can break: halfway through its bytes, at its permissions or its times.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/BackgroundJobs.h"
#include "platform/FileSystem.h"
#include "platform/TemporaryJournal.h"
#include "platform/TemporaryNames.h"
#include "platform/VersionsFolder.h"

namespace platform {

// Faults a test puts into a copy.
struct CopyFaults {
  std::int64_t failAfterBytes = -1;  // the byte copy fails with failError after this many bytes
  int failError = 0;
  std::int64_t midwayAfterBytes = -1;  // `midway` runs once this many bytes are written
  std::function<void()> midway;        // (each attempt): another program at work on the source
  int permissionsError = 0;            // fchmod answers this errno
  int timesError = 0;                  // futimens answers this errno
  int flushError = 0;                  // the flush of the copy answers this errno
  bool unnamedFilesRefused = false;    // the file system cannot make O_TMPFILE files
  std::optional<bool> remoteTarget;    // in place of the target's statfs type
  // Told "flush" when a copy is flushed on its descriptor, "place" when it
  // gets its name and, where a previous copy is kept, "exchanged" once the two
  // have swapped names and before the previous one moves to the versions folder.
  std::function<void(std::string_view)> steps;
  std::int64_t stepBytes = 0;  // in place of kCopyStepBytes, when above 0
};

// Whether copies into the folder are flushed one by one before they get their
// names (FUSE and network file systems, where a flush of the file system does
// not reach the disk); learnt once for the folder.
bool FlushesEachCopy(const OpenFolder& target, const CopyFaults* faults = nullptr);

// How a copy names its temporary files: the random letters, and the journal
// each name goes into before its file is made (none: not recorded); where
// the previous copies it replaces are kept (none: they go); who hears of its
// steps (none: nobody).
struct TemporaryNaming {
  NameLetters letters;
  TemporaryJournal* journal = nullptr;
  VersionsFolder* versions = nullptr;
  CopyProgress* watcher = nullptr;
  // Where what follows a replacement's rename goes (none: it is done at once):
  // the previous copy's move into `versions`, or the last hold on a previous
  // copy that goes, whose blocks are freed then.
  BackgroundJobs* after = nullptr;
};

// Records in the journal (if any) the temporary file a copy to targetName is
// about to make; where the previous copy will be kept, with that copy's inode,
// since for a moment after the two swap names it is the temporary file. The
// caller flushes the journal before the file is made.
void RecordTemporary(const OpenFolder& target, const std::string& temporary,
                     const std::string& targetName, CopyMode mode, const TemporaryNaming& naming);
// The inode of the previous copy that a copy to targetName will swap names
// with (a replacement, the previous copy kept), or 0.
ino_t SwappedPreviousCopy(const OpenFolder& target, const std::string& targetName, CopyMode mode,
                          const TemporaryNaming& naming);
// Records the temporary name with that inode, as found beforehand; false when
// there is no journal or the record could not be made.
bool RecordTemporary(const OpenFolder& target, const std::string& temporary,
                     const std::string& targetName, ino_t previous, const TemporaryNaming& naming);

// How often a source that keeps changing is copied before it is given up.
inline constexpr int kCopyAttempts = 3;

// A copy that replaces a previous one is flushed before it is renamed over it.
bool CopyIntoFolder(int sourceFolder, const std::string& sourceName, const OpenFolder& target,
                    const std::string& targetName, CopyMode mode, TemporaryNaming& naming,
                    CopyOutcome& outcome, FsError& error, const CopyFaults* faults = nullptr);

// A copy written in full, not yet given its name: so that many can be written
// and flushed at once (PreparedCopies), each named in its turn.
struct PendingCopy {
  int fd = -1;
  bool unnamed = false;   // an O_TMPFILE file, linked in by its descriptor
  std::string temporary;  // else its temporary name
  std::string linkAs;     // an unnamed replacement's temporary name, given just before its rename
  struct stat source {};  // the source as it was copied
  bool flushed = false;
};

// The flush of a copy before it gets its name: fsync where the target needs
// each copy flushed on its own (FUSE, network), else fdatasync. 0 or an errno.
int FlushCopy(const OpenFolder& target, int fd, const CopyFaults* faults = nullptr);
// The same flush decided beforehand (whole: fsync), for a thread of a pool.
int FlushDescriptor(int fd, bool whole);

// Whether the source entry (links followed) still has the size and times it
// had when it was copied.
bool SourceUnchanged(int sourceFolder, const std::string& sourceName, const struct stat& copied);

// How a copy made ahead of its turn on another thread is written, decided on
// the walk's thread: that thread then touches neither the journal, nor what
// the folder has learnt, nor the copy's watcher.
struct AheadPlan {
  CopyMode mode = CopyMode::NewFile;
  bool unnamed = false;     // an O_TMPFILE file; else the reserved name
  std::string reserved;     // recorded in the journal, and flushed, before it is made
  bool flush = false;       // flushed once written: a replacement, or each copy (FUSE)
  bool wholeFlush = false;  // fsync rather than fdatasync
};

// Plans the copy ahead of `targetName` in `mode`, on the walk's thread: what
// the folder has to learn for it is learnt now (the umask, a default ACL, the
// file system's kind), so that the thread that writes the copy only reads it.
// The reserved name, if one is needed, is not yet recorded in the journal.
AheadPlan PlanAhead(const OpenFolder& target, const std::string& targetName, CopyMode mode,
                    NameLetters& letters, const CopyFaults* faults = nullptr);

// Writes the copy as planned and leaves it in `pending`, unflushed: on any
// thread. False as CopyIntoFolder fails; a reserved name already taken, or an
// unnamed file the file system refuses, fails too (the copy is then made
// again in its turn, where the folder can learn).
bool WriteAhead(int sourceFolder, const std::string& sourceName, const OpenFolder& target,
                const AheadPlan& plan, PendingCopy& pending, CopyOutcome& outcome, FsError& error,
                const CopyFaults* faults = nullptr);

// How the name was given to a pending copy.
enum class Placing { Placed, Failed, Redo };
// Gives a pending copy its name, on the walk's thread: a new file linked or
// renamed in without replacing anything, a replacement renamed over its
// previous copy (flushed first unless it was, the previous copy moved into
// `versions` if there is one). On a failure its file goes and any previous
// copy stays as it was; Redo: the copy has to be made again in the ordinary
// way (an unnamed file that cannot be linked in here, written on another file
// system, or a replacement whose reserved temporary name something else took
// meanwhile).
Placing PlacePending(const OpenFolder& target, const std::string& targetName, CopyMode mode,
                     PendingCopy& pending, const TemporaryNaming& naming, FsError& error,
                     const CopyFaults* faults = nullptr);
// Removes a pending copy's file.
void DiscardPending(const OpenFolder& target, PendingCopy& pending);

}  // namespace platform
