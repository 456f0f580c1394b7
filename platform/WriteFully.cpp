// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WriteFully.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

int WriteFully(int fd, std::string_view data) {
  for (std::size_t done = 0; done < data.size();) {
    const ssize_t written = write(fd, data.data() + done, data.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace platform
