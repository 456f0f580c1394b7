// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue: the program's numbered texts, read once at start-up
// from the program text file beside the program or in its installation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

class MessageCatalogue {
 public:
  // Reads the program text file. Returns the number of texts loaded (> 0), or an
  // error code of 0 or less whose meaning LoadErrorMessage gives.
  int Load(const std::string& path);

  // The text of a message number; "" for a number the catalogue lacks, and for
  // a text that is a single "~".
  std::string GetText(int number) const;

 private:
  // Takes one line of the file, leading blanks skipped; 0, or the load code of its fault.
  int AddLine(std::string_view line, int lineNumber, int& count);

  std::vector<std::string> texts_;  // indexed by message number
  std::vector<bool> present_;
};

// The load code for a program text file that cannot be opened.
inline constexpr int kCannotOpenFile = -1;

// The user-facing report for a failed load: the message for code n (n <= 0), with
// path the full path of the program text file (or the paths looked at, one a line).
std::string LoadErrorMessage(int n, const std::string& path);

// The program text file's name: the product code in lower case followed by ".dat".
std::string ProgramTextFileName();

}  // namespace common
