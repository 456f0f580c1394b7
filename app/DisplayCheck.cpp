#include "app/DisplayCheck.h"

#include <string_view>

#include "app/Texts.h"

namespace app {

namespace {

// Qt's platforms that need no window system; a platform text may list several
// (separated by ';') and give options after a ':'.
bool NamesDisplayFreePlatform(std::string_view platforms) {
  constexpr std::string_view kDisplayFree[] = {"offscreen", "minimal", "minimalegl",  "eglfs",
                                               "linuxfb",   "vnc",     "vkkhrdisplay"};
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    std::string_view candidate = platforms.substr(0, end);
    candidate = candidate.substr(0, candidate.find(':'));
    for (std::string_view name : kDisplayFree)
      if (candidate == name) return true;
    platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
  }
  return false;
}

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay(int argc, const char* const* argv, const EnvironmentLookup& environment) {
  if (IsSet(environment("DISPLAY")) || IsSet(environment("WAYLAND_DISPLAY"))) return true;
  // The argument wins over the variable, as it does for Qt.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "-platform") return NamesDisplayFreePlatform(argv[i + 1]);
  const char* platform = environment("QT_QPA_PLATFORM");
  return IsSet(platform) && NamesDisplayFreePlatform(platform);
}

std::string NoDisplayText() {
  return kNoDisplay;
}

}  // namespace app
