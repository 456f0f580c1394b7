// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TargetStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string_view>

#include "platform/RemoteFileSystem.h"

namespace platform {

namespace {

// The first byte of a small file below `folder`, or 0.
char FirstByte(int folder, const char* name) {
  const int fd = openat(folder, name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char byte = 0;
  if (read(fd, &byte, 1) != 1) byte = 0;
  close(fd);
  return byte;
}

// Whether the disk's driver is a virtio disk's. Such a disk cannot learn
// what lies below it on the host, so the system calls it rotating whatever
// it is: its rotational flag says nothing.
bool IsVirtioDisk(int folder, const char* driverLink) {
  char target[256];
  const ssize_t length = readlinkat(folder, driverLink, target, sizeof target - 1);
  if (length <= 0) return false;
  const std::string_view driver(target, static_cast<std::size_t>(length));
  return driver.substr(driver.find_last_of('/') + 1) == "virtio_blk";
}

}  // namespace

Storage StorageOf(int folderDescriptor, const std::string& sysBlock) {
  if (IsRemoteFileSystem(folderDescriptor)) return Storage::Remote;
  struct stat st {};
  if (fstat(folderDescriptor, &st) != 0) return Storage::Unknown;
  const std::string device =
      sysBlock + "/" + std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
  const int entry = open(device.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (entry < 0) return Storage::Unknown;
  // A partition has no queue of its own: its disk is the folder above it.
  struct stat partition {};
  const bool isPartition = fstatat(entry, "partition", &partition, 0) == 0;
  const char rotational =
      FirstByte(entry, isPartition ? "../queue/rotational" : "queue/rotational");
  const bool virtio = IsVirtioDisk(entry, isPartition ? "../device/driver" : "device/driver");
  close(entry);
  if (rotational == '1') return virtio ? Storage::Unknown : Storage::Rotating;
  if (rotational == '0') return Storage::SolidState;
  return Storage::Unknown;
}

}  // namespace platform
