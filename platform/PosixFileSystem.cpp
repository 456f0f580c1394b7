// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/ExactTimes.h"
#include "platform/TargetCopy.h"
#include "platform/WriteFully.h"

namespace platform {

namespace {

bool Failed(FsError& error, int systemError) {
  error = ErrorFromErrno(systemError);
  return false;
}

bool IsGoneOrBrokenLink(int systemError) {
  return systemError == ENOENT || systemError == ELOOP || systemError == ENOTDIR;
}

std::string WithTrailingSeparator(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// A target folder's entry: no link followed, a regular file with its status.
void AddTargetEntry(int dirFd, const char* name, unsigned char type, FolderListing& listing) {
  if (type == DT_DIR) {
    listing.folders.push_back({name});
    return;
  }
  if (type == DT_REG || type == DT_UNKNOWN) {
    struct stat st {};
    if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISREG(st.st_mode)) {
        listing.files.push_back(
            {name, static_cast<std::int64_t>(st.st_size), st.st_mtim, st.st_mode});
        return;
      }
      if (S_ISDIR(st.st_mode)) {
        listing.folders.push_back({name});
        return;
      }
    } else if (errno == ENOENT) {
      return;  // gone since the directory was read
    }
  }
  // A link, another kind of entry, or one whose status is to be asked again by name.
  listing.others.emplace_back(name);
}

// Whether the entry is a symbolic link; for a file system that gives no types,
// its own status says.
bool IsLink(int dirFd, const char* name, unsigned char type) {
  if (type != DT_UNKNOWN) return type == DT_LNK;
  struct stat st {};
  return fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// Adds one directory entry to the listing. Returns false with errno set when the
// entry's status cannot be read for a reason other than a broken link.
bool AddEntry(int dirFd, const char* name, unsigned char type, ListDetail detail,
              FolderListing& listing) {
  if (detail == ListDetail::TargetFiles) {
    AddTargetEntry(dirFd, name, type, listing);
    return true;
  }
  if (detail == ListDetail::Entries) {
    if (type == DT_REG) {
      listing.files.push_back({name});
    } else if (type == DT_DIR) {
      listing.folders.push_back({name});
    } else {
      listing.others.emplace_back(name);
    }
    return true;
  }
  if (detail == ListDetail::NamesOnly && type == DT_REG) {
    listing.files.push_back({name});
    return true;
  }
  if (detail == ListDetail::NamesOnly && type == DT_DIR) {
    listing.folders.push_back({name});
    return true;
  }
  if (type != DT_REG && type != DT_DIR && type != DT_LNK && type != DT_UNKNOWN) return true;
  struct stat st {};
  if (fstatat(dirFd, name, &st, 0) != 0) {
    if (!IsGoneOrBrokenLink(errno)) return false;
    if (detail == ListDetail::Full && IsLink(dirFd, name, type))
      listing.brokenLinks.emplace_back(name);
    return true;
  }
  if (S_ISREG(st.st_mode)) {
    listing.files.push_back({name, static_cast<std::int64_t>(st.st_size), st.st_mtim, st.st_mode});
  } else if (S_ISDIR(st.st_mode)) {
    listing.folders.push_back({name, st.st_dev, st.st_ino, type != DT_DIR});
  }
  return true;
}

// Opens a folder relative to dirFd and wraps it with its identity.
bool OpenAsFolder(int dirFd, const char* name, int extraFlags, std::string path, OpenFolder& folder,
                  FsError& error) {
  const int fd = openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraFlags);
  if (fd < 0) return Failed(error, errno);
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    const int saved = errno;
    close(fd);
    return Failed(error, saved);
  }
  folder = OpenFolder(fd, WithTrailingSeparator(std::move(path)), st.st_dev, st.st_ino);
  return true;
}

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The path itself when it exists, else its nearest existing parent ("" if none).
std::string NearestExistingPath(std::string path) {
  struct stat st {};
  while (!path.empty()) {
    if (stat(path.c_str(), &st) == 0) return path;
    if (errno != ENOENT && errno != ENOTDIR) return "";
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    path.erase(slash == 0 ? 1 : slash);
    if (path == "/") return stat("/", &st) == 0 ? path : "";
  }
  return "";
}

std::string ParentOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

}  // namespace

bool PosixFileSystem::ListFolder(const std::string& folder, ListDetail detail,
                                 FolderListing& listing, FsError& error) {
  listing = FolderListing{};
  OpenFolder open;
  return OpenFolderPath(folder, open, error) && ListOpenFolder(open, detail, listing, error);
}

bool PosixFileSystem::Stat(const std::string& path, FileStatus& status, FsError& error) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return Failed(error, errno);
  status = StatusFromStat(st);
  return true;
}

