// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NoticeSettings.h"

#include <cstdlib>
#include <optional>

#include "common/text/Text.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace engine {

namespace {

constexpr const char* kGroup = "Notifications";

bool IsOff(const std::string& value) {
  const std::string lower = text::LowerCaseAccented(value);
  return lower == "false" || lower == "0" || lower == "no" || lower == "off";
}

std::optional<int> PositiveNumber(const std::string& value) {
  char* end = nullptr;
  const long number = std::strtol(value.c_str(), &end, 10);
  if (end == value.c_str() || *end != '\0' || number < 1 || number > 36500) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

std::string SettingsFilePath() {
  const std::string folder = platform::AppDataFolder();
  return folder.empty() ? "" : folder + "/quillmere.ini";
}

NoticeSettings ReadNoticeSettings(const std::string& settingsFile) {
  NoticeSettings settings;
  if (!settingsFile.empty()) {
    if (const auto enabled = platform::IniValue(settingsFile, kGroup, "Enabled"))
      settings.notify = !IsOff(*enabled);
    if (const auto days = platform::IniValue(settingsFile, kGroup, "OverdueDays"))
      settings.overdueDays = PositiveNumber(*days).value_or(kDefaultOverdueDays);
  }
  if (const char* off = std::getenv("QUILLMERE_NO_NOTIFY"); off != nullptr && *off != '\0')
    settings.notify = false;
  return settings;
}

}  // namespace engine
