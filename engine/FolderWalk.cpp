// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FolderWalk.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "engine/FolderFailures.h"
#include "engine/Texts.h"
#include "folders/FolderServices.h"
#include "platform/VersionsFolder.h"

namespace engine {

namespace {

using common::kCrLf;

// Copies made ahead of their turn, at most this many or this many bytes at a
// time, looked for among at most this many files: a stop waits for little,
// and few descriptors are held open.
constexpr std::size_t kAheadFiles = 64;
constexpr std::int64_t kAheadBytes = std::int64_t{32} << 20;
constexpr std::size_t kAheadLooks = 1024;

std::string WithSeparator(std::string path) {
  if (!path.empty() && path.back() != common::kPathSeparator) path += common::kPathSeparator;
  return path;
}

// Runs an action when the scope ends.
template <typename Action>
class AtExit {
 public:
  explicit AtExit(Action action) : action_(std::move(action)) {}
  ~AtExit() { action_(); }
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;

 private:
  Action action_;
};

// Keeps a folder on the walk path while its call runs.
class WalkPathEntry {
 public:
  WalkPathEntry(std::vector<std::pair<dev_t, ino_t>>& path, const platform::FolderListing& listing)
      : path_(path) {
    path_.emplace_back(listing.device, listing.inode);
  }
  ~WalkPathEntry() { path_.pop_back(); }
  WalkPathEntry(const WalkPathEntry&) = delete;
  WalkPathEntry& operator=(const WalkPathEntry&) = delete;

