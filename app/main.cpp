// The program's entry: --help and --version, the locale, the application, the
// services, the catalogue, then the main window's load event.
#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

#include "app/InformationOptions.h"
#include "app/ProgramText.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/Application.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"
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

  std::setlocale(LC_ALL, "");
  gui::Application application(argc, argv);

  platform::QtPrompts prompts;
  common::MessageCatalogue texts;
  if (!app::LoadProgramText(texts, platform::ProgramFolder(), prompts)) return 1;

  platform::QtEventLoop events;
  platform::SystemClock clock;
  platform::SettingsRecordStore records(RecordFilePath());
  platform::PosixFileSystem fs;
  gui::MainWindow window({texts, prompts, events, clock, records, fs});
  prompts.SetOwner(&window);
  window.Form_Load();
  return application.Exec();
}
