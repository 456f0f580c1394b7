// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BackupSettings.h"

#include "common/text/Text.h"
#include "platform/IniFile.h"

namespace engine {

namespace {

constexpr const char* kGroup = "Backup";

bool IsOn(const std::string& value) {
  const std::string lower = text::LowerCaseAccented(value);
  return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

}  // namespace

BackupSettings ReadBackupSettings(const std::string& settingsFile) {
  BackupSettings settings;
  if (settingsFile.empty()) return settings;
  if (const auto verify = platform::IniValue(settingsFile, kGroup, "Verify"))
    settings.verify = IsOn(*verify);
  return settings;
}

}  // namespace engine
