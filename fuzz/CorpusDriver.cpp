// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds every file of a corpus folder to a fuzz target's entry, so that a crash
// found once stays fixed; ctest runs it on the seed corpus in every build.
//
//   qm_fuzz_corpus <setup | catalogue> <folder>...
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

using Entry = int (*)(const std::uint8_t*, std::size_t);

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  std::uint8_t buffer[65536];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  close(fd);
  return n == 0;
}

std::vector<std::string> FilesOf(const std::string& folder) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') files.push_back(folder + "/" + entry->d_name);
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string target = argc > 1 ? argv[1] : "";
  const Entry entry = target == "setup"       ? fuzz::FuzzSetupFile
                      : target == "catalogue" ? fuzz::FuzzCatalogue
                                              : nullptr;
  if (entry == nullptr || argc < 3) {
    (void)std::fprintf(stderr, "usage: qm_fuzz_corpus <setup | catalogue> <folder>...\n");
    return 2;
  }
  int fed = 0;
  for (int i = 2; i < argc; ++i) {
    for (const std::string& file : FilesOf(argv[i])) {
      std::vector<std::uint8_t> bytes;
      if (!ReadFile(file, bytes)) {
        (void)std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
      }
      std::printf("%s\n", file.c_str());
      (void)std::fflush(stdout);  // the last name shown is the input that crashed
      entry(bytes.data(), bytes.size());
      ++fed;
    }
  }
  std::printf("%d inputs, no fault\n", fed);
  return fed > 0 ? 0 : 1;
}
