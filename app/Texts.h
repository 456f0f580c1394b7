// The program's own texts at start-up: its usage and its version line.
#pragma once

#include <string>

namespace app {

inline const std::string kUsage =
    "Usage: quillmere [WORD...]\n"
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
inline const std::string kNoDisplay =
    "quillmere: the window needs a display, and none is set (DISPLAY, WAYLAND_DISPLAY); "
    "quillmere-cli runs back-ups without one.\n";
inline const std::string kUnknownOption = "quillmere: unknown option ";
inline const std::string kVersionPrefix = "Quillmere ";

}  // namespace app
