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
#include <vector>

namespace testing_support {

namespace {

constexpr uid_t kNobody = 65534;

std::string SystemText() {
  return std::strerror(errno);
}

// Removes the entry `name` of the folder dirFd without following links, first
// granting itself the rights a test may have taken away. Works relative to the
// folder's descriptor, so trees deeper than the system's path limit go too.
void RemoveEntry(int dirFd, const std::string& name, const std::string& shownPath) {
  struct stat st {};
  if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    fchmodat(dirFd, name.c_str(), 0700, 0);
    const int fd = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr) {
      std::vector<std::string> names;
      while (const dirent* entry = readdir(dir)) {
        std::string child = entry->d_name;
        if (child != "." && child != "..") names.push_back(child);
      }
      for (const std::string& child : names) RemoveEntry(dirfd(dir), child, shownPath);
      closedir(dir);
    } else if (fd >= 0) {
      close(fd);
    }
    if (unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
      ADD_FAILURE() << "cannot remove a folder in " << shownPath << ": " << SystemText();
  } else if (unlinkat(dirFd, name.c_str(), 0) != 0) {
    ADD_FAILURE() << "cannot remove a file in " << shownPath << ": " << SystemText();
  }
}

void RemoveTree(const std::string& path) {
  RemoveEntry(AT_FDCWD, path, path);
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

std::string TestTree::DeepFile(std::string_view relative, int levels, std::size_t nameLength,
                               std::string_view content) {
  std::string path = Folder(relative);
  int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int level = 0; fd >= 0 && level < levels; ++level) {
    const std::string name = std::string(nameLength - 3, 'd') + std::to_string(100 + level);
    if (mkdirat(fd, name.c_str(), 0755) != 0) ADD_FAILURE() << "cannot make a deep folder";
    const int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = next;
    path += "/" + name;
  }
  const int file =
      fd >= 0 ? openat(fd, "deep.txt", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  if (file < 0 || !WriteAll(file, content.data(), content.size()))
    ADD_FAILURE() << "cannot write the deep file: " << SystemText();
  if (file >= 0) close(file);
  if (fd >= 0) close(fd);
  return path + "/deep.txt";
}

std::string ReadDeepFile(const std::string& path) {
  // Opened one folder at a time: the whole path is beyond the system's limit.
  int fd = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::string::size_type start = 1;
  for (std::string::size_type slash;
       fd >= 0 && (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
    const int next =
        openat(fd, path.substr(start, slash - start).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = next;
  }
  const int file = fd >= 0 ? openat(fd, path.substr(start).c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (fd >= 0) close(fd);
  if (file < 0) return "(cannot be read)";
  std::string text = ReadAll(file);
  close(file);
  return text;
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
    if (!DropPrivileges()) {
      const std::string reason = "cannot drop to the user nobody: " + SystemText();
      WriteAll(fds[1], reason.data(), reason.size());
      _exit(3);
    }
    std::string result = body();
    _exit(WriteAll(fds[1], result.data(), result.size()) ? 0 : 4);
  }
  close(fds[1]);
  std::string result = ReadAll(fds[0]);
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status))
    ADD_FAILURE() << "the unprivileged check died of signal " << WTERMSIG(status) << " ("
                  << strsignal(WTERMSIG(status)) << ")";
  else if (WEXITSTATUS(status) == 4)
    ADD_FAILURE() << "the unprivileged check could not hand back its result";
  else if (WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "the unprivileged check failed: " << result;
  return result;
}

}  // namespace testing_support
