// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VersionsFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The entries of an open folder (its descriptor is taken), each with whether
// it is a folder of its own, not a link to one.
std::vector<std::pair<std::string, bool>> Entries(int fd) {
  std::vector<std::pair<std::string, bool>> entries;
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return entries;
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    const bool folder =
        fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    entries.emplace_back(name, folder);
  }
  closedir(dir);
  return entries;
}

// Removes `name` below `parent` with what it holds. 0 or an errno.
int RemoveTree(int parent, const std::string& name) {
  const int fd = openat(parent, name.c_str(), kFolderFlags);
  if (fd < 0) return errno;
  const int kept = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  int failure = 0;
  for (const auto& [entry, folder] : Entries(fd)) {
    const int result =
        folder ? RemoveTree(kept, entry) : (unlinkat(kept, entry.c_str(), 0) == 0 ? 0 : errno);
    if (failure == 0) failure = result;
  }
  close(kept);
  if (failure != 0) return failure;
  return unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

}  // namespace

VersionsFolder::~VersionsFolder() {
  if (root_ >= 0) close(root_);
}

std::string VersionsRunName(std::time_t start) {
  std::tm local{};
  localtime_r(&start, &local);
  char name[32];
  std::strftime(name, sizeof name, "%Y-%m-%dT%H-%M-%S", &local);
  return name;
}

bool VersionsFolder::Open(const OpenFolder& root, std::time_t start) {
  root_ = fcntl(root.Descriptor(), F_DUPFD_CLOEXEC, 0);
  rootPath_ = root.Path();
  start_ = start;
  return root_ >= 0;
}

// The run folder, made by this run the first time. A descriptor or -1 (errno).
int VersionsFolder::OpenRunFolder() {
  const int versions = OpenOrMake(root_, kVersionsFolderName);
  if (versions < 0) return -1;
  while (!runMade_) {
    if (mkdirat(versions, VersionsRunName(start_).c_str(), 0777) == 0) {
      runMade_ = true;
    } else if (errno == EEXIST) {
      ++start_;
    } else {
      const int failure = errno;
      close(versions);
      errno = failure;
      return -1;
    }
  }
  const int fd = openat(versions, VersionsRunName(start_).c_str(), kFolderFlags);
  const int failure = errno;
  close(versions);
  errno = failure;
  return fd;
}

int VersionsFolder::OpenOrMake(int parent, const std::string& name) const {
  if (name.empty() || name == "." || name == "..") {
    errno = EINVAL;
    return -1;
  }
  const int fd = openat(parent, name.c_str(), kFolderFlags);
  if (fd >= 0 || errno != ENOENT) return fd;
  if (mkdirat(parent, name.c_str(), 0777) != 0 && errno != EEXIST) return -1;
  return openat(parent, name.c_str(), kFolderFlags);
}

int VersionsFolder::Keep(const OpenFolder& folder, const std::string& name,
                         const std::string& keptName) {
  const std::lock_guard lock(mutex_);
  if (root_ < 0 || !folder.Path().starts_with(rootPath_)) return EINVAL;
  const std::string below = folder.Path().substr(rootPath_.size());
  int at = OpenRunFolder();
  for (std::size_t start = 0, slash;
       at >= 0 && (slash = below.find('/', start)) != std::string::npos; start = slash + 1) {
    if (slash == start) continue;
    const int next = OpenOrMake(at, below.substr(start, slash - start));
    const int failure = errno;
    close(at);
    at = next;
    errno = failure;
  }
  if (at < 0) {
    lost_.push_back({folder.Path() + keptName, errno});
    return lost_.back().error;
  }
  // A name kept already by this run (the same file replaced twice) stays.
  const int moved =
      renameat2(folder.Descriptor(), name.c_str(), at, keptName.c_str(), RENAME_NOREPLACE) == 0
          ? 0
          : errno;
  const int result =
      moved == EINVAL || moved == ENOSYS || moved == EOPNOTSUPP
          ? (renameat(folder.Descriptor(), name.c_str(), at, keptName.c_str()) == 0 ? 0 : errno)
          : moved;
  close(at);
  if (result == 0) {
    ++kept_;
  } else {
    lost_.push_back({folder.Path() + keptName, result});
  }
  return result;
}

std::vector<std::string> VersionsFolder::Runs() const {
  std::vector<std::string> runs;
  if (root_ < 0) return runs;
  const int fd = openat(root_, kVersionsFolderName, kFolderFlags);
  if (fd < 0) return runs;
  for (const auto& [name, folder] : Entries(fd))
    if (folder) runs.push_back(name);
  return runs;
}

int VersionsFolder::RemoveRun(const std::string& runName) const {
  if (root_ < 0) return EBADF;
  const int fd = openat(root_, kVersionsFolderName, kFolderFlags);
  if (fd < 0) return errno;
  const int result = RemoveTree(fd, runName);
  close(fd);
  return result;
}

}  // namespace platform
