// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RunTotals.h"

#include <algorithm>
#include <utility>

#include "common/PathSeparator.h"
#include "engine/Dates.h"
#include "engine/FileIsModified.h"
#include "engine/TargetIdentity.h"
#include "engine/TargetLookAhead.h"
#include "engine/TargetNames.h"
#include "engine/WalkFilters.h"
#include "platform/ThreadPriority.h"

namespace engine {

namespace {

// One reading of the tree, folder by folder as the walk takes them.
class TotalsCounter {
 public:
  TotalsCounter(platform::FileSystem& fs, const TotalsRules& rules, const std::atomic<bool>& stop)
      : fs_(fs),
        rules_(rules),
        stop_(stop),
        skip_(FoldSkipFragments(rules.excludedFilepaths, rules.setup.sourceFolder)),
        included_(rules.setup),
        targetRoot_(fs, rules.setup.targetFolder) {}

  bool Count(RunTotals& totals) {
    platform::OpenFolder source;
    platform::FsError error;
    std::string root = rules_.setup.sourceFolder;
    if (!root.empty() && root.back() != common::kPathSeparator) root += common::kPathSeparator;
    if (fs_.OpenFolderPath(root, source, error)) {
      const TargetReading target = rules_.operation == Operation::BackupModifiedFiles
                                       ? ReadTargetFolder(fs_, nullptr, rules_.setup.targetFolder)
                                       : TargetReading{};
      Folder(root, source, target, true);
    }
    totals = totals_;
    return !stop_.load(std::memory_order_relaxed);
  }

 private:
  void Folder(const std::string& path, const platform::OpenFolder& source,
              const TargetReading& target, bool isRoot) {
    if (stop_.load(std::memory_order_relaxed)) return;
    if (targetRoot_.Is(source.Device(), source.Inode())) return;
    platform::FolderListing listing;
    platform::FsError error;
    if (!fs_.ListOpenFolder(source, platform::ListDetail::Full, listing, error)) return;
    const auto identity = std::make_pair(listing.device, listing.inode);
    if (std::find(path_.begin(), path_.end(), identity) != path_.end()) return;
    path_.push_back(identity);
    if (!(isRoot && rules_.setup.excludeFilesInSourceFolder == setup::CheckBox::Ticked))
      Files(path, listing, target);
    if (isRoot || rules_.setup.includeSubfolders == setup::CheckBox::Ticked)
      Subfolders(path, source, target, listing);
    path_.pop_back();
  }

  void Files(const std::string& folder, const platform::FolderListing& listing,
             const TargetReading& target) {
    const bool modifiedOnly = rules_.operation == Operation::BackupModifiedFiles;
    TargetNames names;
    if (modifiedOnly && target.listed) names.Assign(target.listing);
    std::string path;
    for (const platform::FileEntry& file : listing.files) {
      path.assign(folder).append(file.name);
      if (PathIsExcluded(path, skip_) ||
          !ExtensionMatches(path, rules_.setup.fileExtension, false) ||
          !ModifiedSinceChosenDate(file.modified, rules_.setup.modifiedSince,
                                   rules_.modifiedSinceDays, rules_.todayJdn, rules_.secondsWest)) {
        continue;
      }
      if (modifiedOnly) {
        const TargetNames::Entry held = names.At(file.name);
        if (held.held == TargetNames::Held::File) {
          const TimeComparison comparison =
              KeepsExactTimes(target.folder) ? TimeComparison::Exact : TimeComparison::Tolerant;
          if (!FileIsModified(file.size, file.modified, held.file->size, held.file->modified,
                              comparison)) {
            continue;
          }
        }
      }
      ++totals_.files;
      totals_.bytes += std::max<std::int64_t>(file.size, 0);
    }
  }

  // Asked once per device, which is one file system, not in every folder.
  bool KeepsExactTimes(const platform::OpenFolder& folder) {
    if (!exactTimes_ || exactTimes_->first != folder.Device())
      exactTimes_ = std::make_pair(folder.Device(), fs_.KeepsExactTimes(folder));
    return exactTimes_->second;
  }

  void Subfolders(const std::string& folder, const platform::OpenFolder& source,
                  const TargetReading& target, const platform::FolderListing& listing) {
    for (const platform::FolderEntry& subfolder : listing.folders) {
      if (stop_.load(std::memory_order_relaxed)) return;
      const std::string path = folder + subfolder.name + common::kPathSeparator;
      if (!included_.Includes(path) || PathIsExcluded(path, skip_)) continue;
      if (subfolder.inode != 0 && targetRoot_.Is(subfolder.device, subfolder.inode)) continue;
      platform::OpenFolder child;
      platform::FsError error;
      if (!fs_.OpenSubfolder(source, subfolder.name, platform::Side::Source, child, error))
        continue;
      if (subfolder.throughLink && targetRoot_.Holds(fs_, child)) continue;
      // The modified rule needs the parallel target folder; a missing one holds nothing.
      const TargetReading childTarget =
          target.opened ? ReadTargetFolder(fs_, &target.folder, subfolder.name) : TargetReading{};
      Folder(path, child, childTarget, false);
    }
  }

  platform::FileSystem& fs_;
  const TotalsRules& rules_;
  const std::atomic<bool>& stop_;
  SkipFragments skip_;
  IncludedFolders included_;
  TargetIdentity targetRoot_;
  std::vector<std::pair<dev_t, ino_t>> path_;
  std::optional<std::pair<dev_t, bool>> exactTimes_;  // the last target device asked
  RunTotals totals_;
};

}  // namespace

TotalsRules TotalsRulesOf(const OperationContext& ctx) {
  return {ctx.setup,
          ctx.run.intOperation,
          ctx.run.strExcludedFilepaths,
          ctx.choices.modifiedSinceDays,
          dates::TodayJDN(ctx.clock),
          ctx.clock.TimeZoneSecondsWest()};
}

bool CountRunTotals(platform::FileSystem& fs, const TotalsRules& rules,
                    const std::atomic<bool>& stop, RunTotals& totals) {
  return TotalsCounter(fs, rules, stop).Count(totals);
}

RunTotalsReading::RunTotalsReading(platform::FileSystem& fs, TotalsRules rules) {
  if (!fs.ReadsFoldersInParallel()) return;
  thread_ = std::thread([this, &fs, rules = std::move(rules)] {
    // The walk is what the user waits for; this reading only tells how long.
    platform::YieldToOtherThreads();
    if (CountRunTotals(fs, rules, stop_, totals_)) done_.store(true, std::memory_order_release);
  });
}

RunTotalsReading::~RunTotalsReading() {
  stop_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
}

std::optional<RunTotals> RunTotalsReading::Result() const {
  if (!done_.load(std::memory_order_acquire)) return std::nullopt;
  return totals_;
}

}  // namespace engine
