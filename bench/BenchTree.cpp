// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's data: a deterministic tree of small files, one large file,
// a pass that reads trees back so the page cache holds them before a timed run,
// a pass that makes some files of a copy out of date, and the check that a
// copy holds every file of its source with the same bytes, mode and time.
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kSmallestFile = 512;
constexpr std::int64_t kLargestFile = 8192;
constexpr int kFanOut = 20;  // subfolders per folder, so 5,000 folders lie three levels deep
constexpr std::time_t kFirstStamp = 1700000000;  // fixed times keep the tree the same on every run

// A fast, well-mixed generator whose stream depends only on its seed, so a file's
// size and bytes do not depend on the order files are made in.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  std::fprintf(stderr, "qm_bench_tree: %s %s: %s\n", what.c_str(), path.c_str(),
               std::strerror(errno));
  std::exit(1);
}

void FillRandom(std::vector<char>& buffer, std::uint64_t& state) {
  for (std::size_t i = 0; i + 8 <= buffer.size(); i += 8) {
    std::uint64_t word = SplitMix(state);
    std::memcpy(buffer.data() + i, &word, 8);
  }
}

void WriteFile(const std::string& path, std::int64_t size, std::uint64_t seed, std::time_t stamp) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot create", path);
  std::vector<char> buffer(static_cast<std::size_t>(std::min<std::int64_t>(size, 4 << 20)) + 8);
  std::uint64_t state = seed;
  for (std::int64_t done = 0; done < size;) {
    FillRandom(buffer, state);
    auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(size - done, buffer.size() - 8));
    if (write(fd, buffer.data(), chunk) != static_cast<ssize_t>(chunk)) Fail("cannot write", path);
    done += static_cast<std::int64_t>(chunk);
  }
  const timespec times[2] = {{stamp, 0}, {stamp, 0}};
  if (futimens(fd, times) != 0) Fail("cannot set the times of", path);
  if (close(fd) != 0) Fail("cannot close", path);
}

// Folder k hangs below folder k / kFanOut - 1 (the top kFanOut below the root),
// which fills the tree level by level.
std::vector<std::string> MakeFolders(const std::string& root, int folders) {
  if (mkdir(root.c_str(), 0755) != 0 && errno != EEXIST) Fail("cannot create", root);
  std::vector<std::string> paths;
  paths.reserve(static_cast<std::size_t>(folders));
  for (int k = 0; k < folders; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "/d%04d", k);
    const std::string& parent =
        k < kFanOut ? root : paths[static_cast<std::size_t>(k / kFanOut - 1)];
    paths.push_back(parent + name);
    if (mkdir(paths.back().c_str(), 0755) != 0) Fail("cannot create", paths.back());
  }
  return paths;
}

int MakeTree(const std::string& root, int files, int folders, std::uint64_t seed) {
  const std::vector<std::string> paths = MakeFolders(root, folders);
  std::int64_t bytes = 0;
  for (int j = 0; j < files; ++j) {
    std::uint64_t state = seed ^ (static_cast<std::uint64_t>(j) * 0xD6E8FEB86659FD93ULL);
    std::int64_t size =
        kSmallestFile +
        static_cast<std::int64_t>(SplitMix(state) %
                                  static_cast<std::uint64_t>(kLargestFile - kSmallestFile + 1));
    char name[24];
    std::snprintf(name, sizeof name, "/f%06d.dat", j);
    WriteFile(paths[static_cast<std::size_t>(j % folders)] + name, size, state,
              kFirstStamp + static_cast<std::time_t>(j) * 37);
    bytes += size;
  }
  std::printf("%d files, %d folders, %lld bytes in %s\n", files, folders,
              static_cast<long long>(bytes), root.c_str());
  return 0;
}

int MakeLargeFile(const std::string& path, std::int64_t size, std::uint64_t seed) {
  WriteFile(path, size, seed, kFirstStamp);
  std::printf("%lld bytes in %s\n", static_cast<long long>(size), path.c_str());
  return 0;
}

std::int64_t warmedBytes = 0;

int ReadBack(const char* path, const struct stat* st, int type, FTW*) {
  if (type != FTW_F || !S_ISREG(st->st_mode)) return 0;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  static char buffer[1 << 20];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) warmedBytes += n;
  close(fd);
  return 0;
}

// Reads every file and stats every entry, so both sides of a comparison start
// with the same data and metadata in the page cache.
int Warm(int count, char** roots) {
  for (int i = 0; i < count; ++i) {
    if (nftw(roots[i], ReadBack, 64, FTW_PHYS) != 0) Fail("cannot walk", roots[i]);
  }
  return 0;
}

// The regular files below a root in walk order, relative to it, less the
// previous copies a back-up keeps in the versions folder at a target's top.
std::vector<std::string>* collected = nullptr;
std::size_t rootLength = 0;
constexpr const char* kVersionsFolder = "/.quillmere-versions";

