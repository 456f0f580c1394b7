// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TargetLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/Paths.h"
#include "platform/WriteFully.h"

namespace platform {

namespace {

// The runtime folder, made when missing, opened only when it is a real folder of
// this user's that nobody else may write to; -1 otherwise.
int OpenRecordFolder() {
  const std::string folder = RuntimeFolder();
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return -1;
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (fstat(fd, &status) != 0 || status.st_uid != getuid() || (status.st_mode & 0022) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Named by the folder's device and inode: the same folder reached by another
// path meets the same record.
std::string RecordName(int folder) {
  struct stat status {};
  if (fstat(folder, &status) != 0) return "";
  char name[80];
  std::snprintf(name, sizeof name, "target-%llx-%llx.pid",
                static_cast<unsigned long long>(status.st_dev),
                static_cast<unsigned long long>(status.st_ino));
  return name;
}

// Written beside its place and renamed into it, so that a reader never finds
// it half written.
bool WriteRecord(int records, const std::string& name) {
  const std::string pid = std::to_string(getpid());
  const std::string temporary = "." + name + "." + pid;
  const int fd = openat(records, temporary.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = WriteFully(fd, pid + "\n") == 0;
  if (close(fd) == 0 && written && renameat(records, temporary.c_str(), records, name.c_str()) == 0)
    return true;
  unlinkat(records, temporary.c_str(), 0);
  return false;
}

bool IsAlive(pid_t pid) {
  return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

pid_t ReadHolder(const std::string& name) {
  const int records = OpenRecordFolder();
  if (records < 0) return 0;
  const int fd = openat(records, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  close(records);
  if (fd < 0) return 0;
  char text[32] = "";
  const ssize_t length = read(fd, text, sizeof text - 1);
  close(fd);
  if (length <= 0) return 0;
  text[length] = '\0';
  long pid = 0;
  if (std::sscanf(text, "%ld", &pid) != 1) return 0;
  // A record left by a holder that died names a process that no longer runs.
  return IsAlive(static_cast<pid_t>(pid)) ? static_cast<pid_t>(pid) : 0;
}

}  // namespace

TargetLock::~TargetLock() {
  Release();
}

TargetLock::Result TargetLock::Take(const std::string& folder, FsError& error) {
  Release();
  holder_ = 0;
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = ErrorFromErrno(errno);
    return Result::NotAvailable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int failure = errno;
    const std::string name = RecordName(fd);
    close(fd);
    if (failure == EWOULDBLOCK) {
      holder_ = name.empty() ? 0 : ReadHolder(name);
      return Result::HeldByAnother;
    }
    error = ErrorFromErrno(failure);
    return Result::NotAvailable;
  }
  folder_ = fd;
  recordName_ = RecordName(fd);
  records_ = recordName_.empty() ? -1 : OpenRecordFolder();
  if (records_ >= 0 && !WriteRecord(records_, recordName_)) {
    close(records_);
    records_ = -1;
  }
  return Result::Taken;
}

void TargetLock::Release() {
  // The record goes first: once the lock is dropped, the record is the next holder's.
  if (records_ >= 0) {
    unlinkat(records_, recordName_.c_str(), 0);
    close(records_);
    records_ = -1;
  }
  if (folder_ >= 0) {
    close(folder_);
    folder_ = -1;
  }
}

}  // namespace platform
