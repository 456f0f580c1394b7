#include "app/InformationOptions.h"

#include <string_view>

#include "common/VersionText.h"

namespace app {

namespace {

bool HasArgument(int argc, const char* const* argv, std::string_view wanted) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] == wanted) return true;
  return false;
}

}  // namespace

std::optional<std::string> InformationOptionText(int argc, const char* const* argv) {
  if (HasArgument(argc, argv, "--help") || HasArgument(argc, argv, "-h")) return UsageText();
  if (HasArgument(argc, argv, "--version")) return VersionLine();
  return std::nullopt;
}

std::string UsageText() {
  return "Usage: quillmere [WORD...]\n"
         "       quillmere --help | --version\n"
         "\n"
         "Without a command line, Quillmere opens its window and waits for you.\n"
         "It needs a display; quillmere-cli runs back-ups without one.\n"
         "\n"
         "With any other command line it runs unattended, for example from a scheduler:\n"
         "it starts as usual, backs up new and modified files with the setup saved for\n"
         "the next run, shows the report and stays open. The words are never read as\n"
         "file names. If they contain \"shutdown\" (in any case), the computer\n"
         "is then powered off after 30 seconds unless the notice on the screen is clicked.\n"
         "A word that begins with \"-\", other than the options below, is refused (exit 2).\n"
         "\n"
         "  -h, --help show this text and exit\n"
         "  --version  show the program's name and version and exit\n"
         "\n"
         "Environment:\n"
         "  QUILLMERE_SHUTDOWN_COMMAND  a program to run in place of the system's\n"
         "                              shutdown programs, to try the shutdown safely\n";
}

std::string VersionLine() {
  return "Quillmere " + common::ProgramVersionText() + "\n";
}

}  // namespace app
