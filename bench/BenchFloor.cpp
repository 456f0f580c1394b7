// SPDX-License-Identifier: GPL-3.0-or-later
// The least a back-up that finds nothing to do can cost: walk the source and
// the target with readdir and make one fstatat per entry, relative to its
// folder's handle. Any engine must at least list both trees and learn each
// file's size and time, so its time on an up-to-date target is measured against this.
// Each folder named is walked on a thread of its own, as a walk that reads the
// source and the target side by side at best does.
//
//   qm_bench_floor <folder>...
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Counts {
  long folders = 0;
  long files = 0;
  long long bytes = 0;
};

// Walks the folder open at fd (and closes it); false when something cannot be read.
bool Walk(int fd, Counts& counts) {
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return false;
  }
  ++counts.folders;
  std::vector<std::string> subfolders;
  bool ok = true;
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    struct stat st {};
    if (fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      ok = false;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      subfolders.emplace_back(name);
    } else if (S_ISREG(st.st_mode)) {
      ++counts.files;
      counts.bytes += st.st_size;
    }
  }
  if (errno != 0) ok = false;
  for (const std::string& name : subfolders) {
    const int sub = openat(dirfd(dir), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = (sub >= 0 && Walk(sub, counts)) && ok;
  }
  closedir(dir);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qm_bench_floor <folder>...\n");
    return 2;
  }
  const auto sides = static_cast<std::size_t>(argc - 1);
  std::vector<Counts> counts(sides);
  std::vector<int> errors(sides, 0);  // 0 when the side was read whole, else its errno
  std::vector<std::thread> walks;
  for (std::size_t i = 0; i < sides; ++i) {
    walks.emplace_back([&, i] {
      errno = 0;
      const int fd = open(argv[i + 1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0 || !Walk(fd, counts[i])) errors[i] = errno != 0 ? errno : EIO;
    });
  }
  for (std::thread& walk : walks) walk.join();
  int status = 0;
  for (std::size_t i = 0; i < sides; ++i) {
    if (errors[i] != 0) {
      std::fprintf(stderr, "qm_bench_floor: cannot read all of %s: %s\n", argv[i + 1],
                   std::strerror(errors[i]));
      status = 1;
    }
    std::printf("%ld files in %ld folders, %lld bytes: %s\n", counts[i].files, counts[i].folders,
                counts[i].bytes, argv[i + 1]);
  }
  return status;
}
