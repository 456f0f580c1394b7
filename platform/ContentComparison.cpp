// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ContentComparison.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t kChunk = 256 * 1024;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Fills the buffer as far as the file goes; the count read, or -1 with errno.
ssize_t ReadChunk(int fd, char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

ContentMatch Unreadable(ContentMatch which, FsError& error) {
  error = ErrorFromErrno(errno);
  return which;
}

}  // namespace

ContentMatch CompareFileContents(const std::string& sourcePath, const std::string& copyPath,
                                 FsError& error) {
  const Descriptor source(::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC));
  if (source.get() < 0) return Unreadable(ContentMatch::SourceUnreadable, error);
  const Descriptor copy(::open(copyPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (copy.get() < 0) return Unreadable(ContentMatch::TargetUnreadable, error);
  struct stat sourceStat {};
  struct stat copyStat {};
  if (::fstat(source.get(), &sourceStat) != 0)
    return Unreadable(ContentMatch::SourceUnreadable, error);
  if (::fstat(copy.get(), &copyStat) != 0) return Unreadable(ContentMatch::TargetUnreadable, error);
  if (sourceStat.st_size != copyStat.st_size) return ContentMatch::Differs;
  // Only clean pages are dropped: the caller flushed the copy's file system first.
  ::posix_fadvise(copy.get(), 0, 0, POSIX_FADV_DONTNEED);
  std::vector<char> sourceBytes(kChunk);
  std::vector<char> copyBytes(kChunk);
  for (;;) {
    const ssize_t fromSource = ReadChunk(source.get(), sourceBytes.data(), kChunk);
    if (fromSource < 0) return Unreadable(ContentMatch::SourceUnreadable, error);
    const ssize_t fromCopy = ReadChunk(copy.get(), copyBytes.data(), kChunk);
    if (fromCopy < 0) return Unreadable(ContentMatch::TargetUnreadable, error);
    if (fromSource != fromCopy || std::memcmp(sourceBytes.data(), copyBytes.data(),
                                              static_cast<std::size_t>(fromSource)) != 0) {
      return ContentMatch::Differs;
    }
    if (fromSource == 0) return ContentMatch::Same;
  }
}

bool MarkCopyOutOfDate(const std::string& copyPath, FsError& error) {
  const timespec times[2] = {{0, UTIME_OMIT}, {0, 0}};
  if (::utimensat(AT_FDCWD, copyPath.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0) return true;
  error = ErrorFromErrno(errno);
  return false;
}

}  // namespace platform
