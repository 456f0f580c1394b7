// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/RunnerRun.h"

#include <optional>
#include <string>
#include <utility>

#include "app/cli/LineReportSink.h"
#include "app/cli/ReportOutputs.h"
#include "app/cli/RunnerSetup.h"
#include "app/cli/Texts.h"
#include "app/cli/VerifyCommand.h"
#include "common/Messages.h"
#include "engine/RunLog.h"
#include "engine/RunOperation.h"
#include "platform/StopSignals.h"
#include "setup/SetupModel.h"

namespace cli {

namespace {

using engine::Operation;

// What the driver's checks would do to the main window; the runner has none.
class RunnerHost final : public engine::OperationHost {
 public:
  RunnerHost(SchedulerPrompts& prompts, bool newDisk) : prompts_(prompts), newDisk_(newDisk) {}
  void ClearSourceFolder() override {}
  void ShowFileExistenceNote(const std::string& /*note*/) override {}
  void RestoreFileExistenceNote() override {}
  // Never asked in an unattended run: the command is the confirmation.
  bool ConfirmOperation() override { return true; }
  // A target on another disk: the message, and Yes only with --new-disk.
  bool AgreeToTargetDisk(const std::string& question, const std::string& title) override {
    prompts_.Inform(question, title, platform::Icon::Exclamation);
    prompts_.Note(newDisk_ ? kAnsweredYesNewDisk : kAnsweredNoNewDisk);
    return newDisk_;
  }

 private:
  SchedulerPrompts& prompts_;
  bool newDisk_;
};

// The runner's yields: a stop signal stops the run, and the progress line is
// brought up to date.
class RunnerEvents final : public platform::EventLoop {
 public:
  RunnerEvents(engine::RunState& run, ProgressLine& progress) : run_(run), progress_(progress) {}
  void ProcessEvents() override {
    if (platform::StopSignal() != 0) run_.blnStop = true;
    progress_.Tick(run_);
  }
  void Beep() override {}

 private:
  engine::RunState& run_;
  ProgressLine& progress_;
};

// Everything one run works with, in the order it is made.
struct Run {
  Run(const RunnerOptions& options, RunnerServices& services, setup::Setup setup);

  bool OpenReportFile();
  engine::OperationContext Context(engine::OperationChoices choices);
  void OpenLog(const engine::RunLogStart& start);
  int Finish();

