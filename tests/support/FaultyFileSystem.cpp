// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FaultyFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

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

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

FaultyFileSystem& FaultyFileSystem::Fail(FsOperation operation, int systemError, std::string path,
                                         int nthCall) {
  faults_.push_back(
      {operation, systemError, WithoutTrailingSeparators(std::move(path)), nthCall, -1});
  return *this;
}

FaultyFileSystem& FaultyFileSystem::FailCopy(std::string sourcePath, int systemError, int nthCall) {
  return FailCopyAfter(std::move(sourcePath), 0, systemError, nthCall);
}

FaultyFileSystem& FaultyFileSystem::FailCopyAfter(std::string sourcePath, std::int64_t bytesWritten,
                                                  int systemError, int nthCall) {
  faults_.push_back({FsOperation::CopyFile, systemError,
                     WithoutTrailingSeparators(std::move(sourcePath)), nthCall, bytesWritten});
  return *this;
}

FaultyFileSystem& FaultyFileSystem::DuringCopy(std::string sourcePath, std::int64_t bytesWritten,
                                               std::function<void()> action) {
  copyActions_.push_back({std::move(sourcePath), bytesWritten, std::move(action)});
  return *this;
}

FaultyFileSystem& FaultyFileSystem::BeforeCompare(
    std::function<void(const std::string& copyPath)> action) {
  beforeCompare_ = std::move(action);
  return *this;
}

FaultyFileSystem& FaultyFileSystem::BeforeWriteTextFile(
    std::function<void(const std::string& path)> action) {
  beforeWriteText_ = std::move(action);
  return *this;
}

