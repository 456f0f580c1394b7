// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the program's own temporary files: a copy being written beside
// its target, and a setup file being saved beside the file it replaces. Both are
// hidden, keep the name they stand in for, and end in a marker and six random
// letters or digits, a form no other program makes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A source of the random letters; seeded from the system's random numbers.
class NameLetters {
 public:
  NameLetters();
  char Next();

 private:
  std::uint64_t state_;
};

// ".<name>.qm-partial-XXXXXX", the name shortened (never inside a UTF-8
// sequence) so that the whole stays within the system's name limit.
std::string PartialCopyName(std::string_view name, NameLetters& letters);
// Whether a name has that form: a copy an interrupted run left behind.
bool IsPartialCopyName(std::string_view name);

// ".<name>.qm-saving-XXXXXX" for a setup file's name.
std::string SavingName(std::string_view name, NameLetters& letters);

}  // namespace platform
