// The command line as the one string the program reads: the arguments after the
// program's name, joined by blanks, never parsed.
#pragma once

#include <string>

namespace app {

std::string CommandLineText(int argc, const char* const* argv);

}  // namespace app
