// SPDX-License-Identifier: GPL-3.0-or-later
// One operation from its button's checks to its summary, the same for the main
// window, the headless runner and the tests:
//   the button checks -> (back-up-all) the caller's agreement -> its outputs -> the extension's
//   normal form
//   -> ValidateOperation -> the target's lock (a back-up) -> the run log
//   -> ResetRun -> the report's caption -> WriteHeaderLine (and a check's note
//   of a target on another disk) -> the walk -> (a back-up that ran to its end)
//   the record of its target's mount -> WriteSummary -> the end of the log ->
//   the caller's end of the run.
// The list button lists the source folder's own files instead where the
// choices say so. What happens around the steps outside the engine (the
// report window, the main window's controls, the terminal) comes in through
// the hooks.
#pragma once

#include <string>

#include "engine/OperationContext.h"
#include "engine/OperationHost.h"
#include "engine/RunLog.h"
#include "engine/RunNotices.h"

namespace engine {

// A caller's part in a run; each does nothing unless the caller has a part there.
class RunHooks {
 public:
  virtual ~RunHooks() = default;
  // The button checks passed, for back-up-all: a caller may ask first whether
  // to copy over what the target holds; false ends the run.
  virtual bool AgreeToBackUpAll(const std::string& /*target*/) { return true; }
  // The button checks passed: the caller's own outputs open; false ends the run.
  virtual bool OpenOutputs() { return true; }
  // The extension filter in its normal form, to be shown where it was typed.
  virtual void ShowFileExtension(const std::string& /*extension*/) {}
  // The run's log, named by the operation's word, with its opening lines
  // (engine/RunLog.h).
  virtual void StartRunLog(const RunLogStart& /*start*/) {}
  virtual void FinishRunLog() {}
  // After the reset, with the report window's caption while the walk runs.
  virtual void BeginReport(const std::string& /*caption*/) {}
  // The walk starts, with the skip list trimmed of blanks; and it has returned.
  virtual void BeginWalk(const std::string& /*trimmedSkipList*/) {}
  virtual void EndWalk() {}
  // The summary is written and the log finished.
  virtual void EndRun() {}
  // The caller's notices around a run (engine/RunNotices.h): the computer kept
  // awake while it copies, its outcome kept and told; nullptr for none.
  virtual RunNotices* Notices() { return nullptr; }
  // The run's log, for the notification's action; "" for none.
  virtual std::string RunLogPath() const { return ""; }
};

enum class RunOutcome {
  Refused,  // a check's message ended it, or the target is another run's; nothing was reset
  Ran,      // the walk ran (or the source's files were listed), to its end or to a stop
};

// Runs ctx.run.intOperation on ctx.setup as the controls gave it.
RunOutcome RunOperation(OperationContext& ctx, OperationHost& host, RunHooks& hooks);

}  // namespace engine
