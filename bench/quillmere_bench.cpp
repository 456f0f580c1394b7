// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one operation of the back-up engine the way a user runs it: the main
// window holds the setup (every subfolder included, detailed reports
// suppressed), the operation's button is released, and the walk yields to a
// real Qt event loop (offscreen) with the report window as its sink. Every
// prompt is answered and listed afterwards with what the run did.
//
//   quillmere_bench <backup-all | backup-modified | check-state> <source> <target>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <clocale>
#include <cstdio>
#include <string>

#include "bench/ConfirmAnswerer.h"
#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "gui/main/MainWindow.h"
#include "gui/main/OperationRunner.h"
#include "gui/report/ReportWindow.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"
#include "platform/SystemShutdown.h"
#include "platform/qt/QtEventLoop.h"
#include "tests/support/MemoryRecordStore.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/RecordingUrlOpener.h"

namespace {

using testing_support::AskedPrompt;
using testing_support::PromptKind;

struct Arguments {
  const char* button = nullptr;  // the operation's button
  std::string source;
  std::string target;
};

const char* ButtonOf(const std::string& operation) {
  if (operation == "backup-all") return "cmdBackupAllFiles";
  if (operation == "backup-modified") return "cmdBackupModifiedFiles";
  if (operation == "check-state") return "cmdCheckBackupState";
  return nullptr;
}

// A mouse button pressed and released over the button, as the user does it.
void Press(QPushButton* button) {
  const QPointF centre = QRectF(button->rect()).center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &release);
}

// "title: text" of a prompt, on one line of the benchmark's log.
std::string LogLine(const AskedPrompt& prompt) {
  std::string text = prompt.text;
  if (prompt.kind == PromptKind::OpenFile) text = "(open file)";
  if (prompt.kind == PromptKind::SaveFile) text = "(save file)";
  if (prompt.kind == PromptKind::Folder) text = "(browse for folder)";
  std::string line = prompt.title + ": " + text;
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

std::string AsFolderText(std::string path) {
  if (path.empty() || path.back() != common::kPathSeparator) path += common::kPathSeparator;
  return path;
}

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  if (argc != 4) return false;
  arguments.button = ButtonOf(argv[1]);
  arguments.source = AsFolderText(argv[2]);
  arguments.target = AsFolderText(argv[3]);
  return arguments.button != nullptr;
}

// Every subfolder of the source included with all its levels, as a user who
// backs up a whole tree picks them in the selection window.
setup::Setup BenchSetup(const Arguments& arguments, platform::FileSystem& fs) {
  setup::Setup setup;
  setup.sourceFolder = arguments.source;
  setup.targetFolder = arguments.target;
  platform::FolderListing listing;
  platform::FsError error;
  if (fs.ListFolder(arguments.source, platform::ListDetail::NamesOnly, listing, error)) {
    for (const platform::FolderEntry& folder : listing.folders) {
      setup.includedFolders.push_back(folder.name);
    }
  }
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.suppressDetailedReports = setup::CheckBox::Ticked;
  return setup;
}

void PrintOutcome(gui::OperationRunner& runner, const testing_support::YesToAllPrompts& prompts,
                  const bench::ConfirmAnswerer& answerer) {
  const engine::RunStatistics& s = runner.Run().stats;
  gui::ReportWindow& report = runner.ReportScreen();
  std::printf(
      "engine: %d files in %d folders, %d new, %d modified, %d copied, %d errors, %.0f bytes; "
      "report %ld characters\n",
      s.lngTotalNumFiles, s.lngTotalNumFolders, s.lngTotalNumNewFiles, s.lngTotalNumModifiedFiles,
      s.lngTotalNumFilesCopied, s.lngTotalNumCopyErrors, s.dblTotalFilesize,
      report.Sink().ReportLength());
  for (const AskedPrompt& asked : prompts.Asked())
    std::printf("engine: asked %s\n", LogLine(asked).c_str());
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
  const std::string catalogue = platform::FindDataFile("qmb.dat");
  if (catalogue.empty() || texts.Load(catalogue) <= 0) {
    std::fprintf(stderr, "quillmere_bench: cannot load qmb.dat (%s)\n", catalogue.c_str());
    return 1;
  }
  testing_support::YesToAllPrompts prompts;
  platform::QtEventLoop events;
  platform::SystemClock clock;
  testing_support::MemoryRecordStore records;
  platform::PosixFileSystem fs{&text::LowerCaseAccented};  // listings in the program's name order
  testing_support::RecordingCommandRunner commands;        // a benchmark never shuts anything down
  platform::SystemShutdown shutdown(commands, "");
  testing_support::RecordingUrlOpener urls;
  gui::MainWindow window({texts, prompts, events, clock, records, fs, shutdown, urls});
  // The start-up's arrangement without its per-user files: no last-run setup is
  // read and no start is recorded.
  window.InitialiseMainWindow();
  window.ArrangeMainWindow();
  window.PlaceWindow();
  window.show();
  window.WriteSetup(BenchSetup(arguments, fs));
  bench::ConfirmAnswerer answerer;
  Press(window.findChild<QPushButton*>(arguments.button));
  gui::OperationRunner& runner = *window.findChild<gui::OperationRunner*>();
  PrintOutcome(runner, prompts, answerer);
  return runner.Run().blnStop || !prompts.Asked().empty() ? 3 : 0;
}
