// The command line as the one string the program reads: the arguments after the
// program's name, joined by blanks, never parsed. Two facts of it count.
#pragma once

#include <string>

namespace app {

std::string CommandLineText(int argc, const char* const* argv);

// Any command line at all asks for an unattended back-up of new and modified
// files with the last-run setup; no file name or option is taken from it.
bool AsksForUnattendedRun(const std::string& commandLine);

// The first argument that looks like an option ("-x", "--dry-run"), once Qt has
// taken out its own and --help, -h and --version have been answered; empty when
// there is none. Such a word is refused rather than taken as a request for an
// unattended back-up or a power-off that its writer did not mean.
std::string UnknownOption(int argc, const char* const* argv);

// "shutdown" in any case anywhere in it, "/SHUTDOWN" and "noshutdown" too, asks
// for the computer to be shut down after that back-up.
bool AsksForShutdown(const std::string& commandLine);

}  // namespace app
