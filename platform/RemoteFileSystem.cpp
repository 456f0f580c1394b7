// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RemoteFileSystem.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// The statfs types of FUSE and the network file systems; those that
// linux/magic.h lacks are spelt out as the kernel defines them.
constexpr std::array<std::uint32_t, 10> kRemoteTypes = {
    0x65735546,  // FUSE
    NFS_SUPER_MAGIC, SMB_SUPER_MAGIC,
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    V9FS_MAGIC,
    0x00C36400,  // Ceph
    AFS_SUPER_MAGIC, CODA_SUPER_MAGIC,
    0x0BD00BD0,  // Lustre
};

}  // namespace

bool IsRemoteFileSystem(int descriptor) {
  struct statfs info {};
  if (fstatfs(descriptor, &info) != 0) return false;
  const auto type = static_cast<std::uint32_t>(info.f_type);
  return std::find(kRemoteTypes.begin(), kRemoteTypes.end(), type) != kRemoteTypes.end();
}

}  // namespace platform
