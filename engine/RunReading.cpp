// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RunReading.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "common/PathSeparator.h"
#include "engine/Dates.h"
#include "engine/FileIsModified.h"
#include "engine/FolderLookAhead.h"
#include "engine/TargetIdentity.h"
#include "engine/TargetNames.h"
#include "engine/WalkFilters.h"
#include "platform/VersionsFolder.h"

namespace engine {

namespace {

using Folder = std::shared_ptr<const platform::OpenFolder>;

// A target folder as read: held open for the files found to copy, with its listing.
struct TargetFolder {
  Folder folder;
  bool listed = false;
  platform::FolderListing listing;
};

TargetFolder ReadTarget(platform::FileSystem& fs, const platform::OpenFolder* parent,
                        const std::string& nameOrPath) {
  FolderReading reading = ReadTargetFolder(fs, parent, nameOrPath);
  if (!reading.opened) return {};
  return {std::make_shared<const platform::OpenFolder>(std::move(reading.folder)), reading.listed,
          std::move(reading.listing)};
}

class RunReader {
 public:
  RunReader(platform::FileSystem& fs, const ReadingRules& rules, const std::atomic<bool>& stop,
            const std::function<bool(const FileToCopy&)>& copied)
      : fs_(fs),
        rules_(rules),
        stop_(stop),
        copied_(copied),
        skip_(FoldSkipFragments(rules.excludedFilepaths, rules.setup.sourceFolder)),
        included_(rules.setup),
        targetRoot_(fs, rules.setup.targetFolder) {}

  bool Read() {
    auto source = std::make_shared<platform::OpenFolder>();
    platform::FsError error;
    std::string root = rules_.setup.sourceFolder;
    if (!root.empty() && root.back() != common::kPathSeparator) root += common::kPathSeparator;
    if (fs_.OpenFolderPath(root, *source, error) && !targetRoot_.Holds(fs_, *source)) {
      const TargetFolder target =
          ModifiedOnly() ? ReadTarget(fs_, nullptr, rules_.setup.targetFolder) : TargetFolder{};
      Visit(root, source, target, true, included_.Within(root));
    }
    return !stopped_ && !stop_.load(std::memory_order_relaxed);
  }

 private:
  bool ModifiedOnly() const { return rules_.operation == Operation::BackupModifiedFiles; }
  bool Stopped() const { return stopped_ || stop_.load(std::memory_order_relaxed); }

  void Visit(const std::string& path, const Folder& source, const TargetFolder& target, bool isRoot,
             bool within) {
    if (Stopped() || targetRoot_.Is(source->Device(), source->Inode())) return;
    platform::FolderListing listing;
    platform::FsError error;
    if (!fs_.ListOpenFolder(*source, platform::ListDetail::Full, listing, error)) return;
    const auto identity = std::make_pair(listing.device, listing.inode);
    if (std::find(path_.begin(), path_.end(), identity) != path_.end()) return;
    path_.push_back(identity);
    const std::uint64_t number = number_;
    if (!(isRoot && rules_.setup.excludeFilesInSourceFolder == setup::CheckBox::Ticked))
      Files(path, number, source, target, listing);
    if (isRoot || rules_.setup.includeSubfolders == setup::CheckBox::Ticked)
      Subfolders(path, source, target, listing, isRoot, within);
    path_.pop_back();
  }

  bool Passes(const std::string& path, const platform::FileEntry& file) const {
    return !PathIsExcluded(path, skip_) &&
           ExtensionMatches(path, rules_.setup.fileExtension, false) &&
           ModifiedSinceChosenDate(file.modified, rules_.setup.modifiedSince,
                                   rules_.modifiedSinceDays, rules_.todayJdn, rules_.secondsWest);
  }

