// SPDX-License-Identifier: GPL-3.0-or-later
// Only onto the disk that was meant: a back-up whose target folder is found on
// another mount than the one its last back-up went to, or at or below an
// /etc/fstab mount point with nothing mounted on it, would fill the disk
// beneath an absent one. Such a back-up (and the making of a missing target
// folder, judged by its nearest existing parent) is asked about first through
// the host; a back-up that ran to its end records where its target is.
#pragma once

#include <optional>
#include <string>

#include "engine/OperationContext.h"
#include "engine/OperationHost.h"
#include "platform/MountTable.h"

namespace engine {

// Where a target folder is meant to be and where it is now.
struct TargetDiskChange {
  std::string expected;        // the mount point the back-up is meant for
  std::string expectedSource;  // what was (or is to be) mounted there; "" when not known
  bool fromFstab = false;      // expected is an fstab entry's mount point, not mounted now
  std::string current;         // the mount point that holds the folder (or its parent) now
};

// Where the records of the target folders' mounts lie ("" without a state folder).
std::string MountPointRecordFolder();

// The change for `target` as the mounts in `sources` and the record in
// `recordFolder` tell it; none when the folder is where it is meant to be, or
// when that cannot be told (the mounts unreadable). A record that names
// another mount point comes first; an fstab entry with nothing mounted whose
// mount point holds the folder below the mount that holds it now refuses even
// without a record.
std::optional<TargetDiskChange> JudgeTargetDisk(const std::string& target,
                                                const platform::MountSources& sources,
                                                const std::string& recordFolder);

// The message: where the folder is, where it is meant to be, and the question.
std::string TargetDiskQuestion(const std::string& target, const TargetDiskChange& change,
                               bool missing);

// For the back-ups, and for any operation about to make a missing target
// folder (`missing`): true when the target is on its disk, or the host agrees
// to the new place, which a back-up then records. False when the host does
// not agree: the run is refused. A check of an existing target runs (its
// report says so), and the list operations never look at the target.
bool TargetDiskAgreed(OperationContext& ctx, OperationHost& host, bool missing);

// For a check of a target folder found on another disk: the report's note.
void NoteTargetDiskForCheck(OperationContext& ctx);

// A back-up that ran to its end: the mount that holds its target now is recorded.
void RecordTargetDisk(OperationContext& ctx);

}  // namespace engine
