#include "app/cli/RunnerRun.h"

#include <string>
#include <utility>

#include "app/cli/LineReportSink.h"
#include "app/cli/ReportOutputs.h"
#include "app/cli/RunnerSetup.h"
#include "common/Messages.h"
#include "engine/OperationDriver.h"
#include "engine/RunLog.h"
#include "engine/SourceFileListing.h"
#include "engine/TargetInUse.h"
#include "folders/FolderServices.h"
#include "platform/StopSignals.h"
#include "platform/TargetLock.h"
#include "setup/SetupModel.h"

namespace cli {

namespace {

using engine::Operation;

// What the driver's checks would do to the main window; the runner has none.
class RunnerHost final : public engine::OperationHost {
 public:
  void ClearSourceFolder() override {}
  void ShowFileExistenceNote(const std::string& /*note*/) override {}
  void RestoreFileExistenceNote() override {}
  // Never asked in an unattended run: the command is the confirmation.
  bool ConfirmOperation() override { return true; }
};

// The runner's yields: a stop signal stops the run, and the progress line is
// brought up to date.
class RunnerEvents final : public platform::EventLoop {
 public:
  RunnerEvents(engine::RunState& run, ProgressLine& progress) : run_(run), progress_(progress) {}
  void ProcessEvents() override {
    if (platform::StopSignal() != 0) run_.blnStop = true;
    progress_.Tick(run_.stats);
  }
  void Beep() override {}

 private:
  engine::RunState& run_;
  ProgressLine& progress_;
};

// Everything one run works with, in the order it is made.
struct Run {
  Run(const RunnerOptions& options, RunnerServices& services, Setup setup);

  bool OpenReportFile();
  engine::OperationContext Context(engine::OperationChoices choices);
  void OpenLog(const std::string& word);
  int Finish();

