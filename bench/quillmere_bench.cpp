// Runs one operation of the back-up engine the way a user runs it: the main
// window holds the setup (every subfolder included, detailed reports
// suppressed), the operation's button is released, and the walk yields to a
// real Qt event loop (offscreen) with the report window as its sink. Every
// prompt is answered and listed afterwards with what the run did.
//
//   quillmere_bench <backup-all | backup-modified | check-state> <source> <target>
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <string>

#include "bench/AutoPrompts.h"
#include "bench/ConfirmAnswerer.h"
#include "common/PathSeparator.h"
#include "gui/main/MainWindow.h"
#include "gui/report/ReportWindow.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"
#include "platform/qt/QtEventLoop.h"
#include "tests/support/MemoryRecordStore.h"

namespace {

using Handler = void (gui::MainWindow::*)();

struct Arguments {
  Handler press = nullptr;
  std::string source;
  std::string target;
};

Handler ButtonOf(const std::string& operation) {
  if (operation == "backup-all") return &gui::MainWindow::cmdBackupAllFiles_MouseUp;
  if (operation == "backup-modified") return &gui::MainWindow::cmdBackupModifiedFiles_MouseUp;
  if (operation == "check-state") return &gui::MainWindow::cmdCheckBackupState_MouseUp;
  return nullptr;
}

std::string AsFolderText(std::string path) {
  if (path.empty() || path.back() != common::kPathSeparator) path += common::kPathSeparator;
  return path;
}

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  if (argc != 4) return false;
  arguments.press = ButtonOf(argv[1]);
  arguments.source = AsFolderText(argv[2]);
  arguments.target = AsFolderText(argv[3]);
  return arguments.press != nullptr;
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

void PrintOutcome(gui::MainWindow& window, const bench::AutoPrompts& prompts,
                  const bench::ConfirmAnswerer& answerer) {
  const engine::RunStatistics& s = window.run.stats;
  const gui::ReportWindow& report = window.ReportScreen();
  std::printf(
      "engine: %d files in %d folders, %d new, %d modified, %d copied, %d errors, %.0f bytes; "
      "report %ld characters\n",
      s.lngTotalNumFiles, s.lngTotalNumFolders, s.lngTotalNumNewFiles, s.lngTotalNumModifiedFiles,
      s.lngTotalNumFilesCopied, s.lngTotalNumCopyErrors, s.dblTotalFilesize, report.ReportLength());
  for (const std::string& asked : prompts.Asked()) std::printf("engine: asked %s\n", asked.c_str());
  if (answerer.Answered() > 0) std::printf("(confirmed %d times)\n", answerer.Answered());
  std::printf("--- report ---\n%s\n", report.ReportText().c_str());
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
  common::MessageCatalogue texts;
  const std::string catalogue = common::ProgramTextPath(platform::ProgramFolder(), "qmb.dat");
  if (texts.Load(catalogue) <= 0) {
    std::fprintf(stderr, "quillmere_bench: cannot load %s\n", catalogue.c_str());
    return 1;
  }
  bench::AutoPrompts prompts;
  platform::QtEventLoop events;
  platform::SystemClock clock;
  testing_support::MemoryRecordStore records;
  platform::PosixFileSystem fs;
  gui::MainWindow window({texts, prompts, events, clock, records, fs});
  // The start-up's arrangement without its per-user files: no last-run setup is
  // read and no start is recorded.
  window.InitialiseMainWindow();
  window.ArrangeMainWindow();
  window.PlaceWindow();
  window.show();
  window.WriteSetup(BenchSetup(arguments, fs));
  bench::ConfirmAnswerer answerer;
  (window.*arguments.press)();
  PrintOutcome(window, prompts, answerer);
  return window.run.blnStop || !prompts.Asked().empty() ? 3 : 0;
}
