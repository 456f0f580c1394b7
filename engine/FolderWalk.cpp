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
      target_(ctx, platform::CurrentFileTime(), journal, flushes),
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
  RunState& run = ctx_.run;
  if (run.blnStop) return;
  if (run.intOperation == Operation::CheckForFile && run.blnFileExists) return;
  progress_.FolderStarting(folder.strFolder, folder.targetFolder);
  target_.LookAhead(folder);
  // Taken however the call ends, an exception included: the reading thread
  // opens the folder inside the parent's handle, which must outlive it.
  const AtExit drop{[&] { target_.DropLookAhead(folder); }};
  ListAndWalk(folder);
}

void FolderWalk::ListAndWalk(FolderState& folder) {
  RunState& run = ctx_.run;
  const std::string& sourceRoot = ctx_.setup.sourceFolder;
  platform::FolderListing listing;
  platform::FsError error;
  const auto detail = run.intOperation == Operation::CheckForFile ? platform::ListDetail::NamesOnly
                                                                  : platform::ListDetail::Full;
  const bool opened = OpenSource(folder, error);
  // The target, or a source link into it, would copy the back-up into itself.
  if (opened && IsLeftOut(folder)) return;
  if (opened && ctx_.fs.ListOpenFolder(folder.source, detail, listing, error)) {
    // A folder reached again through a link is already being walked: a loop.
    if (IsOnWalkPath(folder.source)) return;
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
  if (folder.strFolder != sourceRoot && ctx_.setup.includeSubfolders != setup::CheckBox::Ticked)
    return;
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
  const AtExit discard{[&] { ctx_.fs.DiscardPreparedCopies(); }};
  const bool whole = MainPassFiles(folder, listing.files);
  if (whole) folder.files = nullptr;
  return whole;
}

bool FolderWalk::MainPassFiles(FolderState& folder, const std::vector<platform::FileEntry>& files) {
  std::size_t preparedUntil = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const platform::FileEntry& file = files[i];
    sourcePath_.assign(folder.strFolder).append(file.name);
    if (!FilePasses(sourcePath_)) continue;
    // Copies ahead go only into a target folder that is there: a new one is
    // made at its first file's turn, and the copies after it follow.
    if ((i >= preparedUntil || ctx_.fs.PreparedCopiesHeld() == 0) && TargetIsOpen(folder) &&
        IsCopiedAhead(folder, sourcePath_, file)) {
      preparedUntil = PrepareCopies(folder, files, i);
    }
    const FileStepEnd end = fileStep_.ProcessFile(folder, sourcePath_, file);
    if (end == FileStepEnd::EndFolderCall) return false;
    if (end == FileStepEnd::LeaveMainPass) break;
    if (Yield()) break;
  }
  return true;
}

bool FolderWalk::TargetIsOpen(const FolderState& folder) {
  return folder.target == TargetFolder::Existed || folder.target == TargetFolder::Created;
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
// that is not yet on the disk over its previous one. Returns the index after
// the last file looked at.
std::size_t FolderWalk::PrepareCopies(FolderState& folder,
                                      const std::vector<platform::FileEntry>& files,
                                      std::size_t from) {
  std::vector<platform::AheadEntry> entries;
  std::int64_t bytes = 0;
  const std::size_t end = std::min(files.size(), from + kAheadLooks);
  std::size_t i = from;
  for (; i < end && entries.size() < kAheadFiles && bytes < kAheadBytes; ++i) {
    const platform::FileEntry& file = files[i];
    aheadPath_.assign(folder.strFolder).append(file.name);
    if (!FilePasses(aheadPath_) || file.size > platform::kCopyStepBytes) continue;
    const std::optional<platform::CopyMode> mode =
        fileStep_.CopyModeAhead(folder, aheadPath_, file);
    if (!mode) continue;
    entries.push_back({file.name, *mode});
    bytes += std::max<std::int64_t>(file.size, 0);
  }
  if (!entries.empty()) target_.Writing();
  ctx_.fs.PrepareCopies(folder.source, folder.targetOpen, entries);
  return i;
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
  for (std::size_t i = from; i < listing.folders.size(); ++i) {
    const platform::FolderEntry& subfolder = listing.folders[i];
    const std::string path = folder.strFolder + subfolder.name + common::kPathSeparator;
    if (included_.SubfolderWithin(path, folder.withinIncluded) && !included_.IsTargetRoot(path) &&
        Enters(folder, subfolder, path)) {
      names.push_back(subfolder.name);
    }
  }
  return names;
}

void FolderWalk::VisitSubfolders(FolderState& folder, const platform::FolderListing& listing) {
  // The subfolders' targets are read beside the walk from the first one it
  // goes into on, and what their calls did not take goes before the folder.
  bool askedAhead = false;
  const AtExit forget{[&] { target_.DropSubfoldersAhead(folder); }};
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
      if (!askedAhead) target_.LookAheadSubfolders(folder, SubfoldersEntered(folder, listing, i));
      askedAhead = true;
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
