// The file-system object: folder listings, file status, the file copy with
// overwrite, small text files, folder creation, free space and mount points.
// Abstract so that tests can put a fault seam (FaultyFileSystem) in its place.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace platform {

// The program's error numbers for file-system failures.
inline constexpr int kErrorPermissionDenied = 70;  // EACCES, EPERM, EROFS
inline constexpr int kErrorPathNotFound = 76;      // ENOENT, ENOTDIR
inline constexpr int kErrorDiskFull = 61;          // ENOSPC
inline constexpr int kErrorBadFileName = 52;       // ENAMETOOLONG, EILSEQ
inline constexpr int kErrorFileExists = 58;        // EEXIST
inline constexpr int kErrorOther = 75;             // everything else

// A failure: the program's error number, the system's errno and its text.
struct FsError {
  int number = 0;
  int systemError = 0;
  std::string description;
};

int ErrorNumberFromErrno(int systemError);
FsError ErrorFromErrno(int systemError);  // description = strerror text

// What a path names after following symbolic links.
enum class FileKind { File, Folder, Other };

struct FileStatus {
  FileKind kind = FileKind::Other;
  std::int64_t size = 0;
  timespec modified{};
  timespec accessed{};
  mode_t mode = 0;  // st_mode: type and permission bits
  dev_t device = 0;
  ino_t inode = 0;
};

FileStatus StatusFromStat(const struct stat& st);

struct FileEntry {
  std::string name;
  std::int64_t size = -1;  // Full listing only; -1 in a names-only listing
  timespec modified{};     // Full listing only
  mode_t mode = 0;         // Full listing only
};

struct FolderEntry {
  std::string name;
  dev_t device = 0;  // Full listing only (0 in a names-only listing)
  ino_t inode = 0;
};

// A folder's regular files and subfolders in directory order, after following
// symbolic links; broken links, sockets, pipes and devices are left out. The
// folder's own device and inode let a walk recognise a folder already on its path.
struct FolderListing {
  dev_t device = 0;
  ino_t inode = 0;
  std::vector<FileEntry> files;
  std::vector<FolderEntry> folders;
};

enum class ListDetail {
  // Names only: entries are sorted by their directory type and only links and
  // entries of unknown type are stat'ed. For counting.
  NamesOnly,
  // One fstatat per entry: sizes, times and modes of files, identities of folders.
  Full,
};

enum class LineBreak { CrLf, Lf };

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Fails with 76 for a missing folder or a file, 70 for a refused one.
  virtual bool ListFolder(const std::string& folder, ListDetail detail, FolderListing& listing,
                          FsError& error) = 0;

  // One stat of the path, following links; no open.
  virtual bool Stat(const std::string& path, FileStatus& status, FsError& error) = 0;

  // Creates one folder level; fails when it exists (58), a parent is missing
  // (76) or access is refused (70).
  virtual bool CreateFolder(const std::string& path, FsError& error) = 0;

  // Copies a regular file over any existing target through a temporary file in
  // the target's folder that gets the source's permission bits and times and is
  // then renamed over the target. On failure the temporary file is removed and
  // an existing target stays as it was. Never stats the source by path: the
  // fstat of the opened source, which the copy needs anyway, is handed back
  // through `copied` (when given) so that the caller need not read it again.
  virtual bool CopyFile(const std::string& source, const std::string& target, FsError& error,
                        FileStatus* copied = nullptr) = 0;

  // Writes the lines, each followed by the line break, creating or truncating the file.
  virtual bool WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                             LineBreak lineBreak, FsError& error) = 0;
  // Reads the whole content of a regular file.
  virtual bool ReadTextFile(const std::string& path, std::string& text, FsError& error) = 0;
  virtual bool DeleteFile(const std::string& path, FsError& error) = 0;

  // Sets the permission bits (chmod, following links).
  virtual bool SetPermissions(const std::string& path, mode_t permissions, FsError& error) = 0;

  // statvfs of the path, or of its nearest existing parent folder when the path
  // does not exist: free = bytes available to the caller, total = size of the medium.
  virtual bool FreeSpace(const std::string& path, std::uint64_t& freeBytes,
                         std::uint64_t& totalBytes, FsError& error) = 0;

  // The mount point that holds the path (its nearest existing part), such as
  // "/" or "/media/usb", without a trailing separator except for "/";
  // "" for an empty path or when it cannot be found.
  virtual std::string MountPointOf(const std::string& path) = 0;
  // True when the path is an existing folder that is itself a mount point.
  virtual bool IsMountPoint(const std::string& path) = 0;

  // Shorthands on Stat.
  bool FileExists(const std::string& path);    // a regular file
  bool FolderExists(const std::string& path);  // a folder
};

}  // namespace platform