 private:
  std::vector<std::pair<dev_t, ino_t>>& path_;
};

}  // namespace

FolderWalk::FolderWalk(OperationContext& ctx, const platform::TemporaryJournal* journal,
                       const RunTotalsReading* totals, TargetFlushes* flushes,
                       const platform::VersionsFolder* versions)
    : ctx_(ctx),
      wording_(ctx),
      targetDrive_(WalksFiles(ctx.run.intOperation)
                       ? folders::DriveOfPath(ctx.fs, ctx.setup.targetFolder)
                       : std::string()),
      freeSpace_(ctx.fs, ctx.clock, ctx.setup.targetFolder),
      progress_(ctx, wording_, freeSpace_, targetDrive_, totals),
      skip_(FoldSkipFragments(ctx.run.strExcludedFilepaths, ctx.setup.sourceFolder)),
      included_(ctx.setup),
      targetRoot_(ctx.fs, ctx.setup.targetFolder),
      lookAhead_(ctx.fs, WalksFiles(ctx.run.intOperation)),
      sourceAhead_(lookAhead_),
      target_(ctx, platform::CurrentFileTime(), journal, flushes, lookAhead_),
      room_(ctx, versions),
      fileStep_(ctx, wording_, progress_, freeSpace_, target_, room_),
      copySteps_(ctx, progress_) {}

bool FolderWalk::Yield() {
  ctx_.events.ProcessEvents();
  return ctx_.run.blnStop;
}

bool FolderWalk::FilePasses(const std::string& path) const {
  return !PathIsExcluded(path, skip_) && ExtensionMatches(path, ctx_.setup.fileExtension, false);
}

bool FolderWalk::IsOnWalkPath(const platform::OpenFolder& folder) const {
  return std::find(walkPath_.begin(), walkPath_.end(),
                   std::make_pair(folder.Device(), folder.Inode())) != walkPath_.end();
}

void FolderWalk::ProcessFolder(const std::string& strFolder) {
  FolderState root;
  root.strFolder = WithSeparator(strFolder);
  root.withinIncluded = included_.Within(root.strFolder);
  const std::string& sourceRoot = ctx_.setup.sourceFolder;
  root.targetFolder = ctx_.setup.targetFolder +
                      root.strFolder.substr(std::min(sourceRoot.size(), root.strFolder.size()));
  ctx_.fs.WatchCopies(&copySteps_);
  const AtExit unwatch{[&] { ctx_.fs.WatchCopies(nullptr); }};
  const AtExit dropAhead{[&] { DropListedAhead(); }};
  WalkFolder(root);
  progress_.ShowNow();
}

bool FolderWalk::OpenSource(FolderState& folder, platform::FsError& error) {
  if (folder.parent == nullptr)
    return ctx_.fs.OpenFolderPath(folder.strFolder, folder.source, error);
  return ctx_.fs.OpenSubfolder(folder.parent->source, folder.name, platform::Side::Source,
                               folder.source, error);
}

bool FolderWalk::IsLeftOut(const FolderState& folder) {
  if (targetRoot_.Is(folder.source.Device(), folder.source.Inode())) return true;
  // Only a link (or the root) can lead from the source into the target's tree.
  return (folder.parent == nullptr || folder.throughLink) &&
         targetRoot_.Holds(ctx_.fs, folder.source);
}

void FolderWalk::WalkFolder(FolderState& folder) {
  // Numbered as the reading that writes replacements ahead numbers them.
  ctx_.fs.WalkReaches(foldersReached_++);
  RunState& run = ctx_.run;
  if (run.blnStop) return;
  if (run.intOperation == Operation::CheckForFile && run.blnFileExists) return;
  progress_.FolderStarting(folder.strFolder, folder.targetFolder);
  target_.LookAhead(folder);
  sourceAhead_.Claim(folder);
  // Taken however the call ends, an exception included: the reading threads
  // open the folder inside the parent's handle, which must outlive it.
  const AtExit drop{[&] {
    target_.DropLookAhead(folder);
    sourceAhead_.Drop(folder);
  }};
  // Copies made ahead for a folder below this one may be written in its target
  // folder: where the walk left it before their turn (it stopped), they go
  // before that folder closes, with no thread still writing in it.
  const AtExit dropBelow{[&] { DropListedAheadBelow(folder); }};
  ListAndWalk(folder);
}

void FolderWalk::ListAndWalk(FolderState& folder) {
  RunState& run = ctx_.run;
  const std::string& sourceRoot = ctx_.setup.sourceFolder;
  platform::FolderListing listing;
  platform::FsError error;
  const auto detail = run.intOperation == Operation::CheckForFile ? platform::ListDetail::NamesOnly
                                                                  : platform::ListDetail::Full;
  // Listed ahead for its copies, else read ahead where that reading is fresh,
  // else read here.
  ListedAhead ahead;
  const bool prepared = TakeListedAhead(folder, ahead);
  if (prepared) sourceAhead_.Drop(folder);
  std::optional<FolderReading> reading =
      prepared ? std::optional<FolderReading>(std::move(ahead.reading)) : sourceAhead_.Take(folder);
  if (reading) {
    folder.source = std::move(reading->folder);
    listing = std::move(reading->listing);
    error = reading->error;
    folder.preparedAhead = ahead.preparedUntil;
  }
  // What was prepared for a folder whose files are not walked goes at once.
  const AtExit discard{[&] {
    if (prepared) ctx_.fs.DiscardPreparedCopiesOf(folder.source);
  }};
  const bool opened = reading ? reading->opened : OpenSource(folder, error);
  // The target, or a source link into it, would copy the back-up into itself.
  if (opened && IsLeftOut(folder)) return;
  if (opened &&
      (reading ? reading->listed : ctx_.fs.ListOpenFolder(folder.source, detail, listing, error))) {
    // A folder reached again through a link is already being walked: a loop.
    if (IsOnWalkPath(folder.source)) return;
    folder.subfolders = &listing.folders;
    folder.lngNumFiles = static_cast<std::int32_t>(listing.files.size());
  } else if (error.number == platform::kErrorPermissionDenied) {
    // Refused: no files and no subfolders; list-folders shows it as "?" and
    // counts it as an error, so that the runner's exit status says the listing
    // is incomplete.
    folder.lngNumFiles = run.blnListFolders ? -1 : 0;
    if (WalksFiles(run.intOperation)) ReportRefusedFolder(ctx_, folder.strFolder, error);
    if (run.blnListFolders) ++run.stats.lngTotalNumCopyErrors;
  } else {
    HandleFolderFailure(ctx_, progress_, folder.strFolder, error);
    return;
  }
  WalkPathEntry onPath(walkPath_, listing);

  if (!(folder.strFolder == sourceRoot &&
        ctx_.setup.excludeFilesInSourceFolder == setup::CheckBox::Ticked)) {
    if (folder.lngNumFiles > 0 && !PreScan(folder, listing)) return;
    // The search pass of the validation leaves the previous report as it was.
    if (run.intOperation != Operation::CheckForFile) WriteFolderLine(folder);
    if (folder.lngNumFiles > 0 || run.blnListFolders) ++run.stats.lngTotalNumFolders;
    Yield();
    if (folder.lngNumFiles > 0) run.stats.lngTotalNumFiles += folder.lngNumFiles;
    if (WalksFiles(run.intOperation)) {
      if (folder.lngNumFiles > 0 && !MainPass(folder, listing)) return;
      ReportBrokenLinks(folder, listing);
      if (folder.lngNumFiles > 0) WriteFolderSummary(folder);
    }
  }
  PauseAfterFirstCopy(folder);
  // The files are done with: only the subfolders are kept while descending.
  listing.files.clear();
  listing.files.shrink_to_fit();
  folder.targetNames.Clear();
  if (!WalksSubfolders(folder)) return;
  if (Yield()) return;
  VisitSubfolders(folder, listing);
}

// False when the search pass of check-for-file has found its file.
bool FolderWalk::PreScan(const FolderState& folder, const platform::FolderListing& listing) {
  const Operation operation = ctx_.run.intOperation;
  // The other operations take nothing from this pass.
  if (operation != Operation::CheckForFile && operation != Operation::ListFolders) return true;
  ReportSink& report = ctx_.report;
  const bool note = !ctx_.run.blnReportBufferFull &&
                    folder.lngNumFiles >= intLargeFolderFileCount &&
                    !ctx_.run.blnSuppressDetailedReports;
  const long length = note ? report.ReportLength() : 0;
  if (note) {
    report.AppendToReport(ctx_.texts.GetText(msg::kCountingFiles) + " ");
    report.MoveCaretToEnd();
    report.Repaint();
  }
  bool found = false;
  for (const platform::FileEntry& file : listing.files) {
    sourcePath_.assign(folder.strFolder).append(file.name);
    if (!FilePasses(sourcePath_)) continue;
    if (operation == Operation::CheckForFile) {
      found = true;
      break;
    }
    if (file.size >= 0) ctx_.run.stats.dblTotalFilesize += static_cast<double>(file.size);
  }
  if (note) {
    report.CutReportTo(length);
    report.MoveCaretToEnd();
  }
  if (found) ctx_.run.blnFileExists = true;
  return !found;
}

void FolderWalk::WriteFolderLine(FolderState& folder) {
  const Operation operation = ctx_.run.intOperation;
  // With detailed reports suppressed the line is only held back: Continue at a
  // pause may switch them on within this folder, and its first file line must
  // then follow this folder's line, not one held back for an earlier folder.
  const bool immediate = !ctx_.run.blnSuppressDetailedReports &&
                         operation != Operation::CheckBackupState &&
                         operation != Operation::BackupModifiedFiles;
  wording_.DisplayNumFilesInFolder(true, folder.strFolder, folder.lngNumFiles,
                                   ctx_.run.blnListFolders || folder.lngNumFiles == 0,
                                   operation == Operation::ListFolders, immediate);
  folder.blnFolderLineWritten = immediate;
}

// False when the per-file step ended the whole folder call. Copies made ahead
// that the walk did not come to (it stopped) go with the pass.
bool FolderWalk::MainPass(FolderState& folder, const platform::FolderListing& listing) {
  progress_.MainPassStarting();
  folder.files = &listing.files;
  const AtExit discard{[&] { ctx_.fs.DiscardPreparedCopiesOf(folder.source); }};
  const bool whole = MainPassFiles(folder, listing.files);
  if (whole) folder.files = nullptr;
  return whole;
}

bool FolderWalk::MainPassFiles(FolderState& folder, const std::vector<platform::FileEntry>& files) {
  std::size_t preparedUntil = folder.preparedAhead;
  bool listedAhead = false;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const platform::FileEntry& file = files[i];
    sourcePath_.assign(folder.strFolder).append(file.name);
    if (!FilePasses(sourcePath_)) continue;
    if ((i >= preparedUntil || ctx_.fs.PreparedCopiesHeld() == 0) &&
        IsCopiedAhead(folder, sourcePath_, file)) {
      preparedUntil = PrepareCopies(folder, files, i);
    }
    const FileStepEnd end = fileStep_.ProcessFile(folder, sourcePath_, file);
    if (end == FileStepEnd::EndFolderCall) return false;
    if (end == FileStepEnd::LeaveMainPass) break;
    // Once the first file has settled what the target folder is, the copying
    // threads go on with the next folder's files behind this one's.
    if (!listedAhead) ListAhead(folder);
    listedAhead = true;
    if (Yield()) break;
  }
  return true;
}

