// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one command as a child process and writes its wall-clock time, its peak
// memory (the largest resident set of the child and of everything it waited
// for) and its exit status, so both sides of a comparison are measured alike.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

double Seconds(const timespec& from, const timespec& to) {
  return static_cast<double>(to.tv_sec - from.tv_sec) +
         static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e9;
}

int Usage() {
  std::fprintf(stderr, "usage: qm_bench_timed <result file> <program> [argument]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child = fork();
  if (child < 0) {
    std::perror("qm_bench_timed: fork");
    return 1;
  }
  if (child == 0) {
    execvp(argv[2], argv + 2);
    std::fprintf(stderr, "qm_bench_timed: cannot run %s: %s\n", argv[2], std::strerror(errno));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("qm_bench_timed: wait4");
      return 1;
    }
  }
  timespec end{};
  clock_gettime(CLOCK_MONOTONIC, &end);
  int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror("qm_bench_timed: result file");
    return 1;
  }
  // ru_maxrss is in KiB on Linux.
  std::fprintf(out, "%.6f %ld %d\n", Seconds(start, end), usage.ru_maxrss, exitCode);
  std::fclose(out);
  return exitCode;
}
