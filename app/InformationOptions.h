// --help and --version: answered on standard output before the application and
// any window are made, so that they work without a display. They are the one
// exception to "any command line starts an unattended back-up": a person who
// types them expects an answer, not a back-up.
#pragma once

#include <optional>
#include <string>

namespace app {

// The usage text when an argument is exactly "--help" or "-h", else the program's name
// and version when one is exactly "--version"; nothing for every other command
// line, which keeps its meaning.
std::optional<std::string> InformationOptionText(int argc, const char* const* argv);

std::string UsageText();
std::string VersionLine();  // "Quillmere 1.06" and a line break

}  // namespace app
