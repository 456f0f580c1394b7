// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetDisk.h"

#include <vector>

#include "common/LineBreak.h"
#include "engine/Texts.h"
#include "platform/MountPointRecord.h"
#include "platform/Paths.h"

namespace engine {

namespace {

using common::kCrLf;

// The unmounted fstab entry whose mount point lies deepest between the mount
// that holds the target now and the target itself; nullptr when none does.
// It points into `fstab`, which must outlive it: a list made for the call
// alone is refused (below).
// Only the entries on the target's own path are resolved, so that no other
// mount point (a network share whose server is away) is ever touched.
const platform::Mount* AbsentFstabMount(const std::vector<platform::Mount>& fstab,
                                        const std::vector<platform::Mount>& mounts,
                                        const platform::Mount& holder, const std::string& target,
                                        const std::string& resolved, std::string& mountPoint) {
  const platform::Mount* absent = nullptr;
  for (const platform::Mount& entry : fstab) {
    if (!platform::PathIsAtOrBelow(target, entry.mountPoint) &&
        !platform::PathIsAtOrBelow(resolved, entry.mountPoint)) {
      continue;
    }
    std::string point = platform::ResolvedPath(entry.mountPoint);
    if (point.empty()) point = entry.mountPoint;
    if (point == holder.mountPoint || !platform::PathIsAtOrBelow(point, holder.mountPoint) ||
        !platform::PathIsAtOrBelow(resolved, point)) {
      continue;
    }
    bool mounted = false;
    for (const platform::Mount& mount : mounts) mounted = mounted || mount.mountPoint == point;
    if (mounted || (absent != nullptr && point.size() <= mountPoint.size())) continue;
    absent = &entry;
    mountPoint = point;
  }
  return absent;
}

const platform::Mount* AbsentFstabMount(std::vector<platform::Mount>&& fstab,
                                        const std::vector<platform::Mount>& mounts,
                                        const platform::Mount& holder, const std::string& target,
                                        const std::string& resolved,
                                        std::string& mountPoint) = delete;

// The target's path as given, without its trailing separators.
std::string Unslashed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The mount that holds the target (its nearest existing part) now.
bool CurrentMount(const std::string& target, const platform::MountSources& sources,
                  std::vector<platform::Mount>& mounts, std::string& resolved,
                  platform::Mount& holder) {
  resolved = platform::ResolvedPath(target);
  if (resolved.empty() || !platform::ReadMountInfo(sources.mountInfo, mounts)) return false;
  const platform::Mount* found = platform::MountHolding(mounts, resolved);
  if (found == nullptr) return false;
  holder = *found;
  return true;
}

}  // namespace

std::string MountPointRecordFolder() {
  const std::string state = platform::StateFolder();
  return state.empty() ? "" : state + "/quillmere/mount-points";
}

std::optional<TargetDiskChange> JudgeTargetDisk(const std::string& target,
                                                const platform::MountSources& sources,
                                                const std::string& recordFolder) {
  std::vector<platform::Mount> mounts;
  std::string resolved;
  platform::Mount holder;
  if (!CurrentMount(target, sources, mounts, resolved, holder)) return std::nullopt;
  platform::Mount recorded;
  if (platform::ReadMountPointRecord(recordFolder, target, recorded) &&
      recorded.mountPoint != holder.mountPoint) {
    return TargetDiskChange{recorded.mountPoint, recorded.source, false, holder.mountPoint};
  }
  std::string point;
  // Held here: the mount found points into it.
  const std::vector<platform::Mount> fstab = platform::ReadFstab(sources.fstab);
  const platform::Mount* absent =
      AbsentFstabMount(fstab, mounts, holder, Unslashed(target), resolved, point);
  if (absent == nullptr) return std::nullopt;
  return TargetDiskChange{point, absent->source, true, holder.mountPoint};
}

std::string TargetDiskQuestion(const std::string& target, const TargetDiskChange& change,
                               bool missing) {
  const std::string meant = change.fromFstab
                                ? FstabMountsThere(change.expected, change.expectedSource)
                                : LastBackupWentTo(change.expected, change.expectedSource);
  return TargetFolderIsOn(target, change.current, missing) + kCrLf + meant + kCrLf +
         kBackupWouldMissTheDisk + kCrLf + kCrLf + BackUpThereAnyway(change.current);
}

bool TargetDiskAgreed(OperationContext& ctx, OperationHost& host, bool missing) {
  const bool backup = IsBackup(ctx.run.intOperation);
  if (!backup && !missing) return true;
  const std::string& target = ctx.setup.targetFolder;
  const std::optional<TargetDiskChange> change =
      JudgeTargetDisk(target, ctx.mounts, MountPointRecordFolder());
  if (!change) return true;
  if (!host.AgreeToTargetDisk(TargetDiskQuestion(target, *change, missing),
                              ctx.run.strWindowCaption)) {
    return false;
  }
  if (backup) RecordTargetDisk(ctx);
  return true;
}

void NoteTargetDiskForCheck(OperationContext& ctx) {
  if (ctx.run.intOperation != Operation::CheckBackupState) return;
  const std::optional<TargetDiskChange> change =
      JudgeTargetDisk(ctx.setup.targetFolder, ctx.mounts, MountPointRecordFolder());
  if (change) ctx.report.Output(CheckComparesWithDiskAt(change->current, change->expected), true);
}

void RecordTargetDisk(OperationContext& ctx) {
  std::vector<platform::Mount> mounts;
  std::string resolved;
  platform::Mount holder;
  platform::FsError error;
  // A record that cannot be written leaves the next run as unguarded as this
  // one's first: nothing else depends on it.
  if (CurrentMount(ctx.setup.targetFolder, ctx.mounts, mounts, resolved, holder))
    platform::WriteMountPointRecord(MountPointRecordFolder(), ctx.setup.targetFolder, holder,
                                    error);
}

}  // namespace engine
