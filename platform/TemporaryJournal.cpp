// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TemporaryJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/PrivateFolders.h"
#include "platform/WriteFully.h"

namespace platform {

namespace {

// Records are separated by NUL, the one byte no path holds; the first two are
// this header and the root's path.
constexpr std::string_view kHeader = "quillmere temporary files 1";

bool Failed(FsError& error, int systemError) {
  error = ErrorFromErrno(systemError);
  return false;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

std::vector<std::string> Records(const std::string& text) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\0', at);
    if (end == std::string::npos) break;  // a record cut short by a kill
    records.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return records;
}

// A folder below `parent`, never through a link.
int OpenBelow(int parent, const std::string& name) {
  if (name.empty() || name == "." || name == "..") return -1;
  return openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A record of a temporary file that may come to hold the previous copy of the
// name it replaces: "/<inode>/<name>/<path below the root>". A path below
// the root never starts with a separator, so the two kinds cannot be confused.
std::string SwapRecord(ino_t previous, const std::string& replaced, const std::string& relative) {
  return "/" + std::to_string(previous) + "/" + replaced + "/" + relative;
}

// The path below the root a record names, with what it says of a swap; an
// empty path for a record that cannot be read.
std::string Parse(const std::string& record, std::string& replaced, ino_t& previous) {
  replaced.clear();
  previous = 0;
  if (!record.starts_with('/')) return record;
  const std::size_t inodeEnd = record.find('/', 1);
  const std::size_t nameEnd =
      inodeEnd == std::string::npos ? std::string::npos : record.find('/', inodeEnd + 1);
  if (nameEnd == std::string::npos || nameEnd == inodeEnd + 1 || inodeEnd == 1) return "";
  for (std::size_t i = 1; i < inodeEnd; ++i) {
    if (record[i] < '0' || record[i] > '9') return "";
    previous = previous * 10 + static_cast<ino_t>(record[i] - '0');
  }
  replaced = record.substr(inodeEnd + 1, nameEnd - inodeEnd - 1);
  return record.substr(nameEnd + 1);
}

// The header and the root, the first two records of a journal.
std::string Heading(const std::string& rootPath) {
  std::string heading(kHeader);
  heading.append(1, '\0').append(rootPath).append(1, '\0');
  return heading;
}

}  // namespace

TemporaryJournal::~TemporaryJournal() {
  if (fd_ >= 0) close(fd_);
  if (folder_ >= 0) close(folder_);
  if (root_ >= 0) close(root_);
}

std::string TemporaryJournal::FileName(const std::string& rootPath) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (unsigned char c : rootPath) hash = (hash ^ c) * 0x100000001b3ULL;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.names", static_cast<unsigned long long>(hash));
  return name;
}

bool TemporaryJournal::Open(const std::string& journalFolder, const OpenFolder& root,
                            FsError& error) {
  if (journalFolder.empty()) return Failed(error, ENOENT);
  if (const int failure = MakePrivateFolders(journalFolder); failure != 0)
    return Failed(error, failure);
  rootPath_ = root.Path();
  const std::string path = journalFolder + "/" + FileName(rootPath_);
  constexpr int kFlags = O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
  fd_ = open(path.c_str(), kFlags);
  if (fd_ < 0 && errno == ENOENT) {
    // A new journal's name must reach the disk too, once, with its first records.
    fd_ = open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
    if (fd_ >= 0) folder_ = open(journalFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (fd_ < 0) return Failed(error, errno);
  root_ = fcntl(root.Descriptor(), F_DUPFD_CLOEXEC, 0);
  if (root_ < 0) return Failed(error, errno);
  const std::vector<std::string> records = Records(ReadAll(fd_));
  // A journal of another target (two paths of one hash) is not this one's.
  if (records.size() < 2 || records[0] != kHeader || records[1] != rootPath_) return true;
  for (std::size_t i = 2; i < records.size(); ++i) {
    Earlier earlier;
    earlier.record = records[i];
    const std::string relative = Parse(records[i], earlier.replaced, earlier.previous);
    if (!relative.empty()) earlier_[relative] = std::move(earlier);
  }
  return true;
}

std::string TemporaryJournal::Relative(const OpenFolder& folder, const std::string& name) const {
  return folder.Path().substr(rootPath_.size()) + name;
}

bool TemporaryJournal::RecordedEarlier(const OpenFolder& folder, const std::string& name) const {
  // Asked of every file of every target folder: with nothing recorded, no path is made.
  return !earlier_.empty() && folder.Path().starts_with(rootPath_) &&
         earlier_.contains(Relative(folder, name));
}

std::string TemporaryJournal::PreviousCopyIn(const OpenFolder& folder,
                                             const std::string& name) const {
  if (!folder.Path().starts_with(rootPath_)) return "";
  const auto found = earlier_.find(Relative(folder, name));
  if (found == earlier_.end() || found->second.previous == 0) return "";
  struct stat st {};
  if (fstatat(folder.Descriptor(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode) || st.st_ino != found->second.previous) {
    return "";
  }
  return found->second.replaced;
}

bool TemporaryJournal::Record(const OpenFolder& folder, const std::string& name,
                              const std::string& replaced, ino_t previous) {
  if (fd_ < 0 || !folder.Path().starts_with(rootPath_)) return false;
  struct stat st {};
  std::string record = fstat(fd_, &st) == 0 && st.st_size == 0 ? Heading(rootPath_) : "";
  const std::string relative = Relative(folder, name);
  const bool swap = previous != 0 && !replaced.empty() && replaced.find('/') == std::string::npos;
  record.append(swap ? SwapRecord(previous, replaced, relative) : relative).append(1, '\0');
  unflushed_ = true;
  return WriteFully(fd_, record) == 0;
}

bool TemporaryJournal::Flush() {
  if (fd_ < 0) return false;
  if (!unflushed_) return true;
  if (fdatasync(fd_) != 0) return false;
  if (folder_ >= 0) {
    if (fsync(folder_) != 0) return false;
    close(folder_);
    folder_ = -1;
  }
  unflushed_ = false;
  return true;
}

bool TemporaryJournal::StillThere(const std::string& relative) const {
  int folder = fcntl(root_, F_DUPFD_CLOEXEC, 0);
  std::size_t at = 0;
  for (std::size_t slash; folder >= 0 && (slash = relative.find('/', at)) != std::string::npos;
       at = slash + 1) {
    const int below = OpenBelow(folder, relative.substr(at, slash - at));
    close(folder);
    folder = below;
  }
  if (folder < 0) return false;
  struct stat st {};
  const bool there =
      fstatat(folder, relative.c_str() + at, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
  close(folder);
  return there;
}

bool TemporaryJournal::Finish() {
  if (fd_ < 0) return false;
  std::string kept;
  for (const auto& [relative, earlier] : earlier_)
    if (StillThere(relative)) kept.append(earlier.record).append(1, '\0');
  earlier_.clear();
  if (ftruncate(fd_, 0) != 0) return false;
  if (!kept.empty() && WriteFully(fd_, Heading(rootPath_) + kept) != 0) return false;
  unflushed_ = !kept.empty();
  return Flush();
}

}  // namespace platform
