#include "engine/TargetIdentity.h"

namespace engine {

TargetIdentity::TargetIdentity(platform::FileSystem& fs, const std::string& targetFolder) {
  platform::FileStatus target;
  platform::FsError error;
  if (!targetFolder.empty() && fs.Stat(targetFolder, target, error) &&
      target.kind == platform::FileKind::Folder) {
    known_ = true;
    device_ = target.device;
    inode_ = target.inode;
  }
}

bool TargetIdentity::Is(dev_t device, ino_t inode) const {
  return known_ && device == device_ && inode == inode_;
}

bool TargetIdentity::Holds(platform::FileSystem& fs, const platform::OpenFolder& folder) const {
  return known_ && fs.IsWithin(folder, device_, inode_);
}

}  // namespace engine
