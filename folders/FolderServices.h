// Folder services: whether a folder exists, what it holds, where it lies, and
// the creation of folders and of the per-user data file's place.
#pragma once

#include <string>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

namespace folders {

// True for an existing folder; blanks around the path are ignored, a trailing
// separator makes no difference, an empty path gives false.
bool FolderExists(platform::FileSystem& fs, const std::string& path);

// The names a recycle bin has as the first folder below a disk's root.
inline const std::vector<std::string> kRecycleBinNames = {"RECYCLED", "RECYCLER", "$RECYCLE.BIN"};

// True when the first folder below the path's mount point begins (ignoring case)
// with one of the names ("RECYCLER", ...) or with ".Trash", or when the path lies
// in the user's trash folder ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash).
bool IsRecycleBinPath(platform::FileSystem& fs, const std::string& path,
                      const std::vector<std::string>& names);

// Both sides get a single trailing separator; true when the path begins with
// the folder (case-sensitive); strict: the folder itself is not within itself.
bool IsWithinFolder(const std::string& path, const std::string& folder, bool strict);

// The n-th folder name from the end of the components below "/" (n = 0: the
// last); "" with beyond := true when n exceeds their number, "" with beyond
// unchanged when n equals it.
std::string PathComponentFromEnd(const std::string& path, int n, bool& beyond);

// The folder dialog; the chosen folder, or "" when cancelled.
std::string BrowseForFolder(platform::Prompts& prompts, const std::string& title);

// appData/subfolderName/fileName, creating the subfolder when missing; "" when
// there is no application-data folder or the subfolder cannot be created.
std::string PerUserDataFilePath(platform::FileSystem& fs, const std::string& fileName,
                                const std::string& subfolderName);

// Creates one level; false on any failure (exists already, parent missing, refused).
bool CreateSingleFolder(platform::FileSystem& fs, const std::string& path);
// Creates every missing level; true when all levels exist.
bool CreateFolderPath(platform::FileSystem& fs, const std::string& path);

// Failures are said as the platform says them: false with the error, whose
// number is the program's (70 permission denied, 76 path not found, ...).

// How CountFilesInFolder counts: the files whose names match the pattern
// (ignoring case), their sizes summed when asked, up to the first match when
// asked; a failure other than a refused listing is shown in a message box
// titled "Error" when asked.
struct FolderCountOptions {
  std::string pattern = "*.*";
  bool sumSizes = false;
  bool stopAtFirst = false;
  bool showError = false;
};
// Files of the folder as the options say. Yields after each file examined.
bool CountFilesInFolder(platform::FileSystem& fs, platform::EventLoop& events,
                        platform::Prompts& prompts, const std::string& folder,
                        const FolderCountOptions& options, long& count, double& totalSize,
                        platform::FsError& error);

// Every file of the folder, counted from its names alone: no sizes, no message,
// no yield. A refused listing counts as none (true, 0): a folder the user may
// not read holds nothing to back up.
bool CountAllFiles(platform::FileSystem& fs, const std::string& folder, long& count,
                   platform::FsError& error);

// The folder's immediate subfolders.
bool CountSubfolders(platform::FileSystem& fs, const std::string& folder, long& count,
                     platform::FsError& error);

// True when the folder holds no file and no subfolder, or cannot be read.
bool FolderIsEmpty(platform::FileSystem& fs, const std::string& folder);

// What CountFilesInTree found: the matching files and, when asked, their bytes;
// limitReached when it stopped at the options' limit.
struct TreeCount {
  long files = 0;
  double totalSize = 0;
  bool limitReached = false;
};
// Counts (and optionally sizes) the matching files of the folder and all
// folders below it, depth first. With limit > 0 the walk stops once the files
// reach it. A refused folder is passed over silently; any other failure stops
// the walk and gives false with the error, and the count so far. A folder
// already on the walk's path (a link loop) is not entered again.
struct TreeCountOptions {
  std::string pattern = "*.*";
  long limit = 0;
  bool sumSizes = false;
};
bool CountFilesInTree(platform::FileSystem& fs, const std::string& folder,
                      const TreeCountOptions& options, TreeCount& count, platform::FsError& error);

// The mount point that holds the path ("/", "/media/usb"); "" for an empty path.
std::string DriveOfPath(platform::FileSystem& fs, const std::string& path);
// A folder that is itself a mount point: the "whole disk" of the program's rules.
bool IsWholeDisk(platform::FileSystem& fs, const std::string& folder);

}  // namespace folders
