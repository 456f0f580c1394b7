// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LineFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/WriteFully.h"

namespace platform {

LineFile::~LineFile() {
  Close();
}

bool LineFile::Create(const std::string& path, Mode mode, FsError& error) {
  Close();
  const int how = mode == Mode::NewOnly ? O_CREAT | O_EXCL : O_CREAT | O_TRUNC;
  fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | how, 0666);
  if (fd_ >= 0) return true;
  error = ErrorFromErrno(errno);
  return false;
}

bool LineFile::WriteLine(std::string_view line, FsError& error) {
  if (fd_ < 0) {
    error = ErrorFromErrno(EBADF);
    return false;
  }
  buffer_.assign(line).push_back('\n');
  const int failure = WriteFully(fd_, buffer_);
  if (failure == 0) return true;
  error = ErrorFromErrno(failure);
  return false;
}

bool LineFile::Close(FsError& error) {
  if (fd_ < 0) return true;
  const int closed = close(fd_);
  fd_ = -1;
  if (closed == 0 || errno == EINTR) return true;
  error = ErrorFromErrno(errno);
  return false;
}

void LineFile::Close() {
  FsError ignored;
  Close(ignored);
}

}  // namespace platform