bool PosixFileSystem::CreateFolder(const std::string& path, FsError& error) {
  if (mkdir(path.c_str(), 0777) != 0) return Failed(error, errno);
  return true;
}

bool PosixFileSystem::WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                                    LineBreak lineBreak, FsError& error,
                                    const TextFileOptions& options) {
  const char* lineEnd = lineBreak == LineBreak::CrLf ? "\r\n" : "\n";
  std::string data;
  for (const std::string& line : lines) data.append(line).append(lineEnd);
  int fd = -1;
  if (options.unnamedWhereCan) {
    fd = open(ParentOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      return Failed(error, errno);
  }
  // O_NONBLOCK: a pipe without a reader fails at once instead of blocking.
  const bool exclusive = options.newFile || options.unnamedWhereCan;
  const int create = exclusive ? O_CREAT | O_EXCL | O_NOFOLLOW : O_CREAT | O_TRUNC;
  if (fd < 0) fd = open(path.c_str(), O_WRONLY | create | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return Failed(error, errno);
  int saved = options.permissions && fchmod(fd, *options.permissions) != 0 ? errno : 0;
  if (saved == 0) saved = WriteFully(fd, data);
  bool written = saved == 0;
  if (close(fd) != 0 && written) {
    written = false;
    saved = errno;
  }
  return written || Failed(error, saved);
}

bool PosixFileSystem::ReadTextFile(const std::string& path, std::string& text, FsError& error,
                                   std::size_t maxBytes) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Failed(error, errno);
  struct stat st {};
  int failure = fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EINVAL);
  if (failure == 0 && static_cast<std::uint64_t>(st.st_size) > maxBytes) failure = EFBIG;
  std::string content;
  char buffer[65536];
  while (failure == 0) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure = errno;
    if (n <= 0) break;
    // A file that grows while it is read is held to the same limit.
    if (content.size() + static_cast<std::size_t>(n) > maxBytes) failure = EFBIG;
    if (failure == 0) content.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  if (failure != 0) return Failed(error, failure);
  text = std::move(content);
  return true;
}

bool PosixFileSystem::DeleteFile(const std::string& path, FsError& error) {
  if (unlink(path.c_str()) != 0) return Failed(error, errno);
  return true;
}

bool PosixFileSystem::RenameFile(const std::string& from, const std::string& to, FsError& error) {
  if (rename(from.c_str(), to.c_str()) != 0) return Failed(error, errno);
  return true;
}

bool PosixFileSystem::FreeSpace(const std::string& path, std::uint64_t& freeBytes,
                                std::uint64_t& totalBytes, FsError& error) {
  if (path.empty()) return Failed(error, ENOENT);
  struct statvfs vfs {};
  if (statvfs(path.c_str(), &vfs) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) return Failed(error, errno);
    std::string existing = NearestExistingPath(path);
    if (existing.empty() || statvfs(existing.c_str(), &vfs) != 0) return Failed(error, ENOENT);
  }
  freeBytes = static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  totalBytes = static_cast<std::uint64_t>(vfs.f_blocks) * vfs.f_frsize;
  return true;
}

std::string PosixFileSystem::MountPointOf(const std::string& path) {
  if (path.empty()) return "";
  std::string existing = NearestExistingPath(path);
  char resolved[PATH_MAX];
  if (existing.empty() || realpath(existing.c_str(), resolved) == nullptr) return "";
  std::string current = resolved;
  struct stat st {};
  if (stat(current.c_str(), &st) != 0) return "";
  while (current != "/") {
    std::string parent = ParentOf(current);
    struct stat up {};
    if (stat(parent.c_str(), &up) != 0 || up.st_dev != st.st_dev) return current;
    current = parent;
  }
  return current;
}

bool PosixFileSystem::IsMountPoint(const std::string& path) {
  struct stat st {};
  struct stat up {};
  if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (stat((path + "/..").c_str(), &up) != 0) return false;
  return up.st_dev != st.st_dev || up.st_ino == st.st_ino;
}

bool PosixFileSystem::OpenFolderPath(const std::string& path, OpenFolder& folder, FsError& error) {
  if (path.empty()) return Failed(error, ENOENT);
  return OpenAsFolder(AT_FDCWD, path.c_str(), 0, path, folder, error);
}

