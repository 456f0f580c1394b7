// SPDX-License-Identifier: GPL-3.0-or-later
// The file-system object: folder listings, file status, the file copy with
// overwrite, small text files, folder creation, free space and mount points.
// The walk works on open folders (platform/OpenFolder.h): every entry is named
// relative to its folder's descriptor. Abstract so that tests can put a fault
// seam (FaultyFileSystem) in its place.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BackgroundFlush.h"
#include "platform/CopyProgress.h"
#include "platform/OpenFolder.h"

namespace platform {

class TemporaryJournal;
class VersionsFolder;

// The program's error numbers for file-system failures.
inline constexpr int kErrorPermissionDenied = 70;  // EACCES, EPERM, EROFS
inline constexpr int kErrorPathNotFound = 76;      // ENOENT, ENOTDIR
inline constexpr int kErrorDiskFull = 61;          // ENOSPC
inline constexpr int kErrorBadFileName = 52;       // ENAMETOOLONG, EILSEQ
inline constexpr int kErrorFileExists = 58;        // EEXIST
inline constexpr int kErrorOther = 75;             // everything else

// A failure: the program's error number, the system's errno and its text.
struct FsError {
  int number = 0;
  int systemError = 0;
  std::string description;
};

int ErrorNumberFromErrno(int systemError);
FsError ErrorFromErrno(int systemError);  // description = strerror text

// What a path names; Link only from a look that does not follow links.
enum class FileKind { File, Folder, Link, Other };

struct FileStatus {
  FileKind kind = FileKind::Other;
  std::int64_t size = 0;
  timespec modified{};
  timespec accessed{};
  mode_t mode = 0;  // st_mode: type and permission bits
  dev_t device = 0;
  ino_t inode = 0;
};

FileStatus StatusFromStat(const struct stat& st);

// The time the system now gives file times (CLOCK_REALTIME): a file changed
// after this moment has a later status-change time.
timespec CurrentFileTime();

struct FileEntry {
  std::string name;
  std::int64_t size = -1;  // Full listing only; -1 in a names-only listing
  timespec modified{};     // Full listing only
  mode_t mode = 0;         // Full listing only
};

struct FolderEntry {
  std::string name;
  dev_t device = 0;  // Full listing only (0 in a names-only listing)
  ino_t inode = 0;
  bool throughLink = false;  // reached through a symbolic link (or of unknown type)
};

// The key a listing sorts names by before their bytes: the program's own case
// folding, handed down by the layer that holds it. Without one, names sort by
// their bytes alone.
using NameSortKey = std::string (*)(std::string_view name);

// A folder's regular files and subfolders, after following symbolic links
// (NamesOnly, Full); broken links, sockets, pipes and devices are left out. The
// folder's own device and inode let a walk recognise a folder already on its path.
// Entries come in name order: by the sort key, then by bytes, so the order is
// total and the same on every file system and every run (TargetFiles excepted).
struct FolderListing {
  dev_t device = 0;
  ino_t inode = 0;
  std::vector<FileEntry> files;
  std::vector<FolderEntry> folders;
  std::vector<std::string> others;       // Entries and TargetFiles only: links and the rest
  std::vector<std::string> brokenLinks;  // Full only: links that point nowhere (or in a loop)
};

enum class ListDetail {
  // Names only: entries are sorted by their directory type and only links and
  // entries of unknown type are stat'ed. For counting.
  NamesOnly,
  // One fstatat per entry: sizes, times and modes of files, identities of folders.
  Full,
  // Every entry by the type the directory gives, no link followed and nothing
  // stat'ed: the names a target folder holds.
  Entries,
  // As Entries, with the size, time and mode of every regular file: one
  // fstatat per file (and per entry of unknown type), no link followed; an
  // entry whose status cannot be read goes with the others. In directory
  // order, not sorted: what a target folder holds, asked by name.
  TargetFiles,
};

// A copy into a name that holds no file yet never replaces anything there; a
// copy that replaces the file at the name goes through a temporary file.
enum class CopyMode { NewFile, Replace };

// A file to be copied ahead of its turn into the file of the same name.
struct AheadEntry {
  std::string name;
  CopyMode mode = CopyMode::NewFile;
};

// Where copies ahead of their turn are written: into their own target folder,
// or, where that is not made yet, as unnamed files into another target folder
// on the same file system, from which each is linked into its own at its turn.
enum class AheadInto { TheirFolder, Elsewhere };

// How a replacement offered ahead of the walk was answered: written ahead;
// passed over (the walk is at its folder or beyond, or it is too large to be
// held); or refused, as every later one will be.
enum class AheadAnswer { Taken, Passed, Refused };

// Which part of a copy failed.
// Cancelled: the copy's watcher stopped it between two steps.
enum class CopyFailure { None, Source, Target, SourceChanged, Cancelled };

struct CopyOutcome {
  CopyFailure failure = CopyFailure::None;
  std::int64_t bytesCopied = 0;  // of the copy that was kept
  FileStatus source;             // the source as it was copied (its fstat)
  // False when the target's file system refused to take them (FAT, exFAT): not
  // an error, the copy is kept all the same.
  bool permissionsKept = true;
  bool timesKept = true;
};

// What a copy read back holds against its source.
enum class ContentMatch { Same, Differs, SourceUnreadable, TargetUnreadable };

enum class LeftoverRemoval { Removed, Kept, Failed };

enum class LineBreak { CrLf, Lf };

struct TextFileOptions {
  bool newFile = false;  // O_CREAT | O_EXCL | O_NOFOLLOW
  // Written into an unnamed file (O_TMPFILE) in the path's folder, which leaves
  // nothing behind however the program ends; as newFile where the file system
  // cannot make one.
  bool unnamedWhereCan = false;
  std::optional<mode_t> permissions;  // set on the descriptor, exactly
};

// A text file written a line at a time (platform/LineFile.h), as a report or a
// log grows while a run goes.
class LineOutput {
 public:
  virtual ~LineOutput() = default;
  // The line and an LF in one write; false with the error when not all of it
  // reached the file.
  virtual bool WriteLine(std::string_view line, FsError& error) = 0;
  // False with the error when the file's last writes failed at its close (a
  // full network or FUSE disk may say so only then).
  virtual bool Close(FsError& error) = 0;
};

enum class LineFileMode {
  NewOnly,  // fails with 58 when the path exists (no link followed)
  Replace,  // creates the file or empties an existing one
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Fails with 76 for a missing folder or a file, 70 for a refused one.
  virtual bool ListFolder(const std::string& folder, ListDetail detail, FolderListing& listing,
                          FsError& error) = 0;

