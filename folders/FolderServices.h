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

// Files of the folder whose names match the pattern (ignoring case). Sizes are
// summed into totalSize only when it is -1 on entry. A refused listing gives 0
// with permissionDenied set; another failure -1 with errorText set (shown in a
// message box titled "Error" when showError). Yields after each file examined.
long CountFilesInFolder(platform::FileSystem& fs, platform::EventLoop& events,
                        platform::Prompts& prompts, const std::string& folder,
                        const std::string& pattern, bool stopAtFirst, bool showError,
                        std::string& errorText, double& totalSize, bool& permissionDenied);

// Every file of the folder, counted from its names alone: no sizes, no message,
// no yield. -1 on a failure other than a refused listing, with errorText set.
struct FileCount {
  long count = 0;
  std::string errorText;
  bool permissionDenied = false;
};
FileCount CountAllFiles(platform::FileSystem& fs, const std::string& folder);

// Subfolders of the folder; -1 on failure with errorText and errorNumber (70, 76, ...).
long CountSubfolders(platform::FileSystem& fs, const std::string& folder, std::string& errorText,
                     int& errorNumber);

// True when the folder holds no file and no subfolder, or cannot be read.
bool FolderIsEmpty(platform::FileSystem& fs, const std::string& folder, bool& permissionDenied);

// Counts (and optionally sizes) the matching files of the folder and all folders
// below it, depth first. With limit > 0 the walk stops once files reaches it and
// sets limit := -2. A refused folder is passed over silently; any other failure
// sets errorNumber and stops the walk. A folder already on the walk's path (a link
// loop) is not entered again. top = true resets files, totalSize and errorNumber.
void CountFilesInTree(platform::FileSystem& fs, bool top, const std::string& folder,
                      const std::string& pattern, long& files, long& limit, bool sumSizes,
                      double& totalSize, int& errorNumber);

// The mount point that holds the path ("/", "/media/usb"); "" for an empty path.
std::string DriveOfPath(platform::FileSystem& fs, const std::string& path);
// A folder that is itself a mount point: the "whole disk" of the program's rules.
bool IsWholeDisk(platform::FileSystem& fs, const std::string& folder);

}  // namespace folders