bool PosixFileSystem::OpenSubfolder(const OpenFolder& parent, const std::string& name, Side side,
                                    OpenFolder& folder, FsError& error) {
  const int noFollow = side == Side::Target ? O_NOFOLLOW : 0;
  if (OpenAsFolder(parent.Descriptor(), name.c_str(), noFollow, parent.Path() + name, folder,
                   error)) {
    folder.linkByDescriptorRefused = parent.linkByDescriptorRefused;
    folder.umask = parent.umask;
    // A folder on another file system (a mount point) may make unnamed files.
    if (folder.Device() == parent.Device()) {
      folder.unnamedFilesRefused = parent.unnamedFilesRefused;
      folder.flushEachCopy = parent.flushEachCopy;
      folder.noReplaceRenameRefused = parent.noReplaceRenameRefused;
      folder.exchangeRefused = parent.exchangeRefused;
      folder.hardLinksRefused = parent.hardLinksRefused;
    }
    return true;
  }
  // O_NOFOLLOW | O_DIRECTORY says ENOTDIR for a link as for a file: tell them apart.
  struct stat st {};
  if (side == Side::Target && error.systemError == ENOTDIR &&
      fstatat(parent.Descriptor(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISLNK(st.st_mode)) {
    return Failed(error, ELOOP);
  }
  return false;
}

bool PosixFileSystem::ListOpenFolder(const OpenFolder& folder, ListDetail detail,
                                     FolderListing& listing, FsError& error) {
  listing = FolderListing{};
  listing.device = folder.Device();
  listing.inode = folder.Inode();
  const int fd = folder.Descriptor();
  if (folder.listedBefore && lseek(fd, 0, SEEK_SET) != 0) return Failed(error, errno);
  folder.listedBefore = true;
  alignas(dirent64) static thread_local char buffer[65536];
  for (;;) {
    const ssize_t got = getdents64(fd, buffer, sizeof buffer);
    if (got == 0) {
      if (detail != ListDetail::TargetFiles) SortByName(listing);
      return true;
    }
    if (got < 0) {
      const int failure = errno;
      listing = FolderListing{};
      return Failed(error, failure);
    }
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      if (IsDotOrDotDot(entry->d_name)) continue;
      if (!AddEntry(fd, entry->d_name, entry->d_type, detail, listing)) {
        const int failure = errno;
        listing = FolderListing{};
        return Failed(error, failure);
      }
    }
  }
}

namespace {

// Sorts entries by (key, name), computing each key once.
template <typename Entry, typename NameOf>
void SortEntries(std::vector<Entry>& entries, NameSortKey sortKey, NameOf nameOf) {
  if (entries.size() < 2) return;
  if (sortKey == nullptr) {
    std::sort(entries.begin(), entries.end(),
              [&](const Entry& a, const Entry& b) { return nameOf(a) < nameOf(b); });
    return;
  }
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i)
    keys.emplace_back(sortKey(nameOf(entries[i])), i);
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return nameOf(entries[a.second]) < nameOf(entries[b.second]);
  });
  std::vector<Entry> sorted;
  sorted.reserve(entries.size());
  for (const auto& key : keys) sorted.push_back(std::move(entries[key.second]));
  entries = std::move(sorted);
}

}  // namespace

void PosixFileSystem::SortByName(FolderListing& listing) const {
  SortEntries(listing.files, sortKey_,
              [](const FileEntry& e) -> const std::string& { return e.name; });
  SortEntries(listing.folders, sortKey_,
              [](const FolderEntry& e) -> const std::string& { return e.name; });
  SortEntries(listing.others, sortKey_,
              [](const std::string& e) -> const std::string& { return e; });
}

bool PosixFileSystem::StatEntry(const OpenFolder& folder, const std::string& name, Side side,
                                FileStatus& status, FsError& error) {
  struct stat st {};
  const int flags = side == Side::Target ? AT_SYMLINK_NOFOLLOW : 0;
  if (fstatat(folder.Descriptor(), name.c_str(), &st, flags) != 0) return Failed(error, errno);
  status = StatusFromStat(st);
  return true;
}

bool PosixFileSystem::CreateSubfolder(const OpenFolder& parent, const std::string& name,
                                      FsError& error) {
  if (mkdirat(parent.Descriptor(), name.c_str(), 0777) != 0) return Failed(error, errno);
  return true;
}

bool PosixFileSystem::CopyEntry(const OpenFolder& source, const std::string& sourceName,
                                const OpenFolder& target, const std::string& targetName,
                                CopyMode mode, CopyOutcome& outcome, FsError& error) {
  bool copied = false;
  if (mode == CopyMode::Replace) ahead_.WalkReplaces();
  if (sourceName == targetName &&
      (prepared_.Place(source, target, targetName, mode, naming_, copied, outcome, error) ||
       (mode == CopyMode::Replace &&
        ahead_.Place(source, target, targetName, mode, naming_, copied, outcome, error)))) {
    return copied;
  }
  copied = CopyIntoFolder(source.Descriptor(), sourceName, target, targetName, mode, naming_,
                          outcome, error);
  // Copies held ahead take room that one copy at a time would not have taken
  // yet: a full disk is judged without them.
  const bool full = outcome.failure == CopyFailure::Target &&
                    (error.systemError == ENOSPC || error.systemError == EDQUOT);
  if (copied || !full || PreparedCopiesHeld() == 0) return copied;
  DiscardPreparedCopies();
  return CopyIntoFolder(source.Descriptor(), sourceName, target, targetName, mode, naming_, outcome,
                        error);
}

