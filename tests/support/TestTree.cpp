#include "tests/support/TestTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace testing_support {

namespace {

constexpr uid_t kNobody = 65534;

std::string SystemText() {
  return std::strerror(errno);
}

// Removes a tree without following links, first granting itself the rights a
// test may have taken away.
void RemoveTree(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    chmod(path.c_str(), 0700);
    if (DIR* dir = opendir(path.c_str())) {
      while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") RemoveTree(path + "/" + name);
      }
      closedir(dir);
    }
    if (rmdir(path.c_str()) != 0) ADD_FAILURE() << "cannot remove " << path << ": " << SystemText();
  } else if (unlink(path.c_str()) != 0) {
    ADD_FAILURE() << "cannot remove " << path << ": " << SystemText();
  }
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteFile(const std::string& path, std::string_view content) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, content.data(), content.size());
  return close(fd) == 0 && ok;
}

std::string PatternedBytes(std::int64_t size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 23);
  return bytes;
}

// Drops to nobody when running as root; false when that fails.
bool DropPrivileges() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 &&
         setuid(0) != 0;  // the way back must be closed
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

timespec UtcTime(int year, int month, int day, int hour, int minute, int second, long nanoseconds) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  utc.tm_sec = second;
  return {timegm(&utc), nanoseconds};
}

TestTree::TestTree() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/qm-tree-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder: " << SystemText();
    return;
  }
  root_ = pattern;
  // An unprivileged check must be able to reach the tree.
  if (chmod(root_.c_str(), 0755) != 0) ADD_FAILURE() << "cannot open up " << root_;
}

TestTree::~TestTree() {
  if (!root_.empty()) RemoveTree(root_);
}

std::string TestTree::Path(std::string_view relative) const {
  if (relative.empty()) return root_;
  return root_ + "/" + std::string(relative);
}

void TestTree::MakeParents(std::string_view relative) {
  std::string::size_type slash = 0;
  std::string rel(relative);
  while ((slash = rel.find('/', slash + 1)) != std::string::npos) {
    std::string folder = Path(rel.substr(0, slash));
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
      ADD_FAILURE() << "cannot make folder " << folder << ": " << SystemText();
  }
}

std::string TestTree::File(std::string_view relative, std::string_view content,
                           std::optional<timespec> modified) {
  MakeParents(relative);
  std::string path = Path(relative);
  if (!WriteFile(path, content)) ADD_FAILURE() << "cannot write " << path << ": " << SystemText();
  if (modified) SetModified(relative, *modified);
  return path;
}

std::string TestTree::File(std::string_view relative, std::int64_t size,
                           std::optional<timespec> modified) {
  return File(relative, PatternedBytes(size), modified);
}

std::string TestTree::SparseFile(std::string_view relative, std::int64_t size) {
  std::string path = File(relative, std::string_view{});
  if (truncate(path.c_str(), static_cast<off_t>(size)) != 0)
    ADD_FAILURE() << "cannot extend " << path << ": " << SystemText();
  return path;
}

std::string TestTree::Folder(std::string_view relative) {
  std::string rel(relative);
  if (rel.empty() || rel.back() != '/') rel += '/';
  MakeParents(rel);
  return Path(relative);
}

std::string TestTree::Symlink(std::string_view relative, std::string_view linkTarget) {
  MakeParents(relative);
  std::string path = Path(relative);
  if (symlink(std::string(linkTarget).c_str(), path.c_str()) != 0)
    ADD_FAILURE() << "cannot make link " << path << ": " << SystemText();
  return path;
}

std::string TestTree::Fifo(std::string_view relative) {
  MakeParents(relative);
  std::string path = Path(relative);
  if (mkfifo(path.c_str(), 0644) != 0)
    ADD_FAILURE() << "cannot make pipe " << path << ": " << SystemText();
  return path;
}

void TestTree::SetModified(std::string_view relative, timespec modified) {
  const timespec times[2] = {modified, modified};
  if (utimensat(AT_FDCWD, Path(relative).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
    ADD_FAILURE() << "cannot set the time of " << Path(relative) << ": " << SystemText();
}

void TestTree::SetMode(std::string_view relative, mode_t mode) {
  if (chmod(Path(relative).c_str(), mode) != 0)
    ADD_FAILURE() << "cannot set the mode of " << Path(relative) << ": " << SystemText();
}

std::string TestTree::Read(std::string_view relative) const {
  int fd = open(Path(relative).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ADD_FAILURE() << "cannot read " << Path(relative) << ": " << SystemText();
    return "";
  }
  std::string text = ReadAll(fd);
  close(fd);
  return text;
}

std::string RunAsUnprivileged(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "cannot make a pipe: " << SystemText();
    return "";
  }
  pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot fork: " << SystemText();
    close(fds[0]);
    close(fds[1]);
    return "";
  }
  if (child == 0) {
    close(fds[0]);
    if (!DropPrivileges()) _exit(3);
    std::string result = body();
    _exit(WriteAll(fds[1], result.data(), result.size()) ? 0 : 4);
  }
  close(fds[1]);
  std::string result = ReadAll(fds[0]);
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "the unprivileged check failed (status " << status << ")";
  return result;
}

}  // namespace testing_support
