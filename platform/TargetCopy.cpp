// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TargetCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/RemoteFileSystem.h"

namespace platform {

namespace {

constexpr int kNameTries = 16;  // unique temporary names tried before giving up

// How one attempt ended besides success (0) and an errno.
constexpr int kSourceChanged = -1;
constexpr int kRedoAsNamedFile = -2;  // the unnamed file cannot be linked in: no /proc
constexpr int kStopped = -3;          // the watcher stopped the copy between two steps

bool KernelCannotCopy(int systemError) {
  return systemError == EXDEV || systemError == EINVAL || systemError == ENOSYS ||
         systemError == EOPNOTSUPP;
}

// FAT, exFAT and NTFS drivers refuse permission bits and sometimes times this way.
bool RefusedByFileSystem(int systemError) {
  return systemError == EPERM || systemError == ENOSYS || systemError == EOPNOTSUPP;
}

// Failures of the byte copy that lie with the target rather than the source.
bool IsTargetSideError(int systemError) {
  return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG ||
         systemError == EROFS;
}

bool SameState(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
         a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

bool ReadWriteCopy(int in, int out, std::size_t most, ssize_t& copied, bool& writeFailed) {
  static thread_local char buffer[131072];
  ssize_t n;
  do {
    n = read(in, buffer, std::min(most, sizeof buffer));
  } while (n < 0 && errno == EINTR);
  copied = n;
  for (ssize_t done = 0; n > 0 && done < n;) {
    ssize_t w = write(out, buffer + done, static_cast<std::size_t>(n - done));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      writeFailed = true;
      return false;
    }
    done += w;
  }
  return n >= 0;
}

// The bytes in flight for one attempt. A source with holes (a disk image, a
// database file) is copied one stretch of data at a time, so that its copy
// keeps the holes instead of being written out in full.
struct ByteCopy {
  int in;
  int out;
  std::int64_t size;  // what the source held when it was opened
  bool sparse;        // it occupies fewer blocks than its size needs
  const CopyFaults* faults;
  CopyProgress* watcher;
  std::int64_t step;         // bytes copied between two reports to the watcher
  std::int64_t reportAt;     // the offset of the next report
  std::int64_t written = 0;  // the offset reached in source and copy
  std::int64_t dataEnd = 0;  // sparse: where the current stretch of data ends
  bool targetFailed = false;
  bool midwayDone = false;
  bool anyCopied = false;

  // The most to copy next; runs the test's faults that are due.
  int Due(std::size_t& most) {
    // A hole skipped may have passed the next report: it is due a step later.
    if (reportAt <= written) reportAt = written + step;
    most = static_cast<std::size_t>(std::min(size, reportAt) - written);
    if (sparse) most = std::min(most, static_cast<std::size_t>(dataEnd - written));
    if (faults == nullptr) return 0;
    if (faults->failAfterBytes >= 0) {
      if (written >= faults->failAfterBytes) return faults->failError;
      most = std::min(most, static_cast<std::size_t>(faults->failAfterBytes - written));
    }
    if (faults->midway && faults->midwayAfterBytes >= 0 && !midwayDone) {
      if (written >= faults->midwayAfterBytes) {
        midwayDone = true;
        faults->midway();
      } else {
        most = std::min(most, static_cast<std::size_t>(faults->midwayAfterBytes - written));
      }
    }
    return 0;
  }

  // Sparse: moves both files to the next stretch of data, or to the end (a
  // hole up to the end is made by setting the copy's size). Returns an errno or 0.
  int NextData() {
    off_t data = lseek(in, written, SEEK_DATA);
    if (data < 0 && errno != ENXIO) return errno;
    if (data < 0 || data >= size) {
      written = size;
      dataEnd = size;
      if (ftruncate(out, size) == 0) return 0;
      targetFailed = true;
      return errno;
    }
    const off_t hole = lseek(in, data, SEEK_HOLE);
    if (hole < 0) return errno;
    if (lseek(in, data, SEEK_SET) < 0) return errno;
    if (lseek(out, data, SEEK_SET) < 0) {
      targetFailed = true;
      return errno;
    }
    written = data;
    dataEnd = std::min<std::int64_t>(hole, size);
    return 0;
  }

