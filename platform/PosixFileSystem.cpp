#include "platform/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/TempFileCopy.h"

namespace platform {

namespace {

bool Failed(FsError& error, int systemError) {
  error = ErrorFromErrno(systemError);
  return false;
}

bool IsGoneOrBrokenLink(int systemError) {
  return systemError == ENOENT || systemError == ELOOP || systemError == ENOTDIR;
}

// Adds one directory entry to the listing. Returns false with errno set when the
// entry's status cannot be read for a reason other than a broken link.
bool AddEntry(int dirFd, const dirent& entry, ListDetail detail, FolderListing& listing) {
  const unsigned char type = entry.d_type;
  if (detail == ListDetail::NamesOnly && type == DT_REG) {
    listing.files.push_back({entry.d_name});
    return true;
  }
  if (detail == ListDetail::NamesOnly && type == DT_DIR) {
    listing.folders.push_back({entry.d_name});
    return true;
  }
  if (type != DT_REG && type != DT_DIR && type != DT_LNK && type != DT_UNKNOWN) return true;
  struct stat st {};
  if (fstatat(dirFd, entry.d_name, &st, 0) != 0) return IsGoneOrBrokenLink(errno);
  if (S_ISREG(st.st_mode)) {
    listing.files.push_back(
        {entry.d_name, static_cast<std::int64_t>(st.st_size), st.st_mtim, st.st_mode});
  } else if (S_ISDIR(st.st_mode)) {
    listing.folders.push_back({entry.d_name, st.st_dev, st.st_ino});
  }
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

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool PosixFileSystem::ListFolder(const std::string& folder, ListDetail detail,
                                 FolderListing& listing, FsError& error) {
  listing = FolderListing{};
  // O_DIRECTORY refuses anything else before it is opened, so a pipe cannot block here.
  int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return Failed(error, errno);
  struct stat own {};
  DIR* dir = fstat(dirFd, &own) == 0 ? fdopendir(dirFd) : nullptr;
  if (dir == nullptr) {
    int saved = errno;
    close(dirFd);
    return Failed(error, saved);
  }
  listing.device = own.st_dev;
  listing.inode = own.st_ino;
  int failure = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (entry == nullptr) {
      failure = errno;
      break;
    }
    if (IsDotOrDotDot(entry->d_name)) continue;
    if (!AddEntry(dirFd, *entry, detail, listing)) {
      failure = errno;
      break;
    }
  }
  closedir(dir);
  if (failure != 0) {
    listing = FolderListing{};
    return Failed(error, failure);
  }
  return true;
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

bool PosixFileSystem::CopyFile(const std::string& source, const std::string& target, FsError& error,
                               FileStatus* copied) {
  return CopyThroughTemporaryFile(source, target, error, copied);
}

bool PosixFileSystem::WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                                    LineBreak lineBreak, FsError& error) {
  const char* lineEnd = lineBreak == LineBreak::CrLf ? "\r\n" : "\n";
  std::string data;
  for (const std::string& line : lines) data.append(line).append(lineEnd);
  // O_NONBLOCK: a pipe without a reader fails at once instead of blocking.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return Failed(error, errno);
  bool written = WriteAll(fd, data);
  int saved = errno;
  if (close(fd) != 0 && written) {
    written = false;
    saved = errno;
  }
  return written || Failed(error, saved);
}

bool PosixFileSystem::ReadTextFile(const std::string& path, std::string& text, FsError& error) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Failed(error, errno);
  struct stat st {};
  int failure = fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EINVAL);
  std::string content;
  char buffer[65536];
  while (failure == 0) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure = errno;
    if (n <= 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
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

bool PosixFileSystem::SetPermissions(const std::string& path, mode_t permissions, FsError& error) {
  if (chmod(path.c_str(), permissions) != 0) return Failed(error, errno);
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

}  // namespace platform