int Collect(const char* path, const struct stat* st, int type, FTW* at) {
  if (type == FTW_D && at->level == 1 && std::strcmp(path + rootLength, kVersionsFolder) == 0)
    return FTW_SKIP_SUBTREE;
  if (type == FTW_F && S_ISREG(st->st_mode)) collected->emplace_back(path + rootLength);
  return FTW_CONTINUE;
}

std::vector<std::string> FilesBelow(const std::string& root) {
  std::vector<std::string> files;
  collected = &files;
  rootLength = root.size();
  if (nftw(root.c_str(), Collect, 64, FTW_PHYS | FTW_ACTIONRETVAL) != 0) Fail("cannot walk", root);
  collected = nullptr;
  std::sort(files.begin(), files.end());
  return files;
}

// Makes `count` files of a copy, spread evenly over it, out of date the way an
// edit would: one byte longer and modified now. A back-up copies them again.
int MakeStale(const std::string& root, int count) {
  const std::vector<std::string> files = FilesBelow(root);
  if (count <= 0 || files.empty()) return 0;
  const std::size_t step = std::max<std::size_t>(1, files.size() / static_cast<std::size_t>(count));
  int made = 0;
  for (std::size_t i = 0; i < files.size() && made < count; i += step, ++made) {
    const std::string path = root + files[i];
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 || write(fd, "+", 1) != 1 || close(fd) != 0) Fail("cannot change", path);
  }
  std::printf("%d files of %s made out of date\n", made, root.c_str());
  return 0;
}

bool SameBytes(const std::string& a, const std::string& b) {
  const int fa = open(a.c_str(), O_RDONLY | O_CLOEXEC);
  const int fb = open(b.c_str(), O_RDONLY | O_CLOEXEC);
  bool same = fa >= 0 && fb >= 0;
  static char bufferA[1 << 20];
  static char bufferB[1 << 20];
  while (same) {
    const ssize_t na = read(fa, bufferA, sizeof bufferA);
    ssize_t nb = 0;
    while (nb < na) {
      const ssize_t n = read(fb, bufferB + nb, static_cast<std::size_t>(na - nb));
      if (n <= 0) break;
      nb += n;
    }
    same = na >= 0 && nb == na && std::memcmp(bufferA, bufferB, static_cast<std::size_t>(na)) == 0;
    if (na <= 0) break;
  }
  if (fa >= 0) close(fa);
  if (fb >= 0) close(fb);
  return same;
}

// Every regular file of the source is in the copy with the same bytes,
// permission bits and modification time (to the nanosecond), and the copy
// holds no file the source has not.
int CheckSame(const std::string& source, const std::string& copy) {
  const std::vector<std::string> files = FilesBelow(source);
  const std::vector<std::string> copied = FilesBelow(copy);
  int differences = 0;
  const auto differ = [&](const std::string& file, const char* what) {
    if (++differences <= 5) std::printf("differs: %s (%s)\n", file.c_str(), what);
  };
  for (const std::string& file : files) {
    struct stat a {};
    struct stat b {};
    if (lstat((source + file).c_str(), &a) != 0) Fail("cannot stat", source + file);
    if (lstat((copy + file).c_str(), &b) != 0 || !S_ISREG(b.st_mode)) {
      differ(file, "missing");
    } else if ((a.st_mode & 07777) != (b.st_mode & 07777)) {
      differ(file, "mode");
    } else if (a.st_mtim.tv_sec != b.st_mtim.tv_sec || a.st_mtim.tv_nsec != b.st_mtim.tv_nsec) {
      differ(file, "modification time");
    } else if (a.st_size != b.st_size || !SameBytes(source + file, copy + file)) {
      differ(file, "bytes");
    }
  }
  std::vector<std::string> extra;
  std::set_difference(copied.begin(), copied.end(), files.begin(), files.end(),
                      std::back_inserter(extra));
  for (const std::string& file : extra) differ(file, "not in the source");
  if (differences > 0) {
    std::printf("%d of %zu files differ between %s and %s\n", differences, files.size(),
                source.c_str(), copy.c_str());
    return 1;
  }
  std::printf("%zu files alike in bytes, mode and time: %s and %s\n", files.size(), source.c_str(),
              copy.c_str());
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: qm_bench_tree tree <folder> <files> <folders> <seed>\n"
               "       qm_bench_tree file <path> <bytes> <seed>\n"
               "       qm_bench_tree warm <folder>...\n"
               "       qm_bench_tree stale <folder> <count>\n"
               "       qm_bench_tree same <source> <copy>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "tree" && argc == 6 && std::atoi(argv[4]) > 0) {
    return MakeTree(argv[2], std::atoi(argv[3]), std::atoi(argv[4]),
                    std::strtoull(argv[5], nullptr, 10));
  }
  if (command == "file" && argc == 5) {
    return MakeLargeFile(argv[2], std::atoll(argv[3]), std::strtoull(argv[4], nullptr, 10));
  }
  if (command == "warm" && argc > 2) return Warm(argc - 2, argv + 2);
  if (command == "stale" && argc == 4) return MakeStale(argv[2], std::atoi(argv[3]));
  if (command == "same" && argc == 4) return CheckSame(argv[2], argv[3]);
  return Usage();
}
