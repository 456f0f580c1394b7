// Runs one operation of the back-up engine on a source and a target the way the
// main window runs it, on a real Qt event loop (offscreen), with detailed
// reports suppressed and every prompt answered, then prints what it did.
//
//   quillmere_bench <backup-all | backup-modified | check-state> <source> <target>
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/AutoPrompts.h"
#include "bench/BenchHost.h"
#include "bench/TextReportSink.h"
#include "common/PathSeparator.h"
#include "engine/OperationDriver.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"
#include "platform/qt/QtEventLoop.h"
#include "setup/SetupModel.h"

namespace {

struct Arguments {
  std::int16_t operation = 0;
  std::string source;
  std::string target;
};

std::int16_t OperationCode(const std::string& name) {
  if (name == "backup-all") return engine::intOperationBackupAllFiles;
  if (name == "backup-modified") return engine::intOperationBackupModifiedFiles;
  if (name == "check-state") return engine::intOperationCheckBackupState;
  return 0;
}

std::string AsFolderText(std::string path) {
  if (path.empty() || path.back() != common::kBackslash) path += common::kBackslash;
  return path;
}

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  if (argc != 4) return false;
  arguments.operation = OperationCode(argv[1]);
  arguments.source = AsFolderText(argv[2]);
  arguments.target = AsFolderText(argv[3]);
  return arguments.operation != 0;
}

// Every subfolder of the source included with all its levels, as a user who
// backs up a whole tree picks them in the selection window.
Setup BenchSetup(const Arguments& arguments, platform::FileSystem& fs) {
  Setup setup;
  setup.sourceFolder = arguments.source;
  setup.targetFolder = arguments.target;
  platform::FolderListing listing;
  platform::FsError error;
  if (fs.ListFolder(arguments.source, platform::ListDetail::NamesOnly, listing, error)) {
    for (const platform::FolderEntry& folder : listing.folders) {
      setup.includedFolders.push_back(folder.name);
    }
  }
  setup.includeSubfolders = 1;
  setup.suppressDetailedReports = 1;
  return setup;
}

// RunOperation's order, with the window steps that have no window here left out.
bool RunOperation(engine::OperationContext& ctx, engine::OperationHost& host) {
  if (!engine::ValidateOperation(ctx, host)) return false;
  engine::ResetRun(ctx);
  engine::WriteHeaderLine(ctx);
  engine::WalkSourceTree(ctx);
  engine::WriteSummary(ctx);
  return true;
}

void PrintOutcome(const engine::RunState& run, const bench::TextReportSink& report,
                  const bench::AutoPrompts& prompts) {
  const engine::RunStatistics& s = run.stats;
  std::printf(
      "engine: %d files in %d folders, %d new, %d modified, %d copied, %d errors, %.0f bytes; "
      "report %ld characters\n",
      s.lngTotalNumFiles, s.lngTotalNumFolders, s.lngTotalNumNewFiles, s.lngTotalNumModifiedFiles,
      s.lngTotalNumFilesCopied, s.lngTotalNumCopyErrors, s.dblTotalFilesize, report.ReportLength());
  for (const std::string& asked : prompts.Asked()) std::printf("engine: asked %s\n", asked.c_str());
  if (report.Pauses() > 0) std::printf("engine: paused %d times\n", report.Pauses());
  std::printf("--- report ---\n%s\n", report.Text().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::fprintf(stderr,
                 "usage: quillmere_bench <backup-all | backup-modified | check-state> "
                 "<source> <target>\n");
    return 2;
  }
  Language::Catalogue texts;
  const std::string catalogue = Language::ProgramTextPath(platform::ProgramFolder(), "qmb.dat");
  if (texts.Load(catalogue) <= 0) {
    std::fprintf(stderr, "quillmere_bench: cannot load %s\n", catalogue.c_str());
    return 1;
  }
  bench::AutoPrompts prompts;
  platform::QtEventLoop events;
  platform::SystemClock clock;
  platform::PosixFileSystem fs;
  engine::RunState run;
  run.intOperation = arguments.operation;
  bench::TextReportSink report(run, events, clock);
  const engine::OperationChoices choices{engine::kListFoldersCaption,
                                         setup::ModifiedSinceItems(texts).front().text, -1};
  engine::OperationContext ctx{
      BenchSetup(arguments, fs), choices, run, report, fs, prompts, events, clock, texts};
  bench::BenchHost host;
  const bool ran = RunOperation(ctx, host);
  PrintOutcome(run, report, prompts);
  return ran ? 0 : 3;
}
