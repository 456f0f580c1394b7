// The target side of the walk: each source folder's parallel target folder,
// opened relative to its parent's when a file first needs it and created with
// its missing levels when a file is copied into it. In a copying run the
// unfinished copies an earlier run left there are removed on the way.
#include <algorithm>
#include <cerrno>

#include "common/text/Text.h"
#include "engine/FolderWalk.h"
#include "folders/FolderServices.h"
#include "platform/TemporaryNames.h"

namespace engine {

bool FolderWalk::OpenTarget(FolderState& folder) {
  if (folder.target == TargetFolder::Unknown) {
    platform::FsError error;
    bool opened = false;
    if (folder.parent == nullptr) {
      opened = ctx_.fs.OpenFolderPath(folder.targetFolder, folder.targetOpen, error);
    } else if (OpenTarget(*folder.parent)) {
      opened = ctx_.fs.OpenSubfolder(folder.parent->targetOpen, folder.name, platform::Side::Target,
                                     folder.targetOpen, error);
    }
    folder.target = opened                       ? TargetFolder::Existed
                    : error.systemError == ELOOP ? TargetFolder::Link
                                                 : TargetFolder::Missing;
    if (opened) ReadTargetNames(folder);
  }
  return folder.target == TargetFolder::Existed || folder.target == TargetFolder::Created;
}

FolderWalk::Creation FolderWalk::CreateTarget(FolderState& folder, std::string& culprit) {
  if (OpenTarget(folder)) return Creation::Done;
  culprit = folder.targetFolder;
  if (folder.target == TargetFolder::Link) return Creation::Link;
  platform::FsError error;
  bool existed = false;
  if (folder.parent == nullptr) {
    if (!folders::CreateFolderPath(ctx_.fs, folder.targetFolder) ||
        !ctx_.fs.OpenFolderPath(folder.targetFolder, folder.targetOpen, error)) {
      return Creation::Failed;
    }
  } else {
    const Creation up = CreateTarget(*folder.parent, culprit);
    if (up != Creation::Done) return up;
    culprit = folder.targetFolder;
    const platform::OpenFolder& parent = folder.parent->targetOpen;
    if (!ctx_.fs.CreateSubfolder(parent, folder.name, error)) {
      if (error.systemError != EEXIST) return Creation::Failed;
      existed = true;  // made meanwhile, or a file or a link in its place
    }
    if (!ctx_.fs.OpenSubfolder(parent, folder.name, platform::Side::Target, folder.targetOpen,
                               error)) {
      if (error.systemError != ELOOP) return Creation::Failed;
      folder.target = TargetFolder::Link;
      return Creation::Link;
    }
  }
  folder.target = TargetFolder::Created;
  if (existed) {
    ReadTargetNames(folder);
  } else {
    folder.targetNamesKnown = true;  // a new folder holds nothing
  }
  return Creation::Done;
}

void FolderWalk::ReadTargetNames(FolderState& folder) {
  platform::FolderListing listing;
  platform::FsError error;
  // A folder that cannot be listed is asked name by name.
  if (!ctx_.fs.ListOpenFolder(folder.targetOpen, platform::ListDetail::Entries, listing, error))
    return;
  folder.targetNamesKnown = true;
  for (const platform::FileEntry& file : listing.files) folder.targetNames.insert(file.name);
  for (const platform::FolderEntry& sub : listing.folders) folder.targetNames.insert(sub.name);
  for (const std::string& other : listing.others) folder.targetNames.insert(other);
  if (IsBackup(ctx_.run.intOperation)) RemoveLeftovers(folder, listing);
}

// A run killed while it copied leaves its temporary file; one that another run
// writes now changed after this run began and is left alone.
void FolderWalk::RemoveLeftovers(FolderState& folder, const platform::FolderListing& listing) {
  std::vector<std::string> candidates;
  for (const platform::FileEntry& file : listing.files)
    if (platform::IsPartialCopyName(file.name)) candidates.push_back(file.name);
  for (const std::string& other : listing.others)
    if (platform::IsPartialCopyName(other)) candidates.push_back(other);
  for (const std::string& name : candidates) {
    platform::FsError error;
    const platform::LeftoverRemoval removal =
        ctx_.fs.RemoveLeftover(folder.targetOpen, name, runStart_, error);
    if (removal == platform::LeftoverRemoval::Kept) continue;
    const std::string path = Visible(folder.targetFolder + name);
    LineBreakFix();
    if (removal == platform::LeftoverRemoval::Removed) {
      folder.targetNames.erase(name);
      ctx_.report.Output("      Removed an unfinished copy left by an earlier run: " + path, true);
    } else {
      ctx_.report.Output("      Cannot remove the unfinished copy left by an earlier run: " + path +
                             "  " + error.description,
                         true);
    }
  }
}

FolderWalk::TargetEntry FolderWalk::LookUpTarget(FolderState& folder, const std::string& name) {
  TargetEntry entry;
  if (!OpenTarget(folder)) return entry;
  platform::FsError error;
  const platform::OpenFolder& target = folder.targetOpen;
  if (folder.targetNamesKnown && folder.targetNames.count(name) == 0) {
    if (folder.targetNames.empty()) return entry;
    if (folder.foldedTargetNames.empty()) {
      for (const std::string& held : folder.targetNames)
        folder.foldedTargetNames.emplace(text::LowerCaseAccented(held), held);
    }
    const auto other = folder.foldedTargetNames.find(text::LowerCaseAccented(name));
    if (other == folder.foldedTargetNames.end()) return entry;
    // The name in another case: a file system that folds case finds it here too.
    if (!ctx_.fs.StatEntry(target, name, platform::Side::Target, entry.status, error)) return entry;
    const bool isSourceFile =
        folder.files != nullptr &&
        std::any_of(folder.files->begin(), folder.files->end(),
                    [&](const platform::FileEntry& file) { return file.name == other->second; });
    if (isSourceFile) {
      entry.kind = TargetKind::CaseTwin;
      entry.twin = other->second;
      return entry;
    }
  } else if (!ctx_.fs.StatEntry(target, name, platform::Side::Target, entry.status, error)) {
    return entry;
  }
  switch (entry.status.kind) {
    case platform::FileKind::File: entry.kind = TargetKind::File; break;
    case platform::FileKind::Link: entry.kind = TargetKind::Link; break;
    default: entry.kind = TargetKind::Other; break;
  }
  return entry;
}

// The source file before `name` in this folder whose name differs from it only
// in case: on a target that folds case, its copy holds both names.
std::string FolderWalk::EarlierCaseTwin(const FolderState& folder, const std::string& name) const {
  if (folder.files == nullptr) return "";
  const std::string folded = text::LowerCaseAccented(name);
  for (const platform::FileEntry& file : *folder.files) {
    if (file.name == name) break;
    if (text::LowerCaseAccented(file.name) == folded) return file.name;
  }
  return "";
}

}  // namespace engine
