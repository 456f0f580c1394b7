// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OpenFolder.h"

#include <unistd.h>

#include <utility>

namespace platform {

OpenFolder::OpenFolder(int descriptor, std::string path, dev_t device, ino_t inode)
    : descriptor_(descriptor), path_(std::move(path)), device_(device), inode_(inode) {}

OpenFolder::~OpenFolder() {
  Close();
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : unnamedFilesRefused(other.unnamedFilesRefused),
      linkByDescriptorRefused(other.linkByDescriptorRefused),
      listedBefore(other.listedBefore),
      umask(other.umask),
      defaultAcl(other.defaultAcl),
      flushEachCopy(other.flushEachCopy),
      noReplaceRenameRefused(other.noReplaceRenameRefused),
      exchangeRefused(other.exchangeRefused),
      hardLinksRefused(other.hardLinksRefused),
      descriptor_(std::exchange(other.descriptor_, -1)),
      path_(std::move(other.path_)),
      device_(other.device_),
      inode_(other.inode_) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
  if (this != &other) {
    Close();
    unnamedFilesRefused = other.unnamedFilesRefused;
    linkByDescriptorRefused = other.linkByDescriptorRefused;
    listedBefore = other.listedBefore;
    umask = other.umask;
    defaultAcl = other.defaultAcl;
    flushEachCopy = other.flushEachCopy;
    noReplaceRenameRefused = other.noReplaceRenameRefused;
    exchangeRefused = other.exchangeRefused;
    hardLinksRefused = other.hardLinksRefused;
    descriptor_ = std::exchange(other.descriptor_, -1);
    path_ = std::move(other.path_);
    device_ = other.device_;
    inode_ = other.inode_;
  }
  return *this;
}

void OpenFolder::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
}

}  // namespace platform