  const RunnerOptions& options;
  RunnerServices& services;
  setup::Setup setup;
  engine::RunState run;
  StreamLines standardOutput;
  ReportFileLines reportFile;
  engine::RunLog log;
  engine::ReportTranscript transcript;
  RunnerEvents events;
  LineReportSink sink;
  RunnerHost host;
};

Run::Run(const RunnerOptions& runOptions, RunnerServices& runServices, setup::Setup runSetup)
    : options(runOptions),
      services(runServices),
      setup(std::move(runSetup)),
      standardOutput(runServices.report,
                     runServices.reportSharesProgressTerminal ? &runServices.progress : nullptr,
                     runOptions.quiet ? &run.blnDisplayingSummary : nullptr),
      transcript({&standardOutput}),
      events(run, runServices.progress),
      sink(transcript, events, runServices.progress),
      host(runServices.prompts, runOptions.newDisk) {
  run.blnScheduledTask = true;
}

bool Run::OpenReportFile() {
  if (options.reportFile.empty()) return true;
  platform::FsError error;
  if (reportFile.Create(options.reportFile, error)) {
    transcript.AddOutput(reportFile);
    return true;
  }
  services.prompts.Note(CannotWriteReport(options.reportFile, error.description));
  return false;
}

engine::OperationContext Run::Context(engine::OperationChoices choices) {
  return {setup,  std::move(choices), run,           sink, services.fs, services.prompts,
          events, services.clock,     services.texts};
}

void Run::OpenLog(const engine::RunLogStart& start) {
  const std::string folder = engine::RunLogFolder();
  platform::FsError error;
  if (folder.empty()) {
    services.prompts.Note(kNoStateFolder);
  } else if (log.Open(services.fs, folder, start, error)) {
    transcript.AddOutput(log);
  } else {
    services.prompts.Note(NoRunLogIn(folder, error.description));
  }
}

int Run::Finish() {
  transcript.Finish();
  log.Close();
  // A log left short (a full disk) would pass for the whole report later.
  if (const std::optional<platform::FsError>& failure = log.Failure())
    services.prompts.Note(RunLogNotWritten(log.Path(), failure->description));
  services.progress.Stop();
  if (const int signal = platform::StopSignal(); signal != 0) return kExitSignalBase + signal;
  return run.stats.lngTotalNumCopyErrors > 0 ? kExitErrors : kExitOk;
}

engine::OperationChoices Choices(const Run& r) {
  const common::MessageCatalogue& texts = r.services.texts;
  engine::OperationChoices choices;
  // The list button's caption, as the source display gives it: with no subfolder
  // included it lists the source folder's own files.
  choices.listsSourceFiles = r.setup.includedFolders.empty();
  choices.listButtonCaption = texts.GetText(
      choices.listsSourceFiles ? msg::kListFilesInSource : msg::kListIncludedSubfolders);
  const std::vector<setup::ModifiedSinceItem> items = setup::ModifiedSinceItems(texts);
  const int index = r.setup.modifiedSince;
  if (index >= 0 && index < static_cast<int>(items.size())) {
    choices.modifiedSinceText = items[static_cast<std::size_t>(index)].text;
    choices.modifiedSinceDays = items[static_cast<std::size_t>(index)].itemData;
  }
  return choices;
}

Operation EngineOperation(RunnerOperation operation) {
  switch (operation) {
    case RunnerOperation::BackupAll: return Operation::BackupAllFiles;
    case RunnerOperation::CheckState: return Operation::CheckBackupState;
    case RunnerOperation::List: return Operation::ListFolders;
    case RunnerOperation::BackupModified:
    case RunnerOperation::Status:
    case RunnerOperation::Verify: break;
  }
  return Operation::BackupModifiedFiles;
}

// The runner's part in a run: the report file opened once the button's checks
// have passed, the run's log, and the progress line ended before the summary.
class RunnerRun final : public engine::RunHooks {
 public:
  explicit RunnerRun(Run& r) : r_(r) {}
  bool OpenOutputs() override { return r_.OpenReportFile(); }
  void StartRunLog(const engine::RunLogStart& start) override { r_.OpenLog(start); }
  void EndWalk() override { r_.services.progress.Stop(); }
  engine::RunNotices* Notices() override { return r_.services.notices; }
  std::string RunLogPath() const override { return r_.log.Path(); }

 private:
  Run& r_;
};

// The setup from the command line's folders, the setup file, or the last-run
// setup; false after the message when it is refused.
bool ChosenSetup(const RunnerOptions& options, RunnerServices& services, setup::Setup& setup,
                 std::vector<setup::DroppedName>& dropped) {
  if (!options.sourceFolder.empty()) {
    setup = CommandLineSetup(services.fs, options, dropped);
    return CheckRunnerSetup(services.fs, services.texts, services.prompts, setup);
  }
  const bool lastRun = options.setupFile.empty();
  const std::string path =
      lastRun ? LastRunSetupPath(services.fs, services.texts) : options.setupFile;
  return LoadRunnerSetup(services.fs, services.texts, services.prompts, path, lastRun, setup,
                         dropped);
}

}  // namespace

int RunFromCommandLine(const RunnerOptions& options, RunnerServices& services) {
  setup::Setup setup;
  std::vector<setup::DroppedName> dropped;
  if (!ChosenSetup(options, services, setup, dropped)) return kExitRefused;
  if (options.operation == RunnerOperation::Verify) return VerifyTarget(setup, services);
  if (options.summaryOnly) setup.suppressDetailedReports = setup::CheckBox::Ticked;
  Run r(options, services, std::move(setup));
  r.run.intOperation = EngineOperation(options.operation);
  r.run.blnVerify = options.verify;
  engine::OperationChoices choices = Choices(r);
  choices.droppedNames = std::move(dropped);
  engine::OperationContext ctx = r.Context(std::move(choices));
  RunnerRun hooks(r);
  if (engine::RunOperation(ctx, r.host, hooks) == engine::RunOutcome::Ran) return r.Finish();
  const int signal = platform::StopSignal();
  return signal != 0 ? kExitSignalBase + signal : kExitRefused;
}

}  // namespace cli