  // Copies up to `size` bytes: a source that grew or shrank meanwhile shows in
  // its fstat afterwards. Returns the errno of a failure, or 0.
  int Run() {
    bool kernel = true;
    for (;;) {
      if (sparse && written == dataEnd && written < size) {
        if (int failure = NextData(); failure != 0) return failure;
      }
      std::size_t most = 0;
      if (int fault = Due(most); fault != 0) {
        targetFailed = IsTargetSideError(fault);
        return fault;
      }
      if (written >= size) return 0;
      ssize_t n = -1;
      if (kernel) {
        n = copy_file_range(in, nullptr, out, nullptr, most, 0);
        if (n < 0 && errno == EINTR) continue;
        // Some file systems answer 0 instead of an error; read/write then decides.
        const bool fallBack = (n < 0 && KernelCannotCopy(errno)) || n == 0;
        if (fallBack && !anyCopied) {
          kernel = false;
          continue;
        }
        if (n < 0) {
          targetFailed = IsTargetSideError(errno);
          return errno;
        }
      } else if (!ReadWriteCopy(in, out, most, n, targetFailed)) {
        return errno;
      }
      if (n == 0) return 0;
      written += n;
      anyCopied = true;
      if (written >= reportAt && !Report()) return kStopped;
    }
  }

  // A step is done: the watcher hears how far the copy has come. False when
  // it stops the copy; the last step of a file is not reported, since the
  // copy is complete.
  bool Report() {
    reportAt = written + step;
    return watcher == nullptr || written >= size || watcher->Copied(written);
  }
};

bool HasHoles(const struct stat& source) {
  return source.st_size > 0 && static_cast<std::int64_t>(source.st_blocks) * 512 < source.st_size;
}

// The file being written: unnamed, or under a temporary name until it is complete.
struct Output {
  int fd = -1;
  bool unnamed = false;
  std::string temporary;
  bool finalName = false;  // linked in under its name, which a failure must take away
  bool flushed = false;

