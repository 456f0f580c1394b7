// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetVerification.h"

#include <algorithm>
#include <vector>

#include "engine/FileIsModified.h"
#include "engine/Texts.h"

namespace engine {

namespace {

class TargetWalk {
 public:
  TargetWalk(platform::FileSystem& fs, const std::function<void(const std::string&)>& line,
             const std::function<bool()>& stopRequested)
      : fs_(fs), line_(line), stopRequested_(stopRequested) {}

  // The times are compared as a back-up compares them in the root folders.
  void Start(const std::string& source, const std::string& target) {
    platform::OpenFolder sourceOpen;
    platform::OpenFolder targetOpen;
    platform::FsError error;
    exact_ = fs_.OpenFolderPath(source, sourceOpen, error) &&
             fs_.OpenFolderPath(target, targetOpen, error) && fs_.KeepsExactTimes(sourceOpen) &&
             fs_.KeepsExactTimes(targetOpen);
    Folder(source, target);
  }

  TargetVerification result;

 private:
  void Folder(const std::string& source, const std::string& target) {
    platform::FolderListing listing;
    platform::FsError error;
    if (!fs_.ListFolder(target, platform::ListDetail::TargetFiles, listing, error)) {
      Unreadable(target, error);
      return;
    }
    // A stable order, whatever order the directory gives.
    std::sort(listing.files.begin(), listing.files.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    std::sort(listing.folders.begin(), listing.folders.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const platform::FileEntry& file : listing.files) {
      if (stopRequested_()) return;
      File(source + file.name, target + file.name, file);
    }
    for (const platform::FolderEntry& folder : listing.folders) {
      if (stopRequested_()) return;
      if (fs_.FolderExists(source + folder.name))
        Folder(source + folder.name + "/", target + folder.name + "/");
    }
  }

  void File(const std::string& source, const std::string& copy, const platform::FileEntry& entry) {
    platform::FileStatus status;
    platform::FsError error;
    if (!fs_.Stat(source, status, error) || status.kind != platform::FileKind::File) return;
    const TimeComparison times = exact_ ? TimeComparison::Exact : TimeComparison::Tolerant;
    if (FileIsModified(status.size, status.modified, entry.size, entry.modified, times)) {
      ++result.notBackedUp;
      return;
    }
    ++result.compared;
    switch (fs_.CompareContents(source, copy, error)) {
      case platform::ContentMatch::Same: break;
      case platform::ContentMatch::Differs:
        ++result.differing;
        line_(kCopyDiffers + copy);
        break;
      case platform::ContentMatch::SourceUnreadable: Unreadable(source, error); break;
      case platform::ContentMatch::TargetUnreadable: Unreadable(copy, error); break;
    }
  }

  void Unreadable(const std::string& path, const platform::FsError& error) {
    ++result.unreadable;
    line_(CouldNotCompare(path, error.description));
  }

  platform::FileSystem& fs_;
  const std::function<void(const std::string&)>& line_;
  const std::function<bool()>& stopRequested_;
  bool exact_ = false;
};

}  // namespace

TargetVerification VerifyTarget(platform::FileSystem& fs, const std::string& sourceFolder,
                                const std::string& targetFolder,
                                const std::function<void(const std::string&)>& line,
                                const std::function<bool()>& stopRequested) {
  TargetWalk walk(fs, line, stopRequested);
  walk.Start(sourceFolder, targetFolder);
  return walk.result;
}

}  // namespace engine
