#include "folders/FolderServices.h"

#include <utility>

#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "platform/Paths.h"
#include "platform/TrashFolder.h"

namespace folders {

namespace {

constexpr const char* kEveryFile = "*.*";
constexpr const char* kTrashPrefix = ".TRASH";  // .Trash, .Trash-1000 (compared upper-cased)

// The path below its mount point, or below the root when the path does not
// spell out its mount point (a path through a symbolic link).
std::string BelowMountPoint(platform::FileSystem& fs, const std::string& path) {
  std::string mount = fs.MountPointOf(path);
  text::SetSingleTrailingSeparator(mount);
  if (!mount.empty() && text::StartsWith(path, mount)) return path.substr(mount.size());
  return path.empty() || path[0] != common::kPathSeparator ? path : path.substr(1);
}

bool BeginsWithName(const std::string& text, const std::string& upperCaseName) {
  std::string start = text::LeftSafe(text, text::Len(upperCaseName));
  return text::UpperCaseAccented(start) == upperCaseName;
}

// The names of the folder components below the root; a leading separator is
// dropped, empty names remain.
std::vector<std::string> NamesBelowRoot(const std::string& path) {
  std::vector<std::string> names;
  text::SplitToArray(path, common::kPathSeparatorText, 2, names, false, 0, 0);
  return names;
}

using Identity = std::pair<dev_t, ino_t>;

struct TreeCount {
  platform::FileSystem& fs;
  const std::string& pattern;
  bool sumSizes;
  long& files;
  long& limit;
  double& totalSize;
  int& errorNumber;
  std::vector<Identity> path;  // identities of the folders being walked

  bool OnPath(dev_t device, ino_t inode) const {
    for (const Identity& identity : path)
      if (identity.first == device && identity.second == inode) return true;
    return false;
  }

  // False when the whole walk is to stop.
  bool CountFiles(const platform::FolderListing& listing) {
    for (const platform::FileEntry& file : listing.files) {
      if (pattern != kEveryFile && !text::WildcardMatch(file.name, pattern, false)) continue;
      ++files;
      if (sumSizes && file.size > 0) totalSize += static_cast<double>(file.size);
      if (limit > 0 && files >= limit) {
        limit = -2;
        return false;
      }
    }
    return true;
  }