  // One stat of the path, following links; no open.
  virtual bool Stat(const std::string& path, FileStatus& status, FsError& error) = 0;

  // Creates one folder level; fails when it exists (58), a parent is missing
  // (76) or access is refused (70).
  virtual bool CreateFolder(const std::string& path, FsError& error) = 0;

  // Writes the lines, each followed by the line break, creating or truncating
  // the file; with a TextFileOptions::newFile only a new file is made
  // (O_EXCL | O_NOFOLLOW: an existing name or a planted link gives EEXIST).
  virtual bool WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                             LineBreak lineBreak, FsError& error,
                             const TextFileOptions& options = {}) = 0;
  // Opens a file to be written a line at a time (permissions 0666 less the
  // umask for a new file); nullptr with the error when it cannot be.
  virtual std::unique_ptr<LineOutput> CreateLineFile(const std::string& path, LineFileMode mode,
                                                     FsError& error);
  // Reads the whole content of a regular file; one larger than maxBytes is
  // refused with EFBIG before it is read.
  virtual bool ReadTextFile(const std::string& path, std::string& text, FsError& error,
                            std::size_t maxBytes = SIZE_MAX) = 0;
  virtual bool DeleteFile(const std::string& path, FsError& error) = 0;
  // rename: replaces whatever `to` names (a link there is replaced, not followed).
  virtual bool RenameFile(const std::string& from, const std::string& to, FsError& error) = 0;

