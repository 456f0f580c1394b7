// The target root's identity (device and inode), read once for a run, so that
// the walk never enters the target or a folder inside it: a back-up would
// otherwise copy itself into itself.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/FileSystem.h"

namespace engine {

class TargetIdentity {
 public:
  // An empty or unreadable target folder is known as nothing.
  TargetIdentity(platform::FileSystem& fs, const std::string& targetFolder);

  // The folder of that device and inode is the target root.
  bool Is(dev_t device, ino_t inode) const;
  // The open folder is inside the target's tree.
  bool Holds(platform::FileSystem& fs, const platform::OpenFolder& folder) const;

 private:
  bool known_ = false;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace engine