bool FolderWalk::TargetIsOpen(const FolderState& folder) {
  return folder.target == TargetFolder::Existed || folder.target == TargetFolder::Created;
}

// The nearest target folder at or above this one that is there, where every
// folder between is missing: copies for below it can be written in it as
// unnamed files, on the file system the missing folders will be made on.
const platform::OpenFolder* FolderWalk::OpenTargetAbove(const FolderState* folder) {
  for (; folder != nullptr; folder = folder->parent) {
    if (TargetIsOpen(*folder)) return &folder->targetOpen;
    if (folder->target != TargetFolder::Missing) return nullptr;
  }
  return nullptr;
}

// Where copies for a subfolder of `parent` can be written before its turn: a
// target folder known to hold no folders, or the one above a missing one.
const platform::OpenFolder* FolderWalk::NewFoldersGoInto(const FolderState& parent) {
  if (TargetIsOpen(parent))
    return parent.targetNamesKnown && !parent.targetMayHoldFolders ? &parent.targetOpen : nullptr;
  return parent.target == TargetFolder::Missing ? OpenTargetAbove(parent.parent) : nullptr;
}

// A file small enough to be copied in one step, so that no copy ahead holds a
// pause or a cancel back, which the per-file step will copy.
bool FolderWalk::IsCopiedAhead(FolderState& folder, const std::string& path,
                               const platform::FileEntry& file) {
  return file.size <= platform::kCopyStepBytes &&
         fileStep_.CopyModeAhead(folder, path, file).has_value();
}

