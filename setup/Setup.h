// SPDX-License-Identifier: GPL-3.0-or-later
// The setup: the eleven fields the user sets before an operation, as one plain
// value that travels between the main window's controls, the setup files and
// the snapshot kept for "Restore setup".
#pragma once

#include <string>
#include <vector>

struct Setup {
  std::string sourceFolder;                  // field 1: full path ending in a separator, or ""
  std::string targetFolder;                  // field 2: as field 1
  std::vector<std::string> includedFolders;  // field 3: names of immediate subfolders of the source
  int includeSubfolders = 0;                 // field 4: check box value 0, 1 (2 = grey)
  int excludeFilesInSourceFolder = 0;        // field 5: check box value
  std::string fileExtension;                 // field 6: without its point, or ""
  std::string excludedFilepaths;             // field 7: comma-separated path fragments
  int modifiedSince = 0;                     // field 8: list index 0 to 4
  int pauseAfterFirstCopy = 0;               // field 9: check box value
  int suppressDetailedReports = 0;           // field 10: check box value
  int saveSetupOnQuit = 0;                   // field 11: check box value

  bool operator==(const Setup&) const = default;
};
