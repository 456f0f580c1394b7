#include "platform/TempFileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace platform {

namespace {

constexpr std::size_t kMaxCopyChunk = std::size_t{1} << 30;
constexpr std::size_t kTempSuffixLength = 11;  // "." + ".qm-XXXXXX"

// ".<name>.qm-XXXXXX" beside the target; a long name is shortened (never inside
// a UTF-8 sequence) so that the temporary name stays within NAME_MAX.
std::string TemporaryTemplate(const std::string& target) {
  std::string::size_type slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::size_t room = NAME_MAX - kTempSuffixLength;
  if (name.size() > room) {
    while (room > 0 && (static_cast<unsigned char>(name[room]) & 0xC0) == 0x80) --room;
    name.resize(room);
  }
  return folder + "." + name + ".qm-XXXXXX";
}

bool ReadWriteCopy(int in, int out, std::size_t most, ssize_t& copied) {
  static thread_local char buffer[131072];
  ssize_t n;
  do {
    n = read(in, buffer, std::min(most, sizeof buffer));
  } while (n < 0 && errno == EINTR);
  copied = n;
  for (ssize_t done = 0; n > 0 && done < n;) {
    ssize_t w = write(out, buffer + done, static_cast<std::size_t>(n - done));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return false;
    done += w;
  }
  return n >= 0;
}

bool KernelCannotCopy(int systemError) {
  return systemError == EXDEV || systemError == EINVAL || systemError == ENOSYS ||
         systemError == EOPNOTSUPP;
}

// Copies every byte of in to out from their current offsets. Returns the errno
// of a failure, or 0.
int CopyBytes(int in, int out, std::int64_t sourceSize, const CopyInterruption* interruption) {
  bool kernel = true;
  std::int64_t written = 0;
  for (;;) {
    std::size_t most = kMaxCopyChunk;
    if (interruption != nullptr) {
      if (written >= interruption->afterBytes) return interruption->systemError;
      most = std::min(most, static_cast<std::size_t>(interruption->afterBytes - written));
    }
    ssize_t n = -1;
    if (kernel) {
      n = copy_file_range(in, nullptr, out, nullptr, most, 0);
      if (n < 0 && errno == EINTR) continue;
      // Some file systems answer 0 instead of an error; read/write then decides.
      bool fallBack = (n < 0 && KernelCannotCopy(errno)) || (n == 0 && written < sourceSize);
      if (fallBack && written == 0) {
        kernel = false;
        continue;
      }
      if (n < 0) return errno;
    } else if (!ReadWriteCopy(in, out, most, n)) {
      return errno;
    }
    if (n == 0) return 0;
    written += n;
  }
}

// Copies the bytes, permission bits and times of the opened source into the
// open temporary file and closes it. Returns the errno of a failure, or 0.
int FillTemporaryFile(int in, int out, const struct stat& source,
                      const CopyInterruption* interruption) {
  int failure = CopyBytes(in, out, source.st_size, interruption);
  // Only the rwx bits: a set-user-ID bit on a copy owned by whoever copies it
  // would hand that user's rights to the file's author.
  if (failure == 0 && fchmod(out, source.st_mode & 0777) != 0) failure = errno;
  const timespec times[2] = {source.st_atim, source.st_mtim};
  if (failure == 0 && futimens(out, times) != 0) failure = errno;
  if (close(out) != 0 && failure == 0) failure = errno;
  return failure;
}

}  // namespace

bool CopyThroughTemporaryFile(const std::string& source, const std::string& target, FsError& error,
                              FileStatus* copied, const CopyInterruption* interruption) {
  // O_NONBLOCK: a pipe opens at once and is then refused as not a regular file.
  int in = open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) {
    error = ErrorFromErrno(errno);
    return false;
  }
  struct stat st {};
  int failure = fstat(in, &st) != 0 ? errno : 0;
  if (failure == 0 && !S_ISREG(st.st_mode)) failure = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  std::string temporary = TemporaryTemplate(target);
  int out = failure == 0 ? mkostemp(temporary.data(), O_CLOEXEC) : -1;
  if (failure == 0 && out < 0) failure = errno;
  if (failure == 0) {
    failure = FillTemporaryFile(in, out, st, interruption);
    // The target is replaced only once every byte is in place.
    if (failure == 0 && rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0) unlink(temporary.c_str());
  }
  close(in);
  if (failure != 0) {
    error = ErrorFromErrno(failure);
    if (failure == EINVAL && !S_ISREG(st.st_mode)) error.description = "Not a regular file";
    return false;
  }
  if (copied != nullptr) *copied = StatusFromStat(st);
  return true;
}

}  // namespace platform