  // Removes what this attempt made; an existing target is never touched.
  void Discard(int folder, const std::string& targetName) {
    if (fd >= 0) close(fd);
    fd = -1;
    if (!temporary.empty()) unlinkat(folder, temporary.c_str(), 0);
    if (finalName) unlinkat(folder, targetName.c_str(), 0);
    temporary.clear();
    finalName = false;
  }
};

bool CanMakeUnnamedFiles(const OpenFolder& target, const CopyFaults* faults) {
  return !target.unnamedFilesRefused && !(faults != nullptr && faults->unnamedFilesRefused);
}

// Opens the file the bytes go into. A new file is made unnamed where the file
// system can; otherwise, and for a file that replaces a copy, it is written
// under a temporary name, so that no name ever holds a torn copy after a kill.
// A copy planned ahead (plan) is made as planned and nothing else: the name
// reserved for it, recorded and flushed in the journal already, or an unnamed
// file. Returns 0 or an errno.
int CreateOutput(const OpenFolder& target, const std::string& targetName, CopyMode mode,
                 mode_t permissions, TemporaryNaming& naming, const AheadPlan* plan,
                 const CopyFaults* faults, Output& out) {
  const int folder = target.Descriptor();
  constexpr int kExclusive = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  if (plan != nullptr && !plan->unnamed) {
    out.fd = openat(folder, plan->reserved.c_str(), kExclusive, permissions);
    if (out.fd < 0) return errno;
    out.temporary = plan->reserved;
    return 0;
  }
  if (plan != nullptr || (mode == CopyMode::NewFile && CanMakeUnnamedFiles(target, faults))) {
    out.fd = openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions);
    if (out.fd >= 0) {
      out.unnamed = true;
      return 0;
    }
    if (plan != nullptr || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
      return errno;
    target.unnamedFilesRefused = true;
  }
  for (int i = 0; i < kNameTries; ++i) {
    std::string name = PartialCopyName(targetName, naming.letters);
    if (naming.journal != nullptr) {
      RecordTemporary(target, name, targetName, mode, naming);
      naming.journal->Flush();
    }
    out.fd = openat(folder, name.c_str(), kExclusive, permissions);
    if (out.fd >= 0) {
      out.temporary = std::move(name);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Links an unnamed file into the folder: by its descriptor, which the kernel
// lets the file's own opener do since Linux 6.10, else through /proc/self/fd
// (a path the kernel resolves for every file). Returns 0, an errno or kRedoAsNamedFile.
int LinkUnnamed(const OpenFolder& target, const std::string& targetName, int fd) {
  const int folder = target.Descriptor();
  if (!target.linkByDescriptorRefused) {
    if (linkat(fd, "", folder, targetName.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno != ENOENT) return errno;
    target.linkByDescriptorRefused = true;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, self.c_str(), folder, targetName.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  const int failure = errno;
  if (failure != ENOENT || access("/proc/self/fd", F_OK) == 0) return failure;
  target.unnamedFilesRefused = true;
  return kRedoAsNamedFile;
}

bool CannotDo(int systemError) {
  return systemError == EINVAL || systemError == ENOSYS || systemError == EOPNOTSUPP ||
         systemError == EPERM;
}

// Renames a new file's temporary file to its name without replacing anything
// there (an existing entry gives EEXIST). Older FUSE drivers cannot rename
// that way: a hard link, which never replaces, stands in; where links are
// refused too (exFAT), the name is looked at before the rename. Returns 0 or an errno.
int RenameWithoutReplacing(const OpenFolder& target, const std::string& from,
                           const std::string& to) {
  const int folder = target.Descriptor();
  if (!target.noReplaceRenameRefused) {
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    target.noReplaceRenameRefused = true;
  }
  if (!target.hardLinksRefused) {
    if (linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
      unlinkat(folder, from.c_str(), 0);
      return 0;
    }
    if (!CannotDo(errno)) return errno;
    target.hardLinksRefused = true;
  }
  struct stat st {};
  if (fstatat(folder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

void Step(const CopyFaults* faults, std::string_view step) {
  if (faults != nullptr && faults->steps) faults->steps(step);
}

// A copy that replaces a previous one reaches the disk before the rename that
// puts it in place: a file system may write the rename first (XFS does, ext4
// only with auto_da_alloc), and a power cut would then leave the name empty.
// Where each copy is flushed anyway (FUSE, network), a new file is too.
int FlushBeforeNaming(const OpenFolder& target, CopyMode mode, const CopyFaults* faults,
                      Output& out) {
  if (out.flushed || (mode != CopyMode::Replace && !FlushesEachCopy(target, faults))) return 0;
  if (const int failure = FlushCopy(target, out.fd, faults); failure != 0) return failure;
  out.flushed = true;
  Step(faults, "flush");
  return 0;
}

// Moves the previous copy, now under the temporary name, into the versions
// folder, or removes it where it cannot be kept.
void KeepPrevious(VersionsFolder& versions, const OpenFolder& target, const std::string& temporary,
                  const std::string& targetName) {
  if (versions.Keep(target, temporary, targetName) != 0)
    unlinkat(target.Descriptor(), temporary.c_str(), 0);
}

// The same beside the walk, through a handle on the folder of the job's own.
void KeepPreviousAfter(BackgroundJobs& after, VersionsFolder& versions, const OpenFolder& target,
                       const std::string& temporary, const std::string& targetName) {
  const int fd = fcntl(target.Descriptor(), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) {
    KeepPrevious(versions, target, temporary, targetName);
    return;
  }
  auto folder =
      std::make_shared<const OpenFolder>(fd, target.Path(), target.Device(), target.Inode());
  after.Run([&versions, folder, temporary, targetName] {
    KeepPrevious(versions, *folder, temporary, targetName);
  });
}

// Renames the temporary file over the previous copy, which goes. Its last
// name goes in the rename, and where the file system frees its blocks then,
// the rename would wait for that: held open, it is freed beside the walk.
int ReplacePrevious(const OpenFolder& target, const std::string& temporary,
                    const std::string& targetName, BackgroundJobs* after) {
  const int folder = target.Descriptor();
  const int held =
      after != nullptr ? openat(folder, targetName.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC) : -1;
  const int renamed =
      renameat(folder, temporary.c_str(), folder, targetName.c_str()) == 0 ? 0 : errno;
  if (held >= 0) after->Run([held] { close(held); });
  return renamed;
}

// Puts a replacement in place of its previous copy, which goes to `versions`
// where there is one, so that the name always holds one of the two whole: the
// names are swapped in one rename and the previous copy, now under the
// temporary name, moves on (beside the walk, where `after` is given); where
// they cannot be swapped (FUSE), the previous copy moves first and the new one
// follows. A previous copy that cannot be kept is replaced. Returns 0 or an errno.
int RenameOver(const OpenFolder& target, const std::string& temporary,
               const std::string& targetName, VersionsFolder* versions, BackgroundJobs* after,
               const CopyFaults* faults) {
  const int folder = target.Descriptor();
  if (versions == nullptr) return ReplacePrevious(target, temporary, targetName, after);
  if (!target.exchangeRefused) {
    if (renameat2(folder, temporary.c_str(), folder, targetName.c_str(), RENAME_EXCHANGE) == 0) {
      Step(faults, "exchanged");
      if (after != nullptr) {
        KeepPreviousAfter(*after, *versions, target, temporary, targetName);
      } else {
        KeepPrevious(*versions, target, temporary, targetName);
      }
      return 0;
    }
    // Nothing there to keep.
    if (errno == ENOENT) return ReplacePrevious(target, temporary, targetName, nullptr);
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    target.exchangeRefused = true;
  }
  versions->Keep(target, targetName, targetName);
  return ReplacePrevious(target, temporary, targetName, nullptr);
}

// Gives the finished file its name, flushed first where it must be. Returns 0,
// an errno or kRedoAsNamedFile.
int PlaceOutput(const OpenFolder& target, const std::string& targetName, CopyMode mode,
                const TemporaryNaming& naming, const CopyFaults* faults, Output& out) {
  if (const int failure = FlushBeforeNaming(target, mode, faults, out); failure != 0)
    return failure;
  Step(faults, "place");
  if (out.unnamed) {
    if (const int failure = LinkUnnamed(target, targetName, out.fd); failure != 0) return failure;
    out.unnamed = false;
    out.finalName = true;  // linked: a failed close must take it away again
    const int closed = close(out.fd);
    out.fd = -1;
    if (closed != 0) return errno;
    out.finalName = false;
    return 0;
  }
  const int closed = close(out.fd);
  out.fd = -1;
  if (closed != 0) return errno;
  const int renamed =
      mode == CopyMode::Replace
          ? RenameOver(target, out.temporary, targetName, naming.versions, naming.after, faults)
          : RenameWithoutReplacing(target, out.temporary, targetName);
  if (renamed != 0) return renamed;
  out.temporary.clear();
  return 0;
}

// The process's umask as /proc tells it; all bits (nothing taken as given)
// where it cannot be read.
mode_t ReadUmask() {
  const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0777;
  char text[4096];
  const ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  if (n <= 0) return 0777;
  text[n] = '\0';
  const char* line = std::strstr(text, "\nUmask:");
  if (line == nullptr) return 0777;
  char* end = nullptr;
  const unsigned long mask = std::strtoul(line + 8, &end, 8);
  return end == line + 8 ? 0777 : static_cast<mode_t>(mask & 0777);
}

// Whether a file created in the folder with these permission bits has them
// already: the umask takes none of them and no default ACL decides instead.
// Setting them again would cost a change of the file for nothing.
bool CreatedWithBits(const OpenFolder& target, mode_t permissions) {
  if (!target.umask) target.umask = ReadUmask();
  if (!target.defaultAcl) {
    const bool none = fgetxattr(target.Descriptor(), "system.posix_acl_default", nullptr, 0) < 0 &&
                      (errno == ENODATA || errno == EOPNOTSUPP);
    target.defaultAcl = !none;
  }
  return !*target.defaultAcl && (permissions & *target.umask) == 0;
}

// The copy's permission bits: the source's, with the owner's write bit so that
// a later run can replace it.
mode_t CopyPermissions(const struct stat& source) {
  return (source.st_mode & 0777) | S_IWUSR;
}

// The permission bits and times on the descriptor; a file system that refuses
// them keeps the copy without them.
int KeepAttributes(const OpenFolder& target, int out, const struct stat& source,
                   const CopyFaults* faults, CopyOutcome& outcome) {
  const mode_t permissions = CopyPermissions(source);
  int failure = faults != nullptr && faults->permissionsError != 0 ? faults->permissionsError
                : CreatedWithBits(target, permissions)             ? 0
                : fchmod(out, permissions) != 0                    ? errno
                                                                   : 0;
  if (failure != 0 && !RefusedByFileSystem(failure)) return failure;
  if (failure != 0) outcome.permissionsKept = false;
  const timespec times[2] = {source.st_atim, source.st_mtim};
  failure = faults != nullptr && faults->timesError != 0 ? faults->timesError
            : futimens(out, times) != 0                  ? errno
                                                         : 0;
  if (failure != 0 && !RefusedByFileSystem(failure)) return failure;
  if (failure != 0) outcome.timesKept = false;
  return 0;
}

struct Attempt {
  int sourceFolder;
  const std::string& sourceName;
  const OpenFolder& target;
  const std::string& targetName;
  CopyMode mode;
  TemporaryNaming& naming;
  const CopyFaults* faults;
  CopyOutcome& outcome;
  const AheadPlan* plan = nullptr;  // see CreateOutput
  PendingCopy* pending = nullptr;   // the finished copy is left here instead of placed
  bool notRegular = false;

  // Returns 0, kSourceChanged, kRedoAsNamedFile or an errno (outcome.failure
  // tells the side).
  int Run() {
    const int in = openat(sourceFolder, sourceName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return Failed(CopyFailure::Source, errno);
    const int result = WithSource(in);
    close(in);
    return result;
  }

  int Failed(CopyFailure side, int systemError) {
    outcome.failure = side;
    return systemError;
  }

  int WithSource(int in) {
    struct stat before {};
    if (fstat(in, &before) != 0) return Failed(CopyFailure::Source, errno);
    if (!S_ISREG(before.st_mode)) {
      notRegular = !S_ISDIR(before.st_mode);
      return Failed(CopyFailure::Source, S_ISDIR(before.st_mode) ? EISDIR : EINVAL);
    }
    Output out;
    if (int failure = CreateOutput(target, targetName, mode, CopyPermissions(before), naming, plan,
                                   faults, out);
        failure != 0) {
      return Failed(CopyFailure::Target, failure);
    }
    const int result = Fill(in, before, out);
    if (result != 0) out.Discard(target.Descriptor(), targetName);
    return result;
  }

  int Fill(int in, const struct stat& before, Output& out) {
    const std::int64_t step =
        faults != nullptr && faults->stepBytes > 0 ? faults->stepBytes : kCopyStepBytes;
    ByteCopy bytes{in,
                   out.fd,
                   static_cast<std::int64_t>(before.st_size),
                   HasHoles(before),
                   faults,
                   naming.watcher,
                   step,
                   step};
    const int byteFailure = bytes.Run();
    if (byteFailure == kStopped) return Failed(CopyFailure::Cancelled, ECANCELED);
    if (byteFailure != 0) {
      return Failed(bytes.targetFailed ? CopyFailure::Target : CopyFailure::Source, byteFailure);
    }
    struct stat after {};
    if (fstat(in, &after) != 0) return Failed(CopyFailure::Source, errno);
    if (!SameState(before, after)) return kSourceChanged;
    outcome.permissionsKept = true;
    outcome.timesKept = true;
    if (int failure = KeepAttributes(target, out.fd, before, faults, outcome); failure != 0) {
      return Failed(CopyFailure::Target, failure);
    }
    if (pending != nullptr) {
      pending->fd = std::exchange(out.fd, -1);
      pending->unnamed = out.unnamed;
      pending->temporary = std::move(out.temporary);
      pending->source = before;
      out.temporary.clear();
    } else if (int failure = PlaceOutput(target, targetName, mode, naming, faults, out);
               failure != 0) {
      return failure == kRedoAsNamedFile ? failure : Failed(CopyFailure::Target, failure);
    }
    outcome.bytesCopied = bytes.written;
    outcome.source = StatusFromStat(before);
    return 0;
  }
};

// The attempts at one copy: a source that changed while it was read is copied again.
bool RunAttempts(Attempt& attempt, CopyOutcome& outcome, FsError& error) {
  outcome = CopyOutcome{};
  for (int tries = 0; tries < kCopyAttempts;) {
    const int result = attempt.Run();
    if (result == 0) return true;
    if (result == kRedoAsNamedFile) continue;
    if (result != kSourceChanged) {
      error = ErrorFromErrno(result);
      if (attempt.notRegular) error.description = "Not a regular file";
      return false;
    }
    ++tries;
  }
  outcome.failure = CopyFailure::SourceChanged;
  error = FsError{kErrorOther, 0, "The file changed while it was being copied."};
  return false;
}

}  // namespace

ino_t SwappedPreviousCopy(const OpenFolder& target, const std::string& targetName, CopyMode mode,
                          const TemporaryNaming& naming) {
  struct stat previous {};
  const bool swapped =
      mode == CopyMode::Replace && naming.versions != nullptr &&
      fstatat(target.Descriptor(), targetName.c_str(), &previous, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(previous.st_mode);
  return swapped ? previous.st_ino : 0;
}

bool RecordTemporary(const OpenFolder& target, const std::string& temporary,
                     const std::string& targetName, ino_t previous, const TemporaryNaming& naming) {
  return naming.journal != nullptr &&
         naming.journal->Record(target, temporary, previous != 0 ? targetName : "", previous);
}

void RecordTemporary(const OpenFolder& target, const std::string& temporary,
                     const std::string& targetName, CopyMode mode, const TemporaryNaming& naming) {
  if (naming.journal == nullptr) return;
  RecordTemporary(target, temporary, targetName,
                  SwappedPreviousCopy(target, targetName, mode, naming), naming);
}

bool FlushesEachCopy(const OpenFolder& target, const CopyFaults* faults) {
  if (faults != nullptr && faults->remoteTarget) return *faults->remoteTarget;
  if (!target.flushEachCopy) target.flushEachCopy = IsRemoteFileSystem(target.Descriptor());
  return *target.flushEachCopy;
}

int FlushDescriptor(int fd, bool whole) {
  return (whole ? fsync(fd) : fdatasync(fd)) == 0 ? 0 : errno;
}

int FlushCopy(const OpenFolder& target, int fd, const CopyFaults* faults) {
  if (faults != nullptr && faults->flushError != 0) return faults->flushError;
  return FlushDescriptor(fd, FlushesEachCopy(target, faults));
}

bool SourceUnchanged(int sourceFolder, const std::string& sourceName, const struct stat& copied) {
  struct stat now {};
  return fstatat(sourceFolder, sourceName.c_str(), &now, 0) == 0 && SameState(copied, now);
}

bool CopyIntoFolder(int sourceFolder, const std::string& sourceName, const OpenFolder& target,
                    const std::string& targetName, CopyMode mode, TemporaryNaming& naming,
                    CopyOutcome& outcome, FsError& error, const CopyFaults* faults) {
  Attempt attempt{sourceFolder, sourceName, target, targetName, mode, naming, faults, outcome};
  return RunAttempts(attempt, outcome, error);
}

AheadPlan PlanAhead(const OpenFolder& target, const std::string& targetName, CopyMode mode,
                    NameLetters& letters, const CopyFaults* faults) {
  AheadPlan plan;
  plan.mode = mode;
  plan.unnamed = CanMakeUnnamedFiles(target, faults);
  if (!plan.unnamed || mode == CopyMode::Replace)
    plan.reserved = PartialCopyName(targetName, letters);
  plan.wholeFlush = FlushesEachCopy(target, faults);
  plan.flush = mode == CopyMode::Replace || plan.wholeFlush;
  CreatedWithBits(target, 0);
  return plan;
}

bool WriteAhead(int sourceFolder, const std::string& sourceName, const OpenFolder& target,
                const AheadPlan& plan, PendingCopy& pending, CopyOutcome& outcome, FsError& error,
                const CopyFaults* faults) {
  // No journal, no versions, no watcher on this thread; made once per thread,
  // since its letters ask the system for a seed.
  static thread_local TemporaryNaming quiet;
  Attempt attempt{sourceFolder, sourceName, target, sourceName, plan.mode, quiet, faults, outcome};
  attempt.plan = &plan;
  attempt.pending = &pending;
  if (!RunAttempts(attempt, outcome, error)) return false;
  if (pending.unnamed && plan.mode == CopyMode::Replace) pending.linkAs = plan.reserved;
  return true;
}

Placing PlacePending(const OpenFolder& target, const std::string& targetName, CopyMode mode,
                     PendingCopy& pending, const TemporaryNaming& naming, FsError& error,
                     const CopyFaults* faults) {
  Output out;
  out.fd = std::exchange(pending.fd, -1);
  out.unnamed = pending.unnamed;
  out.temporary = std::move(pending.temporary);
  out.flushed = pending.flushed;
  pending.temporary.clear();
  int failure = 0;
  if (!pending.linkAs.empty()) {
    // An unnamed replacement gets its journalled temporary name first, for
    // the rename over its previous copy.
    failure = LinkUnnamed(target, pending.linkAs, out.fd);
    if (failure == 0) {
      out.unnamed = false;
      out.temporary = std::move(pending.linkAs);
    }
    pending.linkAs.clear();
    // Something took the name reserved for it: copied again under another.
    if (failure == EEXIST) failure = kRedoAsNamedFile;
  }
  if (failure == 0) failure = PlaceOutput(target, targetName, mode, naming, faults, out);
  if (failure == 0) return Placing::Placed;
  out.Discard(target.Descriptor(), targetName);
  // An unnamed file written in a folder on another file system than this one
  // (a mount point between them) cannot be linked in here.
  if (failure == kRedoAsNamedFile || (failure == EXDEV && out.unnamed)) return Placing::Redo;
  error = ErrorFromErrno(failure);
  return Placing::Failed;
}

void DiscardPending(const OpenFolder& target, PendingCopy& pending) {
  Output out;
  out.fd = std::exchange(pending.fd, -1);
  out.temporary = std::move(pending.temporary);
  pending.temporary.clear();
  pending.linkAs.clear();
  out.Discard(target.Descriptor(), "");
}

}  // namespace platform
