#include "app/InformationOptions.h"

#include <string_view>

#include "app/Texts.h"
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
  return kUsage;
}

std::string VersionLine() {
  return kVersionPrefix + common::ProgramVersionText() + "\n";
}

}  // namespace app
