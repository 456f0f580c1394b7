// SPDX-License-Identifier: GPL-3.0-or-later
// Everything one operation works with: the setup read from the main window, the
// choices its controls show, the run state, the report and the platform services.
#pragma once

#include <string>
#include <vector>

#include "common/LineBreak.h"
#include "common/MessageCatalogue.h"
#include "engine/ReportSink.h"
#include "engine/RunState.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/MountTable.h"
#include "platform/Prompts.h"
#include "setup/IncludedName.h"
#include "setup/Setup.h"

namespace engine {

// What the main window's controls show beyond the setup fields.
struct OperationChoices {
  std::string listButtonCaption;  // cmdListSubFolders: "List included subfolders" or message 21
  bool listsSourceFiles = false;  // it offers the source folder's own files (message 21)
  std::string modifiedSinceText;  // the chosen entry of cboModifiedSince
  int modifiedSinceDays = -1;     // its item data: the largest age in days (-1 for entry 0)
  // Included names that the setup file held but the reader left out; the
  // report names them before its summary, so that a run does not look whole.
  std::vector<setup::DroppedName> droppedNames;
};

struct OperationContext {
  setup::Setup setup;  // read from the controls once the extension box is normalised
  OperationChoices choices;
  RunState& run;
  // The report window; it must exist (it may be hidden) from the first check on,
  // since the search pass of the validation writes to its labels.
  ReportSink& report;
  platform::FileSystem& fs;
  platform::Prompts& prompts;
  platform::EventLoop& events;
  platform::Clock& clock;
  const common::MessageCatalogue& texts;
  // Where the mounts of now and of the system's table are read (engine/TargetDisk.h).
  platform::MountSources mounts{};
};

// Ends the report's last line where it is left open, so that a line of the
// walk's own starts on a line of its own; nothing once the buffer is full.
inline void EndOpenLine(OperationContext& ctx) {
  if (!ctx.run.blnReportBufferFull && !ctx.report.ReportEndsWithLineBreak())
    ctx.report.AppendToReport(common::kCrLf);
}

}  // namespace engine