FaultyFileSystem& FaultyFileSystem::RefuseTargetPermissions(int systemError) {
  permissionsError_ = systemError;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::RefuseTargetTimes(int systemError) {
  timesError_ = systemError;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::TreatTargetAsRemote() {
  remoteTarget_ = true;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::RefuseUnnamedFiles() {
  unnamedFilesRefused_ = true;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::RoundTimes() {
  timesRounded_ = true;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::CopyInSteps(std::int64_t bytes) {
  stepBytes_ = bytes;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::RefuseTargetNames(std::string characters, int systemError) {
  refusedCharacters_ = std::move(characters);
  refusedNameError_ = systemError;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::FoldCaseIn(std::string folderPath) {
  foldingFolders_.push_back(WithoutTrailingSeparators(std::move(folderPath)));
  return *this;
}

FaultyFileSystem& FaultyFileSystem::OnCopySteps(
    std::function<void(const std::string& sourcePath, std::string_view step)> step) {
  copySteps_ = std::move(step);
  return *this;
}

FaultyFileSystem& FaultyFileSystem::SetFreeSpace(std::uint64_t freeBytes,
                                                 std::uint64_t totalBytes) {
  freeSpace_.emplace(freeBytes, totalBytes);
  return *this;
}

void FaultyFileSystem::ClearFaults() {
  faults_.clear();
  drawn_.clear();
  copyActions_.clear();
  beforeWriteText_ = nullptr;
  beforeCompare_ = nullptr;
  copySteps_ = nullptr;
  permissionsError_ = 0;
  timesError_ = 0;
  unnamedFilesRefused_ = false;
  remoteTarget_ = false;
  timesRounded_ = false;
  stepBytes_ = 0;
  refusedCharacters_.clear();
  foldingFolders_.clear();
  freeSpace_.reset();
}

int FaultyFileSystem::Calls(FsOperation operation) const {
  return calls_[static_cast<std::size_t>(operation)];
}

namespace {

// "" matches every path, "dir/prefix*" every path that begins so, else the path itself.
bool PathMatches(const std::string& pattern, const std::string& path) {
  if (pattern.empty()) return true;
  if (pattern.back() == '*') return path.starts_with(pattern.substr(0, pattern.size() - 1));
  return pattern == path;
}

}  // namespace

const FaultyFileSystem::Fault* FaultyFileSystem::Check(FsOperation operation,
                                                       const std::string& path) {
  ++calls_[static_cast<std::size_t>(operation)];
  const std::string plain = WithoutTrailingSeparators(path);
  const Fault* firing = nullptr;
  for (Fault& fault : faults_) {
    if (fault.operation != operation || !PathMatches(fault.path, plain)) continue;
    ++fault.matches;
    if (firing == nullptr && (fault.nthCall == 0 || fault.matches == fault.nthCall))
      firing = &fault;
  }
  return firing;
}

std::optional<CopyFaults> FaultyFileSystem::CopyFaultsFor(const std::string& sourcePath) {
  const Fault* fault = Check(FsOperation::CopyFile, sourcePath);
  CopyFaults faults;
  bool any = false;
  if (fault != nullptr) {
    faults.failAfterBytes = std::max<std::int64_t>(fault->bytesWritten, 0);
    faults.failError = fault->systemError;
    any = true;
  }
  for (const CopyAction& action : copyActions_) {
    if (WithoutTrailingSeparators(action.sourcePath) != WithoutTrailingSeparators(sourcePath))
      continue;
    faults.midwayAfterBytes = action.bytesWritten;
    faults.midway = action.action;
    any = true;
  }
  if (const Fault* flush = Check(FsOperation::FlushCopy, sourcePath)) {
    faults.flushError = flush->systemError;
    any = true;
  }
  if (copySteps_) {
    faults.steps = [this, sourcePath](std::string_view step) { copySteps_(sourcePath, step); };
    any = true;
  }
  faults.permissionsError = permissionsError_;
  faults.timesError = timesError_;
  faults.unnamedFilesRefused = unnamedFilesRefused_;
  if (remoteTarget_) faults.remoteTarget = true;
  faults.stepBytes = stepBytes_;
  any = any || permissionsError_ != 0 || timesError_ != 0 || unnamedFilesRefused_ ||
        remoteTarget_ || stepBytes_ > 0;
  if (!any) return std::nullopt;
  return faults;
}

bool FaultyFileSystem::NameRefused(const std::string& name, FsError& error) const {
  if (refusedCharacters_.empty() || name.find_first_of(refusedCharacters_) == std::string::npos)
    return false;
  error = ErrorFromErrno(refusedNameError_);
  return true;
}

bool FaultyFileSystem::FoldsCase(const OpenFolder& folder) const {
  const std::string path = WithoutTrailingSeparators(folder.Path());
  return std::find(foldingFolders_.begin(), foldingFolders_.end(), path) != foldingFolders_.end();
}

std::string FaultyFileSystem::OtherCaseEntry(const OpenFolder& folder, const std::string& name) {
  FolderListing listing;
  FsError ignored;
  if (!real_.ListOpenFolder(folder, ListDetail::Entries, listing, ignored)) return "";
  std::vector<std::string> names = listing.others;
  for (const FileEntry& file : listing.files) names.push_back(file.name);
  for (const FolderEntry& sub : listing.folders) names.push_back(sub.name);
  for (const std::string& entry : names)
    if (entry != name && SameIgnoringCase(entry, name)) return entry;
  return "";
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

bool FaultyFileSystem::WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                                     LineBreak lineBreak, FsError& error,
                                     const TextFileOptions& options) {
  if (const Fault* fault = Check(FsOperation::WriteTextFile, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  if (beforeWriteText_) beforeWriteText_(path);
  TextFileOptions forwarded = options;
  if (unnamedFilesRefused_) forwarded.unnamedWhereCan = false;
  return real_.WriteTextFile(path, lines, lineBreak, error, forwarded);
}

bool FaultyFileSystem::ReadTextFile(const std::string& path, std::string& text, FsError& error,
                                    std::size_t maxBytes) {
  if (const Fault* fault = Check(FsOperation::ReadTextFile, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.ReadTextFile(path, text, error, maxBytes);
}

bool FaultyFileSystem::DeleteFile(const std::string& path, FsError& error) {
  if (const Fault* fault = Check(FsOperation::DeleteFile, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.DeleteFile(path, error);
}

bool FaultyFileSystem::RenameFile(const std::string& from, const std::string& to, FsError& error) {
  if (const Fault* fault = Check(FsOperation::RenameFile, from))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.RenameFile(from, to, error);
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

bool FaultyFileSystem::OpenFolderPath(const std::string& path, OpenFolder& folder, FsError& error) {
  if (const Fault* fault = Check(FsOperation::OpenFolder, path))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.OpenFolderPath(path, folder, error);
}

bool FaultyFileSystem::OpenSubfolder(const OpenFolder& parent, const std::string& name, Side side,
                                     OpenFolder& folder, FsError& error) {
  if (const Fault* fault = Check(FsOperation::OpenFolder, parent.Path() + name))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.OpenSubfolder(parent, name, side, folder, error);
}

bool FaultyFileSystem::ListOpenFolder(const OpenFolder& folder, ListDetail detail,
                                      FolderListing& listing, FsError& error) {
  if (const Fault* fault = Check(FsOperation::ListFolder, folder.Path()))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.ListOpenFolder(folder, detail, listing, error);
}

bool FaultyFileSystem::StatEntry(const OpenFolder& folder, const std::string& name, Side side,
                                 FileStatus& status, FsError& error) {
  if (const Fault* fault = Check(FsOperation::Stat, folder.Path() + name))
    return Refused(ErrorFromErrno(fault->systemError), error);
  if (real_.StatEntry(folder, name, side, status, error)) return true;
  if (error.systemError != ENOENT || !FoldsCase(folder)) return false;
  const std::string other = OtherCaseEntry(folder, name);
  return !other.empty() && real_.StatEntry(folder, other, side, status, error);
}

bool FaultyFileSystem::CreateSubfolder(const OpenFolder& parent, const std::string& name,
                                       FsError& error) {
  if (const Fault* fault = Check(FsOperation::CreateFolder, parent.Path() + name))
    return Refused(ErrorFromErrno(fault->systemError), error);
  if (NameRefused(name, error)) return false;
  if (FoldsCase(parent) && !OtherCaseEntry(parent, name).empty())
    return Refused(ErrorFromErrno(EEXIST), error);
  return real_.CreateSubfolder(parent, name, error);
}

bool FaultyFileSystem::CopyEntry(const OpenFolder& source, const std::string& sourceName,
                                 const OpenFolder& target, const std::string& targetName,
                                 CopyMode mode, CopyOutcome& outcome, FsError& error) {
  outcome = CopyOutcome{};
  const std::string key = source.Path() + sourceName;
  // Faults are drawn for a refused copy too, so that a fault's count of calls
  // is the same whichever way the copy goes.
  const auto refused = [&] {
    DrawCopyFaults(key);
    drawn_.erase(key);
    outcome.failure = CopyFailure::Target;
  };
  if (NameRefused(targetName, error)) {  // never copied ahead
    refused();
    return false;
  }
  // A case-folding folder refuses a new file a name it holds in another case,
  // whether the copy was made ahead or is made now, as a link or a rename
  // there would; what was made ahead goes, as after any failure.
  const std::string other = FoldsCase(target) ? OtherCaseEntry(target, targetName) : "";
  if (!other.empty() && mode == CopyMode::NewFile) {
    refused();
    prepared_.Discard();
    outcome.failure = CopyFailure::Target;
    return Refused(ErrorFromErrno(EEXIST), error);
  }
  bool copied = false;
  if (sourceName == targetName &&
      prepared_.Place(source, target, targetName, mode, naming_, copied, outcome, error)) {
    drawn_.erase(key);
    if (copied) ++placedAhead_;
  } else {
    const std::optional<CopyFaults> faults = DrawCopyFaults(key);
    drawn_.erase(key);
    copied = faults ? CopyIntoFolder(source.Descriptor(), sourceName, target, targetName, mode,
                                     naming_, outcome, error, &*faults)
                    : real_.CopyEntry(source, sourceName, target, targetName, mode, outcome, error);
  }
  // A case-folding folder's rename replaces the file of the other case.
  if (copied && !other.empty()) unlinkat(target.Descriptor(), other.c_str(), 0);
  return copied;
}

std::optional<CopyFaults> FaultyFileSystem::DrawCopyFaults(const std::string& sourcePath) {
  const auto drawn = drawn_.find(sourcePath);
  if (drawn != drawn_.end()) return drawn->second;
  return drawn_[sourcePath] = CopyFaultsFor(sourcePath);
}

// Names that the target refuses, or that a case-folding folder holds in
// another case, are left to CopyEntry's own checks, and so are copies that
// run a test's actions (another program at work, the copy's steps told to its
// watcher): those run on the walk's thread, in the copy's turn. So are all
// copies into a case-folding folder not made yet, which cannot be looked at.
void FaultyFileSystem::PrepareCopies(const OpenFolder& source, const OpenFolder& target,
                                     AheadInto into, const std::vector<AheadEntry>& entries) {
  std::vector<PreparedCopies::Entry> prepared;
  FsError ignored;
  for (const AheadEntry& entry : entries) {
    if (NameRefused(entry.name, ignored) ||
        (FoldsCase(target) &&
         (into == AheadInto::Elsewhere || !OtherCaseEntry(target, entry.name).empty())))
      continue;
    std::optional<CopyFaults> faults = DrawCopyFaults(source.Path() + entry.name);
    if (faults && (faults->midway || faults->stepBytes > 0)) continue;
    prepared.push_back({entry.name, entry.mode, std::move(faults)});
  }
  prepared_.Prepare(source, target, into, std::move(prepared), naming_);
}

LeftoverRemoval FaultyFileSystem::RemoveLeftover(const OpenFolder& folder, const std::string& name,
                                                 const std::string& keepAs,
                                                 const timespec& changedBefore, FsError& error) {
  if (const Fault* fault = Check(FsOperation::RemoveLeftover, folder.Path() + name)) {
    error = ErrorFromErrno(fault->systemError);
    return LeftoverRemoval::Failed;
  }
  return real_.RemoveLeftover(folder, name, keepAs, changedBefore, error);
}

// The real line file, with the faults of its writes and its close; a write
// that fails reaches nothing, as on a full disk.
class FaultyFileSystem::FaultyLineFile final : public LineOutput {
 public:
  FaultyLineFile(FaultyFileSystem& faulty, std::unique_ptr<LineOutput> real, std::string path)
      : faulty_(faulty), real_(std::move(real)), path_(std::move(path)) {}
  bool WriteLine(std::string_view line, FsError& error) override {
    if (const Fault* fault = faulty_.Check(FsOperation::WriteLine, path_))
      return Refused(ErrorFromErrno(fault->systemError), error);
    return real_->WriteLine(line, error);
  }
  bool Close(FsError& error) override {
    const bool closed = real_->Close(error);
    if (const Fault* fault = faulty_.Check(FsOperation::CloseLineFile, path_))
      return Refused(ErrorFromErrno(fault->systemError), error);
    return closed;
  }

 private:
  FaultyFileSystem& faulty_;
  std::unique_ptr<LineOutput> real_;
  std::string path_;
};

std::unique_ptr<LineOutput> FaultyFileSystem::CreateLineFile(const std::string& path,
                                                             LineFileMode mode, FsError& error) {
  std::unique_ptr<LineOutput> real = real_.CreateLineFile(path, mode, error);
  if (real == nullptr) return nullptr;
  return std::make_unique<FaultyLineFile>(*this, std::move(real), path);
}

bool FaultyFileSystem::FlushFileSystem(const OpenFolder& folder, FsError& error) {
  if (const Fault* fault = Check(FsOperation::FlushFileSystem, folder.Path()))
    return Refused(ErrorFromErrno(fault->systemError), error);
  return real_.FlushFileSystem(folder, error);
}

ContentMatch FaultyFileSystem::CompareContents(const std::string& sourcePath,
                                               const std::string& copyPath, FsError& error) {
  if (beforeCompare_) beforeCompare_(copyPath);
  return real_.CompareContents(sourcePath, copyPath, error);
}

}  // namespace platform
