// Whether the window can be shown at all, asked before the application is
// made: without a display Qt would abort the program with a message about
// reinstalling it, which helps nobody.
#pragma once

#include <functional>
#include <string>

namespace app {

// A variable's value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// True when DISPLAY or WAYLAND_DISPLAY is set, or when QT_QPA_PLATFORM or a
// "-platform NAME" argument names a platform that draws without one
// (offscreen, for example, as the tests and the package check use).
bool HasDisplay(int argc, const char* const* argv, const EnvironmentLookup& environment);

// The one line said instead of starting without a display.
std::string NoDisplayText();

}  // namespace app