  // statvfs of the path, or of its nearest existing parent folder when the path
  // does not exist: free = bytes available to the caller, total = size of the medium.
  virtual bool FreeSpace(const std::string& path, std::uint64_t& freeBytes,
                         std::uint64_t& totalBytes, FsError& error) = 0;

  // The mount point that holds the path (its nearest existing part), such as
  // "/" or "/media/usb", without a trailing separator except for "/";
  // "" for an empty path or when it cannot be found.
  virtual std::string MountPointOf(const std::string& path) = 0;
  // True when the path is an existing folder that is itself a mount point.
  virtual bool IsMountPoint(const std::string& path) = 0;

  // Folders held open. A root by its whole path, links followed.
  virtual bool OpenFolderPath(const std::string& path, OpenFolder& folder, FsError& error) = 0;
  // An entry of an open folder; on the target side a link gives ELOOP, a file ENOTDIR.
  virtual bool OpenSubfolder(const OpenFolder& parent, const std::string& name, Side side,
                             OpenFolder& folder, FsError& error) = 0;
  // As ListFolder, for an open folder.
  virtual bool ListOpenFolder(const OpenFolder& folder, ListDetail detail, FolderListing& listing,
                              FsError& error) = 0;
  // One fstatat of an entry; on the target side a link is not followed.
  virtual bool StatEntry(const OpenFolder& folder, const std::string& name, Side side,
                         FileStatus& status, FsError& error) = 0;
  // mkdirat: one level, never through a link.
  virtual bool CreateSubfolder(const OpenFolder& parent, const std::string& name,
                               FsError& error) = 0;
  // Copies the source entry (links followed) into the target folder under
  // targetName. NewFile: an unnamed file (O_TMPFILE) linked into place when
  // complete, or where the file system cannot, a temporary file
  // (PartialCopyName) renamed to the name without replacing anything there; an
  // existing entry gives EEXIST. Replace: a temporary file, flushed, renamed
  // over the name (or the copy PrepareCopies made of it, named). On
  // FUSE and network file systems each copy is flushed (fsync) before it gets
  // its name. A source with holes keeps them. The copy gets the
  // source's permission bits (with the owner's write bit) and times on its
  // descriptor, where the target keeps them. A source whose size or times
  // change while it is copied is copied again, a few times, and then given up
  // (CopyFailure::SourceChanged). On any failure an existing target stays as it was.
  virtual bool CopyEntry(const OpenFolder& source, const std::string& sourceName,
                         const OpenFolder& target, const std::string& targetName, CopyMode mode,
                         CopyOutcome& outcome, FsError& error) = 0;
  // Has the source folder's files `entries` copied ahead of their turn, each
  // for its own name in its mode, by the copying threads (CopyInThreads), so
  // that the CopyEntry calls that follow for them in the walk's order only
  // give each its name (a replacement flushed first): into the target folder,
  // or (AheadInto::Elsewhere) as unnamed files into it, for a folder of the
  // same file system that is not made yet. Several folders' copies may be
  // held, after one another in the walk's order; DiscardPreparedCopiesOf
  // removes what was not taken of one, DiscardPreparedCopies all. Without it
  // each copy is made, and each replacement flushed, in its own turn.
  virtual void PrepareCopies(const OpenFolder& /*source*/, const OpenFolder& /*target*/,
                             AheadInto /*into*/, const std::vector<AheadEntry>& /*entries*/) {}
  // How many copies are prepared and not yet taken.
  virtual std::size_t PreparedCopiesHeld() const { return 0; }
  virtual void DiscardPreparedCopies() {}
  virtual void DiscardPreparedCopiesOf(const OpenFolder& /*source*/) {}
  // How many prepared copies have their bytes copied at once (at least one).
  virtual void CopyInThreads(std::size_t /*threads*/) {}
  // Replacements written ahead of the walk for folders it has not come to,
  // offered by a second reading of the trees on a thread of its own (between
  // Begin and End, one run's): the source folder's file `name` whose previous
  // copy is in `target`, in the walk's folder number `folder`, waiting while
  // as many are held as may be. Each shows in the target only when the walk's
  // CopyEntry comes to it; WalkReaches tells the walk's folder number, and
  // what was held for earlier folders goes. The Discard calls above and
  // PreparedCopiesHeld take these in too. Without it nothing is written ahead.
  virtual void BeginReplacementsAhead() {}
  // On the reading's thread, before it reads: waits until the walk first
  // copies a file over its previous copy (a run that replaces nothing reads
  // nothing more); false when the run ended first.
  virtual bool AwaitFirstReplacement() { return false; }
  virtual AheadAnswer ReplaceAhead(std::shared_ptr<const OpenFolder> /*source*/,
                                   std::shared_ptr<const OpenFolder> /*target*/,
                                   const std::string& /*name*/, std::int64_t /*size*/,
                                   std::uint64_t /*folder*/) {
    return AheadAnswer::Refused;
  }
  virtual void WalkReaches(std::uint64_t /*folder*/) {}
  virtual void EndReplacementsAhead() {}
  // Removes an entry with a PartialCopyName when it is a regular file whose
  // status last changed before `changedBefore`; anything else is kept. Where
  // keepAs is not empty the entry holds the previous copy of that name, which
  // a stopped run swapped out: it moves into the versions folder (KeepVersions)
  // instead, as keepAs, and counts as removed.
  virtual LeftoverRemoval RemoveLeftover(const OpenFolder& folder, const std::string& name,
                                         const std::string& keepAs, const timespec& changedBefore,
                                         FsError& error) = 0;
  // Whether the open folder is the folder (device, inode) or lies below it,
  // going up through its real parents.
  virtual bool IsWithin(const OpenFolder& folder, dev_t device, ino_t inode) = 0;
  // syncfs: everything written to the folder's file system reaches the disk.
  virtual bool FlushFileSystem(const OpenFolder& folder, FsError& error) = 0;
  // From now on CopyEntry records each temporary file in the journal before it
  // makes it (nullptr: no more).
  virtual void JournalTemporaryFiles(TemporaryJournal* /*journal*/) {}
  // From now on a copy that replaces a previous one moves the previous one
  // into `versions` (nullptr: the previous copy goes, as by default).
  virtual void KeepVersions(VersionsFolder* /*versions*/) {}
  // From now on CopyEntry copies in steps of kCopyStepBytes and tells the
  // watcher after each (nullptr: no more).
  virtual void WatchCopies(CopyProgress* /*watcher*/) {}
  // Whether CopyEntry flushes each copy into the folder on its own (FUSE and
  // network file systems) rather than leaving it to FlushFileSystem.
  virtual bool FlushesEachCopy(const OpenFolder& /*folder*/) { return false; }
  // Whether the folder's file system keeps modification times exactly, in UTC
  // (see platform/ExactTimes.h); false where they may be rounded or shifted.
  virtual bool KeepsExactTimes(const OpenFolder& folder) = 0;
  // Flushes the folder's file system from a thread of its own every interval
  // until the returned object goes; nullptr where that is not done (by default:
  // a run is then flushed only at its end).
  virtual std::unique_ptr<BackgroundFlush> FlushInBackground(
      const OpenFolder& /*folder*/, std::chrono::milliseconds /*interval*/) {
    return nullptr;
  }

  // Reads a copy back and compares it with its source (platform/ContentComparison.h).
  virtual ContentMatch CompareContents(const std::string& sourcePath, const std::string& copyPath,
                                       FsError& error);
  // Dates a copy back so that the next back-up copies it again.
  virtual bool MarkCopyOutOfDate(const std::string& copyPath, FsError& error);

  // Whether a second thread may open and list folders (OpenFolderPath,
  // OpenSubfolder, ListOpenFolder) while the first goes on with other calls.
  virtual bool ReadsFoldersInParallel() const { return false; }

  // Shorthands on Stat.
  bool FileExists(const std::string& path);    // a regular file
  bool FolderExists(const std::string& path);  // a folder
};

}  // namespace platform