// The files from `from` on that the per-file step will copy, up to a bounded
// batch, are copied ahead by the copying threads, a replacement flushed too:
// each then only needs its name when its turn comes, and no rename puts a copy
// that is not yet on the disk over its previous one. A new target folder is
// made at its first file's turn: until then its copies are written in the
// folder above it. Returns the index after the last file looked at.
std::size_t FolderWalk::PrepareCopies(FolderState& folder,
                                      const std::vector<platform::FileEntry>& files,
                                      std::size_t from) {
  const bool open = TargetIsOpen(folder);
  const platform::OpenFolder* into = open ? &folder.targetOpen
                                     : folder.target == TargetFolder::Missing
                                         ? OpenTargetAbove(folder.parent)
                                         : nullptr;
  if (into == nullptr) return from + 1;
  std::vector<platform::AheadEntry> entries;
  const std::size_t end = CollectAhead(folder.strFolder, files, from, &folder, entries);
  if (!entries.empty()) target_.Writing();
  ctx_.fs.PrepareCopies(folder.source, *into,
                        open ? platform::AheadInto::TheirFolder : platform::AheadInto::Elsewhere,
                        entries);
  return end;
}

// The files from `from` on that will be copied, as far as the folder's
// target tells (none: a folder whose target is not there), up to what may be
// held ahead in all. Returns the index after the last file looked at.
std::size_t FolderWalk::CollectAhead(const std::string& strFolder,
                                     const std::vector<platform::FileEntry>& files,
                                     std::size_t from, FolderState* folder,
                                     std::vector<platform::AheadEntry>& entries) {
  const std::size_t held = ctx_.fs.PreparedCopiesHeld();
  std::int64_t bytes = 0;
  const std::size_t end = std::min(files.size(), from + kAheadLooks);
  std::size_t i = from;
  for (; i < end && held + entries.size() < kAheadFiles && bytes < kAheadBytes; ++i) {
    const platform::FileEntry& file = files[i];
    aheadPath_.assign(strFolder).append(file.name);
    if (!FilePasses(aheadPath_) || file.size > platform::kCopyStepBytes) continue;
    const std::optional<platform::CopyMode> mode =
        folder != nullptr ? fileStep_.CopyModeAhead(*folder, aheadPath_, file)
        : fileStep_.CopiedIntoNewFolder(aheadPath_, file)
            ? std::optional<platform::CopyMode>(platform::CopyMode::NewFile)
            : std::nullopt;
    if (!mode) continue;
    entries.push_back({file.name, *mode});
    bytes += std::max<std::int64_t>(file.size, 0);
  }
  return i;
}