  const RunnerOptions& options;
  RunnerServices& services;
  Setup setup;
  engine::RunState run;
  StreamLines standardOutput;
  ReportFileLines reportFile;
  engine::RunLog log;
  engine::ReportTranscript transcript;
  RunnerEvents events;
  LineReportSink sink;
  RunnerHost host;
};

Run::Run(const RunnerOptions& runOptions, RunnerServices& runServices, Setup runSetup)
    : options(runOptions),
      services(runServices),
      setup(std::move(runSetup)),
      standardOutput(runServices.report,
                     runServices.reportSharesProgressTerminal ? &runServices.progress : nullptr),
      transcript({&standardOutput}),
      events(run, runServices.progress),
      sink(transcript, events, runServices.progress) {
  run.blnScheduledTask = true;
}

bool Run::OpenReportFile() {
  if (options.reportFile.empty()) return true;
  platform::FsError error;
  if (reportFile.Create(options.reportFile, error)) {
    transcript.AddOutput(reportFile);
    return true;
  }
  services.prompts.Note("cannot write the report to " + options.reportFile + ": " +
                        error.description);
  return false;
}

engine::OperationContext Run::Context(engine::OperationChoices choices) {
  return {setup,  std::move(choices), run,           sink, services.fs, services.prompts,
          events, services.clock,     services.texts};
}

void Run::OpenLog(const std::string& word) {
  const std::string folder = engine::RunLogFolder();
  platform::FsError error;
  if (folder.empty()) {
    services.prompts.Note("no run log: there is no state folder ($XDG_STATE_HOME or $HOME)");
  } else if (log.Open(services.fs, folder, services.clock.Now(), word, error)) {
    transcript.AddOutput(log);
  } else {
    services.prompts.Note("no run log in " + folder + ": " + error.description);
  }
}

int Run::Finish() {
  transcript.Finish();
  services.progress.Stop();
  if (const int signal = platform::StopSignal(); signal != 0) return kExitSignalBase + signal;
  return run.stats.lngTotalNumCopyErrors > 0 ? kExitErrors : kExitOk;
}

engine::OperationChoices Choices(const Run& r) {
  const common::MessageCatalogue& texts = r.services.texts;
  engine::OperationChoices choices;
  // The list button's caption, as the source display gives it.
  choices.listButtonCaption = texts.GetText(
      r.setup.includedFolders.empty() ? msg::kListFilesInSource : msg::kListIncludedSubfolders);
  const std::vector<setup::ModifiedSinceItem> items = setup::ModifiedSinceItems(texts);
  const int index = r.setup.modifiedSince;
  if (index >= 0 && index < static_cast<int>(items.size())) {
    choices.modifiedSinceText = items[static_cast<std::size_t>(index)].text;
    choices.modifiedSinceDays = items[static_cast<std::size_t>(index)].itemData;
  }
  return choices;
}

// The caption of the operation's button, which titles its first checks.
std::string ButtonCaption(Operation operation, const engine::OperationChoices& choices) {
  switch (operation) {
    case Operation::ListFolders: return choices.listButtonCaption;
    case Operation::CheckBackupState: return engine::kCheckBackupStateCaption;
    case Operation::BackupAllFiles: return engine::kBackupAllFilesCaption;
    default: return engine::kBackupModifiedFilesCaption;
  }
}

Operation EngineOperation(RunnerOperation operation) {
  switch (operation) {
    case RunnerOperation::BackupAll: return Operation::BackupAllFiles;
    case RunnerOperation::CheckState: return Operation::CheckBackupState;
    case RunnerOperation::List: return Operation::ListFolders;
    case RunnerOperation::BackupModified: break;
  }
  return Operation::BackupModifiedFiles;
}

// The first checks of the operation's button; false after its message.
bool ButtonChecks(Run& r, Operation operation, const std::string& caption) {
  platform::Prompts& prompts = r.services.prompts;
  const Setup& setup = r.setup;
  if (setup.sourceFolder.empty()) {
    prompts.Inform(engine::kSourceNotSpecified, caption, platform::Icon::Information);
    return false;
  }
  if (operation == Operation::ListFolders) return true;
  if (setup.targetFolder.empty()) {
    prompts.Inform(engine::kTargetNotSpecified, caption, platform::Icon::Information);
    return false;
  }
  if (operation == Operation::CheckBackupState &&
      folders::FolderIsEmpty(r.services.fs, setup.targetFolder) &&
      folders::FolderExists(r.services.fs, setup.targetFolder)) {
    prompts.Inform(r.services.texts.GetText(msg::kTargetEmptyUseBackupAll), caption,
                   platform::Icon::Information);
    return false;
  }
  return true;
}

// The extension box's rule as it loses the focus before an operation.
void NormaliseExtension(Run& r) {
  if (r.setup.fileExtension.empty()) return;
  const setup::ExtensionCheck check = setup::CheckFileExtension(r.setup.fileExtension);
  r.setup.fileExtension = check.text;
  if (check.tellUser)
    r.services.prompts.Inform(setup::kFileExtensionMessage, setup::kFileExtensionTitle,
                              platform::Icon::Information);
}

// The list button's second job: the source folder's own files.
int ListFiles(Run& r, engine::OperationChoices choices, const std::string& caption) {
  long n = 0;
  platform::FsError error;
  if (!folders::CountAllFiles(r.services.fs, r.setup.sourceFolder, n, error)) {
    // The source went away or was refused since the setup was read: say why.
    r.services.prompts.Inform(error.description, caption, platform::Icon::Exclamation);
    return kExitRefused;
  }
  if (n == 0) {
    r.services.prompts.Inform(r.services.texts.GetText(msg::kSourceHoldsNoFiles), caption,
                              platform::Icon::Information);
    return kExitRefused;
  }
  engine::OperationContext ctx = r.Context(std::move(choices));
  r.OpenLog(engine::kListFilesWord);
  engine::ListSourceFiles(ctx, r.host, static_cast<std::int32_t>(n));
  return r.Finish();
}

// RunOperation's sequence as the main window drives it, with the target held
// for the run.
int RunOperation(Run& r, Operation operation, engine::OperationChoices choices) {
  r.run.intOperation = operation;
  engine::OperationContext ctx = r.Context(std::move(choices));
  if (!engine::ValidateOperation(ctx, r.host)) {
    const int signal = platform::StopSignal();
    return signal != 0 ? kExitSignalBase + signal : kExitRefused;
  }
  platform::TargetLock lock;
  if (!engine::LockTargetForRun(ctx, lock)) return kExitRefused;
  r.OpenLog(engine::OperationWord(operation));
  engine::ResetRun(ctx);
  engine::WriteHeaderLine(ctx);
  engine::WalkSourceTree(ctx);
  r.services.progress.Stop();
  engine::WriteSummary(ctx);
  return r.Finish();
}

}  // namespace

int RunFromCommandLine(const RunnerOptions& options, RunnerServices& services) {
  const bool lastRun = options.setupFile.empty();
  const std::string path =
      lastRun ? LastRunSetupPath(services.fs, services.texts) : options.setupFile;
  Setup setup;
  if (!LoadRunnerSetup(services.fs, services.texts, services.prompts, path, lastRun, setup))
    return kExitRefused;
  if (options.summaryOnly) setup.suppressDetailedReports = 1;
  Run r(options, services, std::move(setup));
  const Operation operation = EngineOperation(options.operation);
  engine::OperationChoices choices = Choices(r);
  const std::string caption = ButtonCaption(operation, choices);
  if (!ButtonChecks(r, operation, caption) || !r.OpenReportFile()) return kExitRefused;
  NormaliseExtension(r);
  // With no subfolder included the list button lists the source folder's own files.
  if (operation == Operation::ListFolders && r.setup.includedFolders.empty())
    return ListFiles(r, std::move(choices), caption);
  return RunOperation(r, operation, std::move(choices));
}

}  // namespace cli
