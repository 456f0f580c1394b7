#include "app/CommandLine.h"

#include <algorithm>

namespace app {

std::string CommandLineText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

bool AsksForUnattendedRun(const std::string& commandLine) {
  return !commandLine.empty();
}

std::string UnknownOption(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] == '-') return argv[i];
  return "";
}

bool AsksForShutdown(const std::string& commandLine) {
  // The word is ASCII: lower-casing the ASCII letters alone finds it, and leaves
  // the bytes of other characters as they are.
  std::string lower = commandLine;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower.find("shutdown") != std::string::npos;
}

}  // namespace app