// Lists the folder the walk comes to next, where its target folder is not
// there yet, and has its files copied ahead as unnamed files: the copying
// threads work on them while the walk gives this folder's copies their
// names. The listing and what its opening or its listing met are its own in
// its turn, so that nothing is read twice.
void FolderWalk::ListAhead(FolderState& folder) {
  if (!IsBackup(ctx_.run.intOperation) || listedAhead_ ||
      ctx_.fs.PreparedCopiesHeld() >= kAheadFiles)
    return;
  FolderState* parent = nullptr;
  const platform::FolderEntry* next = NextFolder(folder, parent);
  if (next == nullptr || next->throughLink) return;
  const platform::OpenFolder* into = NewFoldersGoInto(*parent);
  if (into == nullptr) return;
  ListedAhead ahead;
  ahead.strFolder = parent->strFolder + next->name + common::kPathSeparator;
  // Read ahead already, in most folders that hold no subfolders.
  std::optional<FolderReading> read = sourceAhead_.TakeSubfolder(*parent, next->name);
  FolderReading& reading = ahead.reading;
  reading = read ? std::move(*read) : ReadSourceFolder(ctx_.fs, &parent->source, next->name);
  // The target folder, met inside the source, is left out in its turn, unlisted.
  if (reading.opened && targetRoot_.Is(reading.folder.Device(), reading.folder.Inode())) {
    reading.listed = false;
    reading.listing = {};
  }
  if (reading.listed) {
    std::vector<platform::AheadEntry> entries;
    ahead.preparedUntil = CollectAhead(ahead.strFolder, reading.listing.files, 0, nullptr, entries);
    if (!entries.empty()) {
      target_.Writing();
      ctx_.fs.PrepareCopies(reading.folder, *into, platform::AheadInto::Elsewhere, entries);
    }
  }
  listedAhead_ = std::move(ahead);
}

// The folder the walk comes to after this one's files, as far as the
// listings on the walk path tell: its first subfolder that is walked, else
// the next one after it or after a folder above it; `parent` is the folder it lies in.
const platform::FolderEntry* FolderWalk::NextFolder(FolderState& folder, FolderState*& parent) {
  parent = &folder;
  std::size_t from = 0;
  if (!WalksSubfolders(folder)) {
    if (folder.parent == nullptr) return nullptr;
    parent = folder.parent;
    from = parent->visiting + 1;
  }
  for (;;) {
    if (parent->subfolders != nullptr) {
      for (std::size_t i = from; i < parent->subfolders->size(); ++i)
        if (WillWalk(*parent, (*parent->subfolders)[i])) return &(*parent->subfolders)[i];
    }
    if (parent->parent == nullptr) return nullptr;
    from = parent->parent->visiting + 1;
    parent = parent->parent;
  }
}

bool FolderWalk::TakeListedAhead(FolderState& folder, ListedAhead& taken) {
  if (!listedAhead_) return false;
  if (listedAhead_->strFolder != folder.strFolder) {
    DropListedAhead();  // the walk went elsewhere
    return false;
  }
  taken = std::move(*listedAhead_);
  listedAhead_.reset();
  return true;
}

void FolderWalk::DropListedAhead() {
  if (listedAhead_ && listedAhead_->reading.opened)
    ctx_.fs.DiscardPreparedCopiesOf(listedAhead_->reading.folder);
  listedAhead_.reset();
}

void FolderWalk::DropListedAheadBelow(const FolderState& folder) {
  if (listedAhead_ && listedAhead_->strFolder.starts_with(folder.strFolder)) DropListedAhead();
}

void FolderWalk::WriteFolderSummary(const FolderState& folder) {
  if (!ctx_.run.blnReportBufferFull && !ctx_.run.blnSuppressDetailedReports) {
    if (IsBackup(ctx_.run.intOperation)) {
      wording_.DisplayFilesCopied(folder.lngNumFiles, folder.lngNumNewFiles,
                                  folder.lngNumModifiedFiles, folder.lngNumFilesCopied);
    } else {
      wording_.DisplayNewAndModifiedFiles(folder.lngNumFiles, folder.lngNumNewFiles,
                                          folder.lngNumModifiedFiles);
    }
  }
  if (folder.dblFreeSpace == 0) ctx_.report.Output("", true);
}

// A link that leads nowhere is neither a file nor a folder, so nothing is
// copied; a line of its own keeps it from vanishing without a word.
void FolderWalk::ReportBrokenLinks(FolderState& folder, const platform::FolderListing& listing) {
  if (ctx_.run.blnSuppressDetailedReports || ctx_.run.blnReportBufferFull) return;
  for (const std::string& name : listing.brokenLinks) {
    sourcePath_.assign(folder.strFolder).append(name);
    if (!FilePasses(sourcePath_)) continue;
    wording_.StartFileLine(folder.blnFolderLineWritten);
    ctx_.report.Output("      " + Visible(sourcePath_) + " " + kLinkPointsNowhere, true);
  }
}

