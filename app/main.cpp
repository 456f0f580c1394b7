// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: --help and --version, the display, options nobody
// offers refused, the locale, the application, the
// services, the catalogue, the main window's load event, then the unattended
// run that a command line asks for.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/InformationOptions.h"
#include "app/ProgramText.h"
#include "app/Texts.h"
#include "common/text/Text.h"
#include "engine/NoticeSettings.h"
#include "engine/OutcomeRecord.h"
#include "engine/RunNotices.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ReportWindowAction.h"
#include "gui/widgets/Application.h"
#include "gui/widgets/QtBusNotifier.h"
#include "gui/widgets/StopSignalWatch.h"
#include "platform/Clock.h"
#include "platform/CommandRunner.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"
#include "platform/SessionBus.h"
#include "platform/SleepInhibitor.h"
#include "platform/StopSignals.h"
#include "platform/SystemShutdown.h"
#include "platform/qt/DesktopUrlOpener.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtPrompts.h"
#include "platform/qt/SettingsRecordStore.h"

namespace {

std::string RecordFilePath() {
  const std::string folder = platform::AppDataFolder();
  return folder.empty() ? "" : folder + "/quillmere.ini";
}

}  // namespace

int main(int argc, char** argv) {
  // Before the application is made: these need no display.
  if (const std::optional<std::string> reply = app::InformationOptionText(argc, argv))
    return std::fputs(reply->c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;

  if (!app::HasDisplay(argc, argv, [](const char* name) { return std::getenv(name); })) {
    std::fputs(app::NoDisplayText().c_str(), stderr);
    return 2;
  }

  // Set explicitly, whatever the shell left them at (a background job starts
  // with SIGINT ignored): a stop signal ends a run as the close box does.
  platform::CatchStopSignals();
  std::setlocale(LC_ALL, "");
  gui::Application application(argc, argv);
  // Read once the application has taken out the options meant for Qt.
  if (const std::string option = app::UnknownOption(argc, argv); !option.empty()) {
    std::fputs((app::kUnknownOption + option + "\n\n" + app::UsageText()).c_str(), stderr);
    return 2;
  }
  const std::string commandLine = app::CommandLineText(argc, argv);

  platform::QtPrompts prompts;
  common::MessageCatalogue texts;
  if (!app::LoadProgramText(texts, platform::ProgramFolder(), prompts)) return 1;

  platform::QtEventLoop windowEvents;
  gui::MainWindow* shown = nullptr;
  gui::StopSignalWatch events(windowEvents, [&shown] {
    if (shown != nullptr) shown->close();
  });
  platform::SystemClock clock;
  platform::SettingsRecordStore records(RecordFilePath());
  platform::PosixFileSystem fs{&text::LowerCaseAccented};  // listings in the program's name order
  platform::PosixCommandRunner commands;
  platform::SystemShutdown shutdown = platform::SystemShutdown::FromEnvironment(commands);
  platform::DesktopUrlOpener urls;
  gui::QtBusNotifier notifier(platform::SessionBusAddress(), &gui::ShowReportWindows);
  platform::LogindInhibitor inhibitor;
  engine::RunNotices notices({notifier, inhibitor, fs, clock, engine::OutcomeFolder(),
                              engine::ReadNoticeSettings(engine::SettingsFilePath())});
  gui::MainWindow window({texts, prompts, events, clock, records, fs, shutdown, urls, &notices});
  prompts.SetOwner(&window);
  shown = &window;
  window.Form_Load();
  if (app::AsksForUnattendedRun(commandLine))
    window.StartUnattendedRun(app::AsksForShutdown(commandLine));
  const int status = application.Exec();
  // Told as the signal would have told it, as the runner does.
  if (const int signal = platform::StopSignal(); signal != 0) return 128 + signal;
  return status;
}
