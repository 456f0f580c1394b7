// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetSide.h"

#include <algorithm>
#include <cerrno>

#include "common/text/Text.h"
#include "engine/ReportWording.h"
#include "engine/Texts.h"
#include "folders/FolderServices.h"

namespace engine {

namespace {

platform::FileStatus StatusOfListed(const platform::FileEntry& file) {
  platform::FileStatus status;
  status.kind = platform::FileKind::File;
  status.size = file.size;
  status.modified = file.modified;
  status.mode = file.mode;
  return status;
}

}  // namespace

TargetSide::TargetSide(OperationContext& ctx, timespec runStart,
                       const platform::TemporaryJournal* journal, TargetFlushes* flushes,
                       FolderLookAhead& lookAhead)
    : ctx_(ctx), runStart_(runStart), journal_(journal), flushes_(flushes), lookAhead_(lookAhead) {}

bool TargetSide::Open(FolderState& folder) {
  if (folder.target == TargetFolder::Unknown) {
    if (folder.targetAhead) {
      const FolderLookAhead::Ticket ticket = *folder.targetAhead;
      folder.targetAhead.reset();
      UseReading(folder, lookAhead_.Take(ticket));
    } else if (folder.parent == nullptr) {
      UseReading(folder, ReadTargetFolder(ctx_.fs, nullptr, folder.targetFolder));
    } else if (Open(*folder.parent)) {
      UseReading(folder, ReadTargetFolder(ctx_.fs, &folder.parent->targetOpen, folder.name));
    } else {
      folder.target = TargetFolder::Missing;
    }
  }
  return folder.target == TargetFolder::Existed || folder.target == TargetFolder::Created;
}

// The threads ahead of the walk read the root's target while the walk reads
// its source, and the targets of a folder's subfolders while the walk is busy
// with the first of them.
void TargetSide::LookAhead(FolderState& folder) {
  if (!lookAhead_.Running()) return;
  if (folder.parent == nullptr) {
    folder.targetAhead = lookAhead_.Ask(nullptr, platform::Side::Target, {folder.targetFolder});
    return;
  }
  folder.targetAhead = lookAhead_.Claim(folder.parent->targetSubfoldersAhead, folder.name);
}

// A folder read ahead that its call did not need is closed with it.
void TargetSide::DropLookAhead(FolderState& folder) {
  if (!folder.targetAhead) return;
  lookAhead_.Drop(*folder.targetAhead);
  folder.targetAhead.reset();
}

// Where the parent's target holds no folders, nothing is looked for.
void TargetSide::LookAheadSubfolders(FolderState& folder, std::vector<std::string> names) {
  if (!lookAhead_.Running() || names.empty()) return;
  if (!Open(folder) || !folder.targetMayHoldFolders) return;
  lookAhead_.AskSubfolders(folder.targetSubfoldersAhead, &folder.targetOpen, platform::Side::Target,
                           std::move(names));
}

void TargetSide::DropSubfoldersAhead(FolderState& folder) {
  lookAhead_.ForgetSubfolders(folder.targetSubfoldersAhead);
}

void TargetSide::UseReading(FolderState& folder, FolderReading reading) {
  if (!reading.opened) {
    folder.target = reading.error.systemError == ELOOP ? TargetFolder::Link : TargetFolder::Missing;
    return;
  }
  folder.targetOpen = std::move(reading.folder);
  folder.target = TargetFolder::Existed;
  // A folder that cannot be listed is asked name by name.
  if (reading.listed) UseListing(folder, std::move(reading.listing));
}

TargetSide::Creation TargetSide::Create(FolderState& folder, std::string& culprit) {
  if (Open(folder)) return Creation::Done;
  culprit = folder.targetFolder;
  if (folder.target == TargetFolder::Link) return Creation::Link;
  platform::FsError error;
  bool existed = false;
  Writing();
  if (folder.parent == nullptr) {
    if (!folders::CreateFolderPath(ctx_.fs, folder.targetFolder) ||
        !ctx_.fs.OpenFolderPath(folder.targetFolder, folder.targetOpen, error)) {
      return Creation::Failed;
    }
  } else {
    const Creation up = Create(*folder.parent, culprit);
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
    ReadNames(folder);
  } else {
    folder.targetNamesKnown = true;  // a new folder holds nothing
    folder.targetMayHoldFolders = false;
  }
  return Creation::Done;
}

void TargetSide::ReadNames(FolderState& folder) {
  platform::FolderListing listing;
  platform::FsError error;
  if (ctx_.fs.ListOpenFolder(folder.targetOpen, platform::ListDetail::TargetFiles, listing, error))
    UseListing(folder, std::move(listing));
}

void TargetSide::UseListing(FolderState& folder, platform::FolderListing listing) {
  if (IsBackup(ctx_.run.intOperation)) RemoveLeftovers(folder, listing);
  folder.targetMayHoldFolders = !listing.folders.empty() || !listing.others.empty();
  folder.targetNames.Assign(std::move(listing));
  folder.targetNamesKnown = true;
}

// A run killed while it copied leaves its temporary file; one that another run
// writes now changed after this run began and is left alone. Removed ones leave
// the listing; they are reported in the order of their names.
void TargetSide::RemoveLeftovers(FolderState& folder, platform::FolderListing& listing) {
  std::vector<std::string> leftovers;
  if (journal_ == nullptr) return;
  const auto recorded = [&](const std::string& name) {
    return journal_->RecordedEarlier(folder.targetOpen, name);
  };
  for (const platform::FileEntry& file : listing.files) {
    if (recorded(file.name)) leftovers.push_back(file.name);
  }
  for (const std::string& other : listing.others) {
    if (recorded(other)) leftovers.push_back(other);
  }
  if (leftovers.empty()) return;
  std::sort(leftovers.begin(), leftovers.end());
  std::erase_if(leftovers, [&](const std::string& name) { return !RemoveLeftover(folder, name); });
  const auto gone = [&](const std::string& name) {
    return std::binary_search(leftovers.begin(), leftovers.end(), name);
  };
  std::erase_if(listing.files, [&](const platform::FileEntry& file) { return gone(file.name); });
  std::erase_if(listing.others, gone);
}

bool TargetSide::RemoveLeftover(FolderState& folder, const std::string& name) {
  platform::FsError error;
  Writing();
  // A stopped run may have left a previous copy under its temporary name,
  // swapped out for the new copy: kept, it goes where the run would have put it.
  const std::string previousOf =
      ctx_.run.stats.keepsVersions ? journal_->PreviousCopyIn(folder.targetOpen, name) : "";
  const platform::LeftoverRemoval removal =
      ctx_.fs.RemoveLeftover(folder.targetOpen, name, previousOf, runStart_, error);
  if (removal == platform::LeftoverRemoval::Kept) return false;
  const std::string path = Visible(folder.targetFolder + name);
  EndOpenLine(ctx_);
  if (removal == platform::LeftoverRemoval::Removed) {
    ctx_.report.Output(
        "      " + (previousOf.empty() ? kRemovedLeftover + path
                                       : kKeptLeftover + Visible(folder.targetFolder + previousOf)),
        true);
    return true;
  }
  ctx_.report.Output("      " + kLeftoverNotRemoved + path + "  " + error.description, true);
  return false;
}

TargetEntry TargetSide::LookUp(FolderState& folder, const std::string& name) {
  if (!Open(folder)) return {};
  if (!folder.targetNamesKnown) return Stat(folder, name);
  const TargetNames::Entry held = folder.targetNames.At(name);
  switch (held.held) {
    case TargetNames::Held::File: return {TargetKind::File, StatusOfListed(*held.file), ""};
    case TargetNames::Held::Folder: return {TargetKind::Other, {}, ""};
    case TargetNames::Held::Other: return Stat(folder, name);
    case TargetNames::Held::Nothing: break;
  }
  return LookUpOtherCase(folder, name);
}

// A name the folder does not hold in its own case but in another: a file
// system that folds case finds it by this name too.
TargetEntry TargetSide::LookUpOtherCase(FolderState& folder, const std::string& name) {
  if (folder.targetNames.Empty()) return {};
  const std::string_view other = folder.targetNames.OtherCase(name);
  if (other.empty()) return {};
  TargetEntry entry = Stat(folder, name);
  const bool isSourceFile =
      entry.kind != TargetKind::None && folder.files != nullptr &&
      std::any_of(folder.files->begin(), folder.files->end(),
                  [&](const platform::FileEntry& file) { return file.name == other; });
  if (isSourceFile) {
    entry.kind = TargetKind::CaseTwin;
    entry.twin = other;
  }
  return entry;
}

TargetEntry TargetSide::Stat(const FolderState& folder, const std::string& name) {
  TargetEntry entry;
  platform::FsError error;
  if (!ctx_.fs.StatEntry(folder.targetOpen, name, platform::Side::Target, entry.status, error))
    return entry;
  switch (entry.status.kind) {
    case platform::FileKind::File: entry.kind = TargetKind::File; break;
    case platform::FileKind::Link: entry.kind = TargetKind::Link; break;
    default: entry.kind = TargetKind::Other; break;
  }
  return entry;
}

// The source file before `name` in this folder whose name differs from it only
// in case: on a target that folds case, its copy holds both names.
std::string TargetSide::EarlierCaseTwin(const FolderState& folder, const std::string& name) const {
  if (folder.files == nullptr) return "";
  const std::string folded = text::LowerCaseAccented(name);
  for (const platform::FileEntry& file : *folder.files) {
    if (file.name == name) break;
    if (text::LowerCaseAccented(file.name) == folded) return file.name;
  }
  return "";
}

}  // namespace engine
