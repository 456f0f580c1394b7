#include "platform/ExactTimes.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// Those that linux/magic.h lacks are spelt out as the kernel defines them.
constexpr std::array<std::uint32_t, 6> kExactTypes = {
    EXT4_SUPER_MAGIC,  // ext2, ext3 and ext4 alike
    XFS_SUPER_MAGIC,  BTRFS_SUPER_MAGIC, F2FS_SUPER_MAGIC, TMPFS_MAGIC,
    0x2FC12FC1,  // ZFS
};

}  // namespace

bool KeepsExactTimes(int descriptor) {
  struct statfs info {};
  if (descriptor < 0 || fstatfs(descriptor, &info) != 0) return false;
  const auto type = static_cast<std::uint32_t>(info.f_type);
  return std::find(kExactTypes.begin(), kExactTypes.end(), type) != kExactTypes.end();
}

}  // namespace platform