  // Opens each folder relative to its parent's descriptor, so a tree deeper
  // than the system's path limit is counted too.
  void Walk(const platform::OpenFolder* parent, const std::string& pathOrName) {
    platform::OpenFolder folder;
    platform::FolderListing listing;
    platform::FsError error;
    auto detail = sumSizes ? platform::ListDetail::Full : platform::ListDetail::NamesOnly;
    const bool opened = parent == nullptr ? fs.OpenFolderPath(pathOrName, folder, error)
                                          : fs.OpenSubfolder(*parent, pathOrName,
                                                             platform::Side::Source, folder, error);
    if (!opened || !fs.ListOpenFolder(folder, detail, listing, error)) {
      if (error.number != platform::kErrorPermissionDenied) errorNumber = error.number;
      return;
    }
    if (OnPath(listing.device, listing.inode)) return;
    path.emplace_back(listing.device, listing.inode);
    if (CountFiles(listing)) {
      for (const platform::FolderEntry& sub : listing.folders) {
        if (sub.inode != 0 && OnPath(sub.device, sub.inode)) continue;
        Walk(&folder, sub.name);
        if (errorNumber >= 1 || limit == -2) break;
      }
    }
    path.pop_back();
  }
};

}  // namespace

bool FolderExists(platform::FileSystem& fs, const std::string& path) {
  std::string trimmed = text::Trim(path);
  return !trimmed.empty() && fs.FolderExists(trimmed);
}

bool IsRecycleBinPath(platform::FileSystem& fs, const std::string& path,
                      const std::vector<std::string>& names) {
  if (path.empty()) return false;
  std::string below = BelowMountPoint(fs, path);
  for (const std::string& name : names)
    if (!name.empty() && BeginsWithName(below, name)) return true;
  if (BeginsWithName(below, kTrashPrefix)) return true;
  std::string trash = platform::UserTrashFolder();
  return !trash.empty() && IsWithinFolder(path, trash, false);
}

bool IsWithinFolder(const std::string& path, const std::string& folderPath, bool strict) {
  std::string p = path;
  std::string f = folderPath;
  text::SetSingleTrailingSeparator(p);
  text::SetSingleTrailingSeparator(f);
  if (strict && p == f) return false;
  return text::StartsWith(p, f);
}

std::string PathComponentFromEnd(const std::string& path, int n, bool& beyond) {
  std::vector<std::string> names = NamesBelowRoot(path);
  const int count = static_cast<int>(names.size());
  if (n > count) {
    beyond = true;
    return "";
  }
  if (n < 0 || n == count) return "";
  return names[static_cast<std::size_t>(count - 1 - n)];
}

std::string BrowseForFolder(platform::Prompts& prompts, const std::string& title) {
  return prompts.BrowseForFolder(title);
}

std::string PerUserDataFilePath(platform::FileSystem& fs, const std::string& fileName,
                                const std::string& subfolderName) {
  std::string appData = platform::AppDataFolder();
  if (appData.empty()) return "";
  std::string subfolder = appData;
  text::SetSingleTrailingSeparator(subfolder);
  subfolder += subfolderName;
  // A new account may not have its application-data folder yet.
  if (!FolderExists(fs, subfolder) && !CreateFolderPath(fs, subfolder)) return "";
  return subfolder + common::kPathSeparator + fileName;
}

bool CreateSingleFolder(platform::FileSystem& fs, const std::string& path) {
  platform::FsError error;
  return fs.CreateFolder(path, error);
}

bool CreateFolderPath(platform::FileSystem& fs, const std::string& path) {
  // Only a full path has a root to build on.
  if (path.empty() || path[0] != common::kPathSeparator) return false;
  std::string prefix = common::kPathSeparatorText;
  for (const std::string& name : NamesBelowRoot(path)) {
    prefix += name;
    prefix += common::kPathSeparator;
    if (fs.FolderExists(prefix)) continue;
    if (!CreateSingleFolder(fs, prefix) || !fs.FolderExists(prefix)) return false;
  }
  return true;
}

long CountFilesInFolder(platform::FileSystem& fs, platform::EventLoop& events,
                        platform::Prompts& prompts, const std::string& folderPath,
                        const std::string& pattern, bool stopAtFirst, bool showError,
                        std::string& errorText, double& totalSize, bool& permissionDenied) {
  permissionDenied = false;
  const bool wantSizes = totalSize == -1;
  const bool everyFile = pattern == kEveryFile;
  platform::FolderListing listing;
  platform::FsError error;
  auto detail = wantSizes ? platform::ListDetail::Full : platform::ListDetail::NamesOnly;
  if (!fs.ListFolder(folderPath, detail, listing, error)) {
    if (error.number == platform::kErrorPermissionDenied) {
      permissionDenied = true;
      return 0;
    }
    if (showError) prompts.Inform(error.description, "Error", platform::Icon::Exclamation);
    errorText = error.description;
    return -1;
  }
  if (everyFile && !wantSizes) return static_cast<long>(listing.files.size());
  totalSize = 0;
  long count = 0;
  for (const platform::FileEntry& file : listing.files) {
    if (everyFile || text::WildcardMatch(file.name, pattern, false)) {
      ++count;
      if (wantSizes) totalSize += static_cast<double>(file.size);
      if (stopAtFirst) break;
    }
    events.ProcessEvents();
  }
  return count;
}

FileCount CountAllFiles(platform::FileSystem& fs, const std::string& folderPath) {
  FileCount result;
  platform::FolderListing listing;
  platform::FsError error;
  if (!fs.ListFolder(folderPath, platform::ListDetail::NamesOnly, listing, error)) {
    result.permissionDenied = error.number == platform::kErrorPermissionDenied;
    result.count = result.permissionDenied ? 0 : -1;
    if (!result.permissionDenied) result.errorText = error.description;
    return result;
  }
  result.count = static_cast<long>(listing.files.size());
  return result;
}

long CountSubfolders(platform::FileSystem& fs, const std::string& folderPath,
                     std::string& errorText, int& errorNumber) {
  errorText = "";
  std::string path = folderPath;
  text::SetSingleTrailingSeparator(path);
  platform::FolderListing listing;
  platform::FsError error;
  if (!fs.ListFolder(path, platform::ListDetail::NamesOnly, listing, error)) {
    errorText = error.description;
    errorNumber = error.number;
    return -1;
  }
  return static_cast<long>(listing.folders.size());
}

bool FolderIsEmpty(platform::FileSystem& fs, const std::string& folderPath,
                   bool& permissionDenied) {
  // One listing answers both the file and the subfolder question.
  permissionDenied = false;
  platform::FolderListing listing;
  platform::FsError error;
  if (!fs.ListFolder(folderPath, platform::ListDetail::NamesOnly, listing, error)) {
    permissionDenied = error.number == platform::kErrorPermissionDenied;
    return true;
  }
  return listing.files.empty() && listing.folders.empty();
}

void CountFilesInTree(platform::FileSystem& fs, bool top, const std::string& folderPath,
                      const std::string& pattern, long& files, long& limit, bool sumSizes,
                      double& totalSize, int& errorNumber) {
  if (top) {
    files = 0;
    totalSize = 0;
    errorNumber = 0;
  }
  TreeCount count{fs, pattern, sumSizes, files, limit, totalSize, errorNumber, {}};
  std::string root = folderPath;
  text::SetSingleTrailingSeparator(root);
  count.Walk(nullptr, root);
}

std::string DriveOfPath(platform::FileSystem& fs, const std::string& path) {
  return path.empty() ? "" : fs.MountPointOf(path);
}

bool IsWholeDisk(platform::FileSystem& fs, const std::string& folderPath) {
  return fs.IsMountPoint(folderPath);
}

}  // namespace folders
