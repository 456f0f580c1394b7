#include "folders/FolderServices.h"

#include <utility>

#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "folders/Texts.h"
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

struct TreeWalk {
  platform::FileSystem& fs;
  const TreeCountOptions& options;
  TreeCount& count;
  platform::FsError& error;    // the failure that stopped the walk; number 0 while none has
  std::vector<Identity> path;  // identities of the folders being walked

  bool OnPath(dev_t device, ino_t inode) const {
    for (const Identity& identity : path)
      if (identity.first == device && identity.second == inode) return true;
    return false;
  }

  bool Stopped() const { return error.number != 0 || count.limitReached; }

  void CountFiles(const platform::FolderListing& listing) {
    for (const platform::FileEntry& file : listing.files) {
      if (options.pattern != kEveryFile && !text::WildcardMatch(file.name, options.pattern, false))
        continue;
      ++count.files;
      if (options.sumSizes && file.size > 0) count.totalSize += static_cast<double>(file.size);
      if (options.limit > 0 && count.files >= options.limit) {
        count.limitReached = true;
        return;
      }
    }
  }

  // Opens each folder relative to its parent's descriptor, so a tree deeper
  // than the system's path limit is counted too.
  void Walk(const platform::OpenFolder* parent, const std::string& pathOrName) {
    platform::OpenFolder folder;
    platform::FolderListing listing;
    platform::FsError failure;
    auto detail = options.sumSizes ? platform::ListDetail::Full : platform::ListDetail::NamesOnly;
    const bool opened =
        parent == nullptr
            ? fs.OpenFolderPath(pathOrName, folder, failure)
            : fs.OpenSubfolder(*parent, pathOrName, platform::Side::Source, folder, failure);
    if (!opened || !fs.ListOpenFolder(folder, detail, listing, failure)) {
      if (failure.number != platform::kErrorPermissionDenied) error = failure;
      return;
    }
    if (OnPath(listing.device, listing.inode)) return;
    path.emplace_back(listing.device, listing.inode);
    CountFiles(listing);
    for (const platform::FolderEntry& sub : listing.folders) {
      if (Stopped()) break;
      if (sub.inode != 0 && OnPath(sub.device, sub.inode)) continue;
      Walk(&folder, sub.name);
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

bool CountFilesInFolder(platform::FileSystem& fs, platform::EventLoop& events,
                        platform::Prompts& prompts, const std::string& folderPath,
                        const FolderCountOptions& options, long& count, double& totalSize,
                        platform::FsError& error) {
  const bool everyFile = options.pattern == kEveryFile;
  platform::FolderListing listing;
  auto detail = options.sumSizes ? platform::ListDetail::Full : platform::ListDetail::NamesOnly;
  if (!fs.ListFolder(folderPath, detail, listing, error)) {
    if (options.showError && error.number != platform::kErrorPermissionDenied)
      prompts.Inform(error.description, kErrorTitle, platform::Icon::Exclamation);
    return false;
  }
  count = 0;
  totalSize = 0;
  if (everyFile && !options.sumSizes) {
    count = static_cast<long>(listing.files.size());
    return true;
  }
  for (const platform::FileEntry& file : listing.files) {
    if (everyFile || text::WildcardMatch(file.name, options.pattern, false)) {
      ++count;
      if (options.sumSizes) totalSize += static_cast<double>(file.size);
      if (options.stopAtFirst) break;
    }
    events.ProcessEvents();
  }
  return true;
}

bool CountAllFiles(platform::FileSystem& fs, const std::string& folderPath, long& count,
                   platform::FsError& error) {
  platform::FolderListing listing;
  platform::FsError failure;
  if (!fs.ListFolder(folderPath, platform::ListDetail::NamesOnly, listing, failure)) {
    count = 0;
    if (failure.number == platform::kErrorPermissionDenied) return true;
    error = failure;
    return false;
  }
  count = static_cast<long>(listing.files.size());
  return true;
}

bool CountSubfolders(platform::FileSystem& fs, const std::string& folderPath, long& count,
                     platform::FsError& error) {
  std::string path = folderPath;
  text::SetSingleTrailingSeparator(path);
  platform::FolderListing listing;
  if (!fs.ListFolder(path, platform::ListDetail::NamesOnly, listing, error)) return false;
  count = static_cast<long>(listing.folders.size());
  return true;
}

bool FolderIsEmpty(platform::FileSystem& fs, const std::string& folderPath) {
  // One listing answers both the file and the subfolder question.
  platform::FolderListing listing;
  platform::FsError error;
  if (!fs.ListFolder(folderPath, platform::ListDetail::NamesOnly, listing, error)) return true;
  return listing.files.empty() && listing.folders.empty();
}

bool CountFilesInTree(platform::FileSystem& fs, const std::string& folderPath,
                      const TreeCountOptions& options, TreeCount& count, platform::FsError& error) {
  count = {};
  error = {};
  TreeWalk walk{fs, options, count, error, {}};
  std::string root = folderPath;
  text::SetSingleTrailingSeparator(root);
  walk.Walk(nullptr, root);
  return error.number == 0;
}

std::string DriveOfPath(platform::FileSystem& fs, const std::string& path) {
  return path.empty() ? "" : fs.MountPointOf(path);
}

bool IsWholeDisk(platform::FileSystem& fs, const std::string& folderPath) {
  return fs.IsMountPoint(folderPath);
}

}  // namespace folders
