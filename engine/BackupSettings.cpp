// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BackupSettings.h"

#include <cstdlib>

#include "common/text/Text.h"
#include "platform/IniFile.h"

namespace engine {

namespace {

constexpr const char* kGroup = "Backup";

// The most copies made at once that a setting may ask for.
constexpr long kMostCopyThreads = 64;

bool IsOn(const std::string& value) {
  const std::string lower = text::LowerCaseAccented(value);
  return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

}  // namespace

int CopyThreadsValue(const std::string& value) {
  char* end = nullptr;
  const long number = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || *end != '\0' || number < 0 || number > kMostCopyThreads) return 0;
  return static_cast<int>(number);
}

BackupSettings ReadBackupSettings(const std::string& settingsFile) {
  BackupSettings settings;
  if (settingsFile.empty()) return settings;
  if (const auto verify = platform::IniValue(settingsFile, kGroup, "Verify"))
    settings.verify = IsOn(*verify);
  if (const auto threads = platform::IniValue(settingsFile, kGroup, "CopyThreads"))
    settings.copyThreads = CopyThreadsValue(*threads);
  return settings;
}

}  // namespace engine
