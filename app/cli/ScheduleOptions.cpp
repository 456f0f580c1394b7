// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ScheduleOptions.h"

#include <string_view>

#include "app/cli/ScheduleTexts.h"

namespace cli {

namespace {

struct ActionName {
  std::string_view option;
  ScheduleAction action;
};

constexpr ActionName kActions[] = {
    {"--when-mounted", ScheduleAction::WhenMounted},
    {"--daily", ScheduleAction::Daily},
    {"--list", ScheduleAction::List},
    {"--off", ScheduleAction::Off},
};

// True when the argument names an action; a second, different one is an error.
bool TakeAction(std::string_view argument, ParsedSchedule& parsed) {
  for (const ActionName& known : kActions) {
    if (argument != known.option) continue;
    if (parsed.options.action != ScheduleAction::None && parsed.options.action != known.action)
      parsed.error = kOneScheduleAction;
    parsed.options.action = known.action;
    return true;
  }
  return false;
}

// "--setup FILE" or "--setup=FILE"; advances i past the value.
bool TakeSetup(int argc, const char* const* argv, int& i, ParsedSchedule& parsed) {
  const std::string_view argument = argv[i];
  static constexpr std::string_view kSetup = "--setup";
  if (argument == kSetup) {
    if (i + 1 < argc) parsed.options.setupFile = argv[++i];
  } else if (argument.substr(0, kSetup.size() + 1) == "--setup=") {
    parsed.options.setupFile = argument.substr(kSetup.size() + 1);
  } else {
    return false;
  }
  if (parsed.options.setupFile.empty()) parsed.error = kSetupNeedsFile;
  return true;
}

std::string CombinationError(const ScheduleOptions& options) {
  if (options.action == ScheduleAction::None) return kOneScheduleAction;
  if (!options.setupFile.empty() && options.action != ScheduleAction::WhenMounted)
    return kSetupGoesWithWhenMounted;
  return "";
}

}  // namespace

bool IsScheduleCommand(int argc, const char* const* argv) {
  return argc > 1 && std::string_view(argv[1]) == kScheduleWord;
}

ParsedSchedule ParseScheduleCommandLine(int argc, const char* const* argv) {
  ParsedSchedule parsed;
  for (int i = 2; i < argc && parsed.error.empty(); ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      parsed.help = true;
    } else if (!TakeAction(argument, parsed) && !TakeSetup(argc, argv, i, parsed)) {
      parsed.error = UnknownScheduleArgument(std::string(argument));
    }
  }
  if (parsed.error.empty() && !parsed.help) parsed.error = CombinationError(parsed.options);
  return parsed;
}

}  // namespace cli
