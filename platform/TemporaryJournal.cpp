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

// The header and the root, the first two records of a journal.
std::string Heading(const std::string& rootPath) {
  std::string heading(kHeader);
  heading.append(1, '\0').append(rootPath).append(1, '\0');
  return heading;
}

}  // namespace

TemporaryJournal::~TemporaryJournal() {
  if (fd_ >= 0) close(fd_);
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
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) return Failed(error, errno);
  root_ = fcntl(root.Descriptor(), F_DUPFD_CLOEXEC, 0);
  if (root_ < 0) return Failed(error, errno);
  const std::vector<std::string> records = Records(ReadAll(fd_));
  // A journal of another target (two paths of one hash) is not this one's.
  if (records.size() >= 2 && records[0] == kHeader && records[1] == rootPath_)
    earlier_.insert(records.begin() + 2, records.end());
  return true;
}

std::string TemporaryJournal::Relative(const OpenFolder& folder, const std::string& name) const {
  return folder.Path().substr(rootPath_.size()) + name;
}

bool TemporaryJournal::RecordedEarlier(const OpenFolder& folder, const std::string& name) const {
  return folder.Path().starts_with(rootPath_) && earlier_.contains(Relative(folder, name));
}

bool TemporaryJournal::Record(const OpenFolder& folder, const std::string& name) {
  if (fd_ < 0 || !folder.Path().starts_with(rootPath_)) return false;
  struct stat st {};
  std::string record = fstat(fd_, &st) == 0 && st.st_size == 0 ? Heading(rootPath_) : "";
  record.append(Relative(folder, name)).append(1, '\0');
  return WriteFully(fd_, record) == 0;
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
  for (const std::string& relative : earlier_)
    if (StillThere(relative)) kept.append(relative).append(1, '\0');
  earlier_.clear();
  if (ftruncate(fd_, 0) != 0) return false;
  return kept.empty() || WriteFully(fd_, Heading(rootPath_) + kept) == 0;
}

}  // namespace platform
