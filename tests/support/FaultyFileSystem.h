// A fault seam for tests: a FileSystem that forwards to a real one and fails
// chosen operations with a chosen errno, e.g.
//   FaultyFileSystem faulty(real);
//   faulty.FailCopy("/src/a.txt", ENOSPC);                // the copy of that source fails
//   faulty.FailCopyAfter("/src/a.txt", 4096, EIO);        // fails after 4096 bytes written
//   faulty.Fail(FsOperation::ListFolder, EACCES, "/src/x/");  // that listing is refused
//   faulty.SetFreeSpace(0, 1000000);                      // the disk reads as full
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace platform {

enum class FsOperation {
  ListFolder,
  Stat,
  CreateFolder,
  CopyFile,
  WriteTextFile,
  ReadTextFile,
  DeleteFile,
  SetPermissions,
  FreeSpace,
};
inline constexpr std::size_t kFsOperationCount = 9;

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

  // Fails the operation with systemError. path "" matches every path (for a copy
  // the source path is matched); nthCall 0 fails every matching call, n > 0 only
  // the n-th matching call (counting from 1).
  FaultyFileSystem& Fail(FsOperation operation, int systemError, std::string path = "",
                         int nthCall = 0);
  FaultyFileSystem& FailCopy(std::string sourcePath, int systemError, int nthCall = 0);
  // The copy of that source really starts (temporary file, bytes) and fails with
  // systemError after bytesWritten bytes, as a disk that fills up or a read error would.
  FaultyFileSystem& FailCopyAfter(std::string sourcePath, std::int64_t bytesWritten,
                                  int systemError, int nthCall = 0);
  // FreeSpace then answers these values (unless a FreeSpace fault matches).
  FaultyFileSystem& SetFreeSpace(std::uint64_t freeBytes, std::uint64_t totalBytes);
  void ClearFaults();

  // Calls made of an operation so far, failed ones included.
  int Calls(FsOperation operation) const;

  bool ListFolder(const std::string& folder, ListDetail detail, FolderListing& listing,
                  FsError& error) override;
  bool Stat(const std::string& path, FileStatus& status, FsError& error) override;
  bool CreateFolder(const std::string& path, FsError& error) override;
  bool CopyFile(const std::string& source, const std::string& target, FsError& error,
                FileStatus* copied = nullptr) override;
  bool WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                     LineBreak lineBreak, FsError& error) override;
  bool ReadTextFile(const std::string& path, std::string& text, FsError& error) override;
  bool DeleteFile(const std::string& path, FsError& error) override;
  bool SetPermissions(const std::string& path, mode_t permissions, FsError& error) override;
  bool FreeSpace(const std::string& path, std::uint64_t& freeBytes, std::uint64_t& totalBytes,
                 FsError& error) override;
  std::string MountPointOf(const std::string& path) override { return real_.MountPointOf(path); }
  bool IsMountPoint(const std::string& path) override { return real_.IsMountPoint(path); }

 private:
  struct Fault {
    FsOperation operation;
    int systemError;
    std::string path;
    int nthCall;
    std::int64_t bytesWritten;  // -1: fail before the copy starts
    int matches = 0;
  };

  // Counts the call; the fault that fires for it, if any.
  const Fault* Check(FsOperation operation, const std::string& path);

  FileSystem& real_;
  std::vector<Fault> faults_;
  std::array<int, kFsOperationCount> calls_{};
  std::optional<std::pair<std::uint64_t, std::uint64_t>> freeSpace_;
};

}  // namespace platform