  void Files(const std::string& folder, std::uint64_t number, const Folder& source,
             const TargetFolder& target, const platform::FolderListing& listing) {
    TargetNames names;
    if (ModifiedOnly() && target.listed) names.Assign(target.listing);
    std::string path;
    for (const platform::FileEntry& file : listing.files) {
      if (Stopped()) return;
      path.assign(folder).append(file.name);
      if (!Passes(path, file)) continue;
      bool replaces = false;
      if (ModifiedOnly()) {
        const TargetNames::Entry held = names.At(file.name);
        replaces = held.held == TargetNames::Held::File;
        if (replaces && !FileIsModified(file.size, file.modified, held.file->size,
                                        held.file->modified, Comparison(*source, *target.folder)))
          continue;
      }
      if (!copied_({number, source, target.folder, file, replaces})) stopped_ = true;
    }
  }

  // Asked once per pair of devices, as the walk asks it.
  TimeComparison Comparison(const platform::OpenFolder& source,
                            const platform::OpenFolder& target) {
    const auto devices = std::make_pair(source.Device(), target.Device());
    if (!exactTimes_ || exactTimes_->first != devices) {
      exactTimes_.emplace(devices, fs_.KeepsExactTimes(source) && fs_.KeepsExactTimes(target));
    }
    return exactTimes_->second ? TimeComparison::Exact : TimeComparison::Tolerant;
  }

  // Whether the walk goes into the subfolder, as FolderWalk::WillWalk decides.
  bool Enters(const std::string& path, const platform::FolderEntry& subfolder, bool isRoot,
              bool within) const {
    if (!within || included_.IsTargetRoot(path)) return false;
    if (isRoot && subfolder.name == platform::kVersionsFolderName) return false;
    if (subfolder.inode != 0 && targetRoot_.Is(subfolder.device, subfolder.inode)) return false;
    return !PathIsExcluded(path, skip_);
  }

  void Subfolders(const std::string& folder, const Folder& source, const TargetFolder& target,
                  const platform::FolderListing& listing, bool isRoot, bool parentWithin) {
    for (const platform::FolderEntry& subfolder : listing.folders) {
      if (Stopped()) return;
      const std::string path = folder + subfolder.name + common::kPathSeparator;
      const bool within = included_.SubfolderWithin(path, parentWithin);
      if (!Enters(path, subfolder, isRoot, within)) continue;
      ++number_;
      auto child = std::make_shared<platform::OpenFolder>();
      platform::FsError error;
      if (!fs_.OpenSubfolder(*source, subfolder.name, platform::Side::Source, *child, error))
        continue;
      if (subfolder.throughLink && targetRoot_.Holds(fs_, *child)) continue;
      // The modified rule needs the parallel target folder; a missing one holds nothing.
      const TargetFolder childTarget =
          target.folder ? ReadTarget(fs_, target.folder.get(), subfolder.name) : TargetFolder{};
      Visit(path, child, childTarget, false, within);
    }
  }

  platform::FileSystem& fs_;
  const ReadingRules& rules_;
  const std::atomic<bool>& stop_;
  const std::function<bool(const FileToCopy&)>& copied_;
  bool stopped_ = false;
  SkipFragments skip_;
  IncludedFolders included_;
  TargetIdentity targetRoot_;
  std::vector<std::pair<dev_t, ino_t>> path_;
  std::uint64_t number_ = 0;
  std::optional<std::pair<std::pair<dev_t, dev_t>, bool>> exactTimes_;
};

}  // namespace

ReadingRules ReadingRulesOf(const OperationContext& ctx) {
  return {ctx.setup,
          ctx.run.intOperation,
          ctx.run.strExcludedFilepaths,
          ctx.choices.modifiedSinceDays,
          dates::TodayJDN(ctx.clock),
          ctx.clock.TimeZoneSecondsWest()};
}

bool ReadRun(platform::FileSystem& fs, const ReadingRules& rules, const std::atomic<bool>& stop,
             const std::function<bool(const FileToCopy&)>& copied) {
  return RunReader(fs, rules, stop, copied).Read();
}

}  // namespace engine
