// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeptVersions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/IniFile.h"
#include "platform/VersionsFolder.h"

namespace engine {

namespace {

// 2026-12-19T02-00-00: digits where the pattern has 9.
bool IsRunName(const std::string& name) {
  constexpr std::string_view kPattern = "9999-99-99T99-99-99";
  if (name.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
    if (kPattern[i] == '9' ? !digit : name[i] != kPattern[i]) return false;
  }
  return true;
}

}  // namespace

int ReadKeepDays(const std::string& settingsFile) {
  if (settingsFile.empty()) return kDefaultKeepDays;
  const auto value = platform::IniValue(settingsFile, "Versions", "KeepDays");
  if (!value) return kDefaultKeepDays;
  char* end = nullptr;
  const long days = std::strtol(value->c_str(), &end, 10);
  if (end == value->c_str() || *end != '\0' || days < 0 || days > 36500) return kDefaultKeepDays;
  return static_cast<int>(days);
}

std::vector<std::string> RunsOlderThan(std::vector<std::string> runs, std::time_t now, int days) {
  // The names sort as their times do, so one name marks the limit.
  const std::string limit = platform::VersionsRunName(now - std::time_t{days} * 24 * 60 * 60);
  std::erase_if(runs, [&](const std::string& run) { return run >= limit; });
  return RunsOldestFirst(std::move(runs));
}

std::vector<std::string> RunsOldestFirst(std::vector<std::string> runs) {
  std::erase_if(runs, [](const std::string& run) { return !IsRunName(run); });
  std::sort(runs.begin(), runs.end());
  return runs;
}

std::string VersionsSummaryLine(int kept, int removed) {
  return "Previous copies kept in " + std::string(platform::kVersionsFolderName) + ": " +
         std::to_string(kept) + "; older run folders removed there: " + std::to_string(removed) +
         ".";
}

}  // namespace engine
