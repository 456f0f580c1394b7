// SPDX-License-Identifier: GPL-3.0-or-later
// The operation driver's logic: the operation's caption, the checks that end a
// run before anything is reset, and the steps that engine/RunOperation.h puts
// in their order for the windows, the runner and the tests.
#pragma once

#include <cstdint>
#include <string>

#include "engine/OperationContext.h"
#include "engine/OperationHost.h"
#include "engine/Texts.h"

namespace engine {

// The caption of the operation's button, "" for another code; back-up-new-and-
// modified adds " (", the modified-since text and ")".
std::string GetOperationCaption(Operation intOperation, const OperationChoices& choices);

// False without a message for an empty source; true when it exists; otherwise
// offers to drop it from the setup (host.ClearSourceFolder on Yes) and is false.
bool CheckSourceFolder(OperationContext& ctx, OperationHost& host);
// False without a message for an empty target; true when it exists on the
// disk it is meant for (engine/TargetDisk.h); otherwise offers to create it
// with all missing levels, once its nearest existing parent passes the same rule.
bool CheckTargetFolder(OperationContext& ctx, OperationHost& host);
bool CheckFolders(OperationContext& ctx, OperationHost& host);
// True when no file of the source tree passes the extension filter and the skip
// list; a search pass of the walk that stops at the first such file.
bool NoFilesToProcess(OperationContext& ctx, OperationHost& host);

// RunOperation's steps 2 to 10 for ctx.run.intOperation: sets blnStop,
// strWindowCaption, blnListFolders, blnBackupOperation, blnSubfoldersExist;
// the folder checks, nothing to do, empty source, no matching file, missing
// target, write-protected target, the confirmation (not in an unattended run).
// False when one of them ended the run; nothing has been reset then.
bool ValidateOperation(OperationContext& ctx, OperationHost& host);

// Steps 11 to 14: empties the report, zeroes the statistics, clears
// blnDisplayingSummary and blnReportBufferFull, splits the skip
// list, copies the suppress-detailed-reports choice. Returns the skip-list text
// trimmed of blanks, for the window to write back into its box.
std::string ResetRun(OperationContext& ctx);

// Step 15: the report window's caption while the walk runs.
std::string ReportWindowCaption(const OperationContext& ctx);

// Step 17: the report text becomes "source folder = <source>" and a line break,
// for source texts long enough to be abbreviated in the folder lines.
void WriteHeaderLine(OperationContext& ctx);

// Steps 20, 21 (blnStop), 23, 24 and 25: the list-folders note, the walk from
// the source root, and the emptied folder and file labels.
void WalkSourceTree(OperationContext& ctx);
// Where the journals of the targets' temporary files lie ("" without a state folder).
std::string TemporaryJournalFolder();

// Steps 28 to 31: blnDisplayingSummary, the cancel note, the operation's
// summary, the caret to the report's end.
void WriteSummary(OperationContext& ctx);

}  // namespace engine