void FolderWalk::PauseAfterFirstCopy(const FolderState& folder) {
  RunState& run = ctx_.run;
  const setup::Setup& setup = ctx_.setup;
  if (!IsBackup(run.intOperation) || setup.pauseAfterFirstCopy != setup::CheckBox::Ticked ||
      folder.lngNumFilesCopied == 0 || run.blnPausedAfterFirstCopy ||
      !(setup.includeSubfolders == setup::CheckBox::Ticked || setup.includedFolders.size() > 1)) {
    return;
  }
  if (!run.blnScheduledTask) {
    progress_.ShowNow();
    ctx_.prompts.Inform(kSourceDiskOrFolder + setup.sourceFolder + kCrLf + kTargetDiskOrFolder +
                            setup.targetFolder + kCrLf + kCrLf +
                            ctx_.texts.GetText(msg::kFirstFilesCopied) + kCrLf +
                            ctx_.texts.GetText(msg::kPressContinueOrCancel),
                        run.strWindowCaption, platform::Icon::None);
    ctx_.report.WaitWhilePaused();
  }
  run.blnPausedAfterFirstCopy = true;
}

// The target keeps the previous copies in a folder of this name at its top: a
// source folder of that name there would be copied into them.
bool FolderWalk::IsVersionsFolder(const FolderState& folder, const std::string& name) const {
  return folder.parent == nullptr && name == platform::kVersionsFolderName;
}

bool FolderWalk::WalksSubfolders(const FolderState& folder) const {
  return folder.strFolder == ctx_.setup.sourceFolder ||
         ctx_.setup.includeSubfolders == setup::CheckBox::Ticked;
}

// Whether VisitSubfolders goes into the subfolder.
bool FolderWalk::WillWalk(const FolderState& parent, const platform::FolderEntry& subfolder) const {
  const std::string path = parent.strFolder + subfolder.name + common::kPathSeparator;
  return included_.SubfolderWithin(path, parent.withinIncluded) && !included_.IsTargetRoot(path) &&
         Enters(parent, subfolder, path);
}

// Whether the walk goes into a subfolder that lies within the included
// folders: not the target, the target's versions folder, or one the skip list
// leaves out.
bool FolderWalk::Enters(const FolderState& folder, const platform::FolderEntry& subfolder,
                        const std::string& path) const {
  if (IsVersionsFolder(folder, subfolder.name)) return false;
  const bool isTarget = subfolder.inode != 0 && targetRoot_.Is(subfolder.device, subfolder.inode);
  return !isTarget && !PathIsExcluded(path, skip_);
}

// The names of the subfolders from `from` on that the walk will go into.
std::vector<std::string> FolderWalk::SubfoldersEntered(const FolderState& folder,
                                                       const platform::FolderListing& listing,
                                                       std::size_t from) const {
  std::vector<std::string> names;
  for (std::size_t i = from; i < listing.folders.size(); ++i)
    if (WillWalk(folder, listing.folders[i])) names.push_back(listing.folders[i].name);
  return names;
}

void FolderWalk::VisitSubfolders(FolderState& folder, const platform::FolderListing& listing) {
  // The subfolders' targets are read beside the walk from the first one it
  // goes into on, and what their calls did not take goes before the folder.
  bool askedAhead = false;
  const AtExit forget{[&] {
    target_.DropSubfoldersAhead(folder);
    sourceAhead_.ForgetSubfolders(folder);
  }};
  for (std::size_t i = 0; i < listing.folders.size(); ++i) {
    const platform::FolderEntry& subfolder = listing.folders[i];
    const std::string path = folder.strFolder + subfolder.name + common::kPathSeparator;
    const bool within = included_.SubfolderWithin(path, folder.withinIncluded);
    if (!within || included_.IsTargetRoot(path)) continue;
    if (IsVersionsFolder(folder, subfolder.name)) {
      EndOpenLine(ctx_);
      ctx_.report.Output("      " + Visible(path) + "  " + kVersionsNameLeftOut, true);
      continue;
    }
    if (Enters(folder, subfolder, path)) {
      if (!askedAhead) {
        std::vector<std::string> names = SubfoldersEntered(folder, listing, i);
        target_.LookAheadSubfolders(folder, names);
        sourceAhead_.AskSubfolders(folder, std::move(names));
      }
      askedAhead = true;
      folder.visiting = i;
      FolderState child;
      child.parent = &folder;
      child.name = subfolder.name;
      child.strFolder = path;
      child.targetFolder = folder.targetFolder + subfolder.name + common::kPathSeparator;
      child.throughLink = subfolder.throughLink;
      child.withinIncluded = within;
      WalkFolder(child);
    }
    if (Yield()) return;
  }
}

}  // namespace engine
