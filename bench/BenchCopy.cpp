// SPDX-License-Identifier: GPL-3.0-or-later
// The bare copy a back-up into an empty target is measured beside: the source
// walked once on one thread, its folders made in the target as they are met,
// then a number of threads (8 unless told) copying the files of that list with
// copy_file_range, each with its mode and times, and a sync at the end. No
// report, no checks, no temporary names: what the copying itself costs.
//
//   qm_bench_copy <source> <target> [threads]
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct File {
  std::string path;  // relative to the source and to the target
  struct stat st;
};

void Complain(const std::string& what, const std::string& path) {
  std::fprintf(stderr, "qm_bench_copy: %s %s: %s\n", what.c_str(), path.c_str(),
               std::strerror(errno));
}

// Lists the folder `relative` below `source` into `files`, making each
// subfolder in `target` before going into it; false when something failed.
bool Walk(const std::string& source, const std::string& target, const std::string& relative,
          std::vector<File>& files) {
  const std::string folder = source + relative;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    Complain("cannot open", folder);
    return false;
  }
  std::vector<std::string> subfolders;
  bool ok = true;
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    File file{relative + "/" + name, {}};
    if (fstatat(dirfd(dir), name, &file.st, AT_SYMLINK_NOFOLLOW) != 0) {
      Complain("cannot stat", source + file.path);
      ok = false;
    } else if (S_ISDIR(file.st.st_mode)) {
      if (mkdir((target + file.path).c_str(), file.st.st_mode & 07777) != 0) {
        Complain("cannot make", target + file.path);
        ok = false;
      } else {
        subfolders.push_back(file.path);
      }
    } else if (S_ISREG(file.st.st_mode)) {
      files.push_back(std::move(file));
    }
  }
  closedir(dir);
  for (const std::string& sub : subfolders) ok = Walk(source, target, sub, files) && ok;
  return ok;
}

// In-kernel copying where the file systems allow it, plain reads and writes
// where they do not (across file systems, onto FUSE).
bool CopyBytes(int in, int out, off_t size) {
  for (off_t done = 0; done < size;) {
    const ssize_t n =
        copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(size - done), 0);
    if (n > 0) {
      done += n;
      continue;
    }
    if (n == 0) return true;  // the source became shorter
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != EINVAL && errno != EOPNOTSUPP && errno != ENOSYS) return false;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(in, buffer, sizeof buffer)) != 0;) {
      if (got < 0) return false;
      if (write(out, buffer, static_cast<size_t>(got)) != got) return false;
    }
    return true;
  }
  return true;
}

bool CopyFile(const std::string& source, const std::string& target, const File& file) {
  const int in = open((source + file.path).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    Complain("cannot open", source + file.path);
    return false;
  }
  const int out = open((target + file.path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       file.st.st_mode & 07777);
  bool ok = out >= 0 && CopyBytes(in, out, file.st.st_size);
  const timespec times[2] = {file.st.st_atim, file.st.st_mtim};
  ok = ok && fchmod(out, file.st.st_mode & 07777) == 0 && futimens(out, times) == 0;
  if (!ok) Complain("cannot copy to", target + file.path);
  if (out >= 0 && close(out) != 0) ok = false;
  close(in);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const int threads = argc == 4 ? std::atoi(argv[3]) : 8;
  if ((argc != 3 && argc != 4) || threads <= 0) {
    std::fprintf(stderr, "usage: qm_bench_copy <source> <target> [threads]\n");
    return 2;
  }
  const std::string source = argv[1];
  const std::string target = argv[2];
  std::vector<File> files;
  bool ok = Walk(source, target, "", files);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
        if (!CopyFile(source, target, files[i])) failed = true;
      }
    });
  }
  for (std::thread& thread : pool) thread.join();
  sync();
  std::printf("%zu files copied with %d threads: %s to %s\n", files.size(), threads, source.c_str(),
              target.c_str());
  return ok && !failed ? 0 : 1;
}
