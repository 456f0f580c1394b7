// SPDX-License-Identifier: GPL-3.0-or-later
// A folder held open for a walk: the entries in it are named relative to its
// descriptor, so no call needs the folder's whole path (which may be longer
// than the system allows) and a link swapped in for a parent cannot redirect it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace platform {

// Links are followed on the source side only. On the target side a link is
// never followed: opening or looking at one gives the link itself, or ELOOP.
enum class Side { Source, Target };

class OpenFolder {
 public:
  OpenFolder() = default;
  // Takes over the descriptor; path is the folder's path with a trailing
  // separator, kept for reports and for the fault seam.
  OpenFolder(int descriptor, std::string path, dev_t device, ino_t inode);
  ~OpenFolder();
  OpenFolder(OpenFolder&& other) noexcept;
  OpenFolder& operator=(OpenFolder&& other) noexcept;
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }
  const std::string& Path() const { return path_; }
  dev_t Device() const { return device_; }
  ino_t Inode() const { return inode_; }

  // Learnt on the way, so that it is asked once: the folder's file system
  // cannot make unnamed files (O_TMPFILE), the kernel links them in only through
  // /proc (a subfolder opened from this one inherits both), or the folder was
  // listed already and must be read again from its start.
  mutable bool unnamedFilesRefused = false;
  mutable bool linkByDescriptorRefused = false;
  mutable bool listedBefore = false;
  // What decides the permission bits of a file created here, learnt at the
  // first copy into the folder: the process's umask (passed on to subfolders)
  // and whether the folder has a default ACL (which then decides instead).
  mutable std::optional<mode_t> umask;
  mutable std::optional<bool> defaultAcl;
  // Learnt at the first copy into the folder and passed on to subfolders on the
  // same file system: whether each copy must be flushed on its own descriptor
  // (FUSE, network file systems), whether the file system cannot rename
  // without replacing (RENAME_NOREPLACE refused), and whether it makes no hard links.
  mutable std::optional<bool> flushEachCopy;
  mutable bool noReplaceRenameRefused = false;
  // Whether it cannot swap two names in one rename (RENAME_EXCHANGE refused).
  mutable bool exchangeRefused = false;
  mutable bool hardLinksRefused = false;

 private:
  void Close();

  int descriptor_ = -1;
  std::string path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace platform
