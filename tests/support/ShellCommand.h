// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' way to run the system's tools for a disk image (mkfs, losetup,
// mount): through the shell, quietly, with the output of one that answers.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {

// True when the command ran and ended with status 0; its output is dropped.
inline bool Runs(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// What the command wrote on standard output, without trailing blanks and line breaks.
inline std::string Output(const std::string& command) {
  std::string text;
  if (std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    pclose(pipe);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace testing_support