void PosixFileSystem::PrepareCopies(const OpenFolder& source, const OpenFolder& target,
                                    AheadInto into, const std::vector<AheadEntry>& entries) {
  std::vector<PreparedCopies::Entry> prepared;
  prepared.reserve(entries.size());
  for (const AheadEntry& entry : entries) {
    // A replacement written ahead of the walk already is not written twice.
    if (entry.mode == CopyMode::Replace && ahead_.Holds(source, entry.name)) continue;
    prepared.push_back({entry.name, entry.mode, {}});
  }
  prepared_.Prepare(source, target, into, std::move(prepared), naming_);
}

std::size_t PosixFileSystem::PreparedCopiesHeld() const {
  return prepared_.Held() + ahead_.Held();
}

// A question, or a look at the free space, finds the target as one copy at a
// time leaves it: nothing written ahead, every previous copy moved on.
void PosixFileSystem::DiscardPreparedCopies() {
  prepared_.Discard();
  ahead_.Discard();
  after_.Settle();
}

void PosixFileSystem::JournalTemporaryFiles(TemporaryJournal* journal) {
  after_.Settle();
  naming_.journal = journal;
}

void PosixFileSystem::KeepVersions(VersionsFolder* versions) {
  after_.Settle();
  naming_.versions = versions;
}

void PosixFileSystem::DiscardPreparedCopiesOf(const OpenFolder& source) {
  prepared_.DiscardOf(source);
  ahead_.DiscardOf(source);
}

void PosixFileSystem::CopyInThreads(std::size_t threads) {
  prepared_.SetThreads(threads);
  ahead_.SetThreads(threads);
}

LeftoverRemoval PosixFileSystem::RemoveLeftover(const OpenFolder& folder, const std::string& name,
                                                const std::string& keepAs,
                                                const timespec& changedBefore, FsError& error) {
  struct stat st {};
  if (!IsPartialCopyName(name) ||
      fstatat(folder.Descriptor(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode)) {
    return LeftoverRemoval::Kept;
  }
  const bool older =
      st.st_ctim.tv_sec < changedBefore.tv_sec ||
      (st.st_ctim.tv_sec == changedBefore.tv_sec && st.st_ctim.tv_nsec < changedBefore.tv_nsec);
  if (!older) return LeftoverRemoval::Kept;
  const int failure = !keepAs.empty() && naming_.versions != nullptr
                          ? naming_.versions->Keep(folder, name, keepAs)
                          : (unlinkat(folder.Descriptor(), name.c_str(), 0) == 0 ? 0 : errno);
  if (failure == 0) return LeftoverRemoval::Removed;
  if (failure == ENOENT) return LeftoverRemoval::Kept;
  Failed(error, failure);
  return LeftoverRemoval::Failed;
}

bool PosixFileSystem::IsWithin(const OpenFolder& folder, dev_t device, ino_t inode) {
  int current = openat(folder.Descriptor(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  struct stat here {};
  bool within = false;
  while (current >= 0 && fstat(current, &here) == 0) {
    if (here.st_dev == device && here.st_ino == inode) {
      within = true;
      break;
    }
    const int parent = openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat up {};
    const bool atRoot = parent < 0 || fstat(parent, &up) != 0 ||
                        (up.st_dev == here.st_dev && up.st_ino == here.st_ino);
    close(current);
    current = parent;
    if (atRoot) break;
  }
  if (current >= 0) close(current);
  return within;
}

bool PosixFileSystem::FlushFileSystem(const OpenFolder& folder, FsError& error) {
  if (syncfs(folder.Descriptor()) != 0) return Failed(error, errno);
  return true;
}

bool PosixFileSystem::FlushesEachCopy(const OpenFolder& folder) {
  return platform::FlushesEachCopy(folder);
}

bool PosixFileSystem::KeepsExactTimes(const OpenFolder& folder) {
  return platform::KeepsExactTimes(folder.Descriptor());
}

std::unique_ptr<BackgroundFlush> PosixFileSystem::FlushInBackground(
    const OpenFolder& folder, std::chrono::milliseconds interval) {
  return std::make_unique<BackgroundFlush>(folder.Descriptor(), interval);
}

}  // namespace platform
