#include "platform/ErrorOnFileOpen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int ErrorOnFileOpen(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    close(fd);
    return 0;
  }
  switch (errno) {
    case EACCES:
    case EPERM: return kOpenNoReadPermission;
    case ENOENT:
    case ENOTDIR: return kOpenNotFound;
    default: return errno;
  }
}

}  // namespace platform
