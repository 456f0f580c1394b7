// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TargetStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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
  char rotational = FirstByte(entry, isPartition ? "../queue/rotational" : "queue/rotational");
  close(entry);
  if (rotational == '1') return Storage::Rotating;
  if (rotational == '0') return Storage::SolidState;
  return Storage::Unknown;
}

}  // namespace platform
