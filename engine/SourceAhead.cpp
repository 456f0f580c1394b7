// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SourceAhead.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {

// The walk takes a reading well within this of its end where it finds nothing
// to copy; one older than this waited on the walk's copying, a question or a
// pause. (A folder's own listing takes what it takes, as it would in turn.)
constexpr std::chrono::milliseconds kFreshFor{250};

}  // namespace

void SourceAhead::Claim(FolderState& folder) {
  if (enabled_ && folder.parent != nullptr)
    folder.sourceAhead = lookAhead_.Claim(folder.parent->sourceSubfoldersAhead, folder.name);
}

std::optional<FolderReading> SourceAhead::Take(FolderState& folder) {
  if (!folder.sourceAhead) return std::nullopt;
  const FolderLookAhead::Ticket ticket = *folder.sourceAhead;
  folder.sourceAhead.reset();
  return TakeFresh(ticket);
}

std::optional<FolderReading> SourceAhead::TakeSubfolder(FolderState& parent,
                                                        const std::string& name) {
  if (!enabled_) return std::nullopt;
  const std::optional<FolderLookAhead::Ticket> ticket =
      lookAhead_.Claim(parent.sourceSubfoldersAhead, name);
  return ticket ? TakeFresh(*ticket) : std::nullopt;
}

std::optional<FolderReading> SourceAhead::TakeFresh(FolderLookAhead::Ticket ticket) {
  FolderReading reading = lookAhead_.Take(ticket);
  if (std::chrono::steady_clock::now() - reading.readAt > kFreshFor) return std::nullopt;
  return reading;
}

void SourceAhead::Drop(FolderState& folder) {
  if (!folder.sourceAhead) return;
  lookAhead_.Drop(*folder.sourceAhead);
  folder.sourceAhead.reset();
}

void SourceAhead::AskSubfolders(FolderState& folder, std::vector<std::string> names) {
  if (!enabled_ || names.empty()) return;
  lookAhead_.AskSubfolders(folder.sourceSubfoldersAhead, &folder.source, platform::Side::Source,
                           std::move(names));
}

void SourceAhead::ForgetSubfolders(FolderState& folder) {
  lookAhead_.ForgetSubfolders(folder.sourceSubfoldersAhead);
}

}  // namespace engine
