// SPDX-License-Identifier: GPL-3.0-or-later
// The setup: the eleven fields the user sets before an operation, as one plain
// value that travels between the main window's controls, the setup files and
// the snapshot kept for "Restore setup".
#pragma once

#include <string>
#include <vector>

namespace setup {

// A check box's state as the setup file stores it: 0, 1 or 2. Grey is what a
// box shows when it does not apply; the operations treat it as not ticked.
enum class CheckBox : int { Clear = 0, Ticked = 1, Grey = 2 };

struct Setup {
  std::string sourceFolder;                  // field 1: full path ending in a separator, or ""
  std::string targetFolder;                  // field 2: as field 1
  std::vector<std::string> includedFolders;  // field 3: names of immediate subfolders of the source
  CheckBox includeSubfolders = CheckBox::Clear;           // field 4
  CheckBox excludeFilesInSourceFolder = CheckBox::Clear;  // field 5
  std::string fileExtension;                              // field 6: without its point, or ""
  std::string excludedFilepaths;                          // field 7: comma-separated path fragments
  int modifiedSince = 0;                                  // field 8: list index 0 to 4
  CheckBox pauseAfterFirstCopy = CheckBox::Clear;         // field 9
  CheckBox suppressDetailedReports = CheckBox::Clear;     // field 10
  CheckBox saveSetupOnQuit = CheckBox::Clear;             // field 11

  bool operator==(const Setup&) const = default;
};

}  // namespace setup
