#include "tests/support/FaultyFileSystem.h"

#include "platform/TempFileCopy.h"

namespace platform {

namespace {

std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool Refused(const FsError& fault, FsError& error) {
  error = fault;
  return false;
}

}  // namespace

FaultyFileSystem& FaultyFileSystem::Fail(FsOperation operation, int systemError, std::string path,
                                         int nthCall) {
  faults_.push_back(
      {operation, systemError, WithoutTrailingSeparators(std::move(path)), nthCall, -1});
  return *this;
}

FaultyFileSystem& FaultyFileSystem::FailCopy(std::string sourcePath, int systemError, int nthCall) {
  return Fail(FsOperation::CopyFile, systemError, std::move(sourcePath), nthCall);
}

FaultyFileSystem& FaultyFileSystem::FailCopyAfter(std::string sourcePath, std::int64_t bytesWritten,
                                                  int systemError, int nthCall) {
  faults_.push_back({FsOperation::CopyFile, systemError,
                     WithoutTrailingSeparators(std::move(sourcePath)), nthCall, bytesWritten});
  return *this;
}

FaultyFileSystem& FaultyFileSystem::SetFreeSpace(std::uint64_t freeBytes,
                                                 std::uint64_t totalBytes) {
  freeSpace_.emplace(freeBytes, totalBytes);
  return *this;
}

void FaultyFileSystem::ClearFaults() {
  faults_.clear();
  freeSpace_.reset();
}

int FaultyFileSystem::Calls(FsOperation operation) const {
  return calls_[static_cast<std::size_t>(operation)];
}

const FaultyFileSystem::Fault* FaultyFileSystem::Check(FsOperation operation,
                                                       const std::string& path) {
  ++calls_[static_cast<std::size_t>(operation)];
  const std::string plain = WithoutTrailingSeparators(path);
  const Fault* firing = nullptr;
  for (Fault& fault : faults_) {
    if (fault.operation != operation || (!fault.path.empty() && fault.path != plain)) continue;
    ++fault.matches;
    if (firing == nullptr && (fault.nthCall == 0 || fault.matches == fault.nthCall))
      firing = &fault;
  }
  return firing;
}

bool FaultyFileSystem::ListFolder(const std::string& folder, ListDetail detail,
                                  FolderListing& listing, FsError& error) {
  if (const Fault* fault = Check(FsOperation::ListFolder, folder))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.ListFolder(folder, detail, listing, error);
}

bool FaultyFileSystem::Stat(const std::string& path, FileStatus& status, FsError& error) {
  if (const Fault* fault = Check(FsOperation::Stat, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.Stat(path, status, error);
}

bool FaultyFileSystem::CreateFolder(const std::string& path, FsError& error) {
  if (const Fault* fault = Check(FsOperation::CreateFolder, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.CreateFolder(path, error);
}

bool FaultyFileSystem::CopyFile(const std::string& source, const std::string& target,
                                FsError& error, FileStatus* copied) {
  const Fault* fault = Check(FsOperation::CopyFile, source);
  if (fault == nullptr) return real_.CopyFile(source, target, error, copied);
  if (fault->bytesWritten < 0) return Refused(ErrorFromErrno(fault->systemError), error);
  CopyInterruption interruption{fault->bytesWritten, fault->systemError};
  return CopyThroughTemporaryFile(source, target, error, copied, &interruption);
}

bool FaultyFileSystem::WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                                     LineBreak lineBreak, FsError& error) {
  if (const Fault* fault = Check(FsOperation::WriteTextFile, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.WriteTextFile(path, lines, lineBreak, error);
}

bool FaultyFileSystem::ReadTextFile(const std::string& path, std::string& text, FsError& error) {
  if (const Fault* fault = Check(FsOperation::ReadTextFile, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.ReadTextFile(path, text, error);
}

bool FaultyFileSystem::DeleteFile(const std::string& path, FsError& error) {
  if (const Fault* fault = Check(FsOperation::DeleteFile, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.DeleteFile(path, error);
}

bool FaultyFileSystem::SetPermissions(const std::string& path, mode_t permissions, FsError& error) {
  if (const Fault* fault = Check(FsOperation::SetPermissions, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.SetPermissions(path, permissions, error);
}

bool FaultyFileSystem::FreeSpace(const std::string& path, std::uint64_t& freeBytes,
                                 std::uint64_t& totalBytes, FsError& error) {
  if (const Fault* fault = Check(FsOperation::FreeSpace, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  if (!freeSpace_) return real_.FreeSpace(path, freeBytes, totalBytes, error);
  freeBytes = freeSpace_->first;
  totalBytes = freeSpace_->second;
  return true;
}

}  // namespace platform
