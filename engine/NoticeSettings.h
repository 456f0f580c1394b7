// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the end-of-run notifications and of the overdue back-up
// notice, kept in the program's settings file, which both programs read.
#pragma once

#include <string>

namespace engine {

inline constexpr int kDefaultOverdueDays = 7;

struct NoticeSettings {
  bool notify = true;                     // desktop notifications at the end of a run
  int overdueDays = kDefaultOverdueDays;  // a last success older than this is overdue
};

// $XDG_CONFIG_HOME/quillmere.ini; "" without a per-user application-data folder.
std::string SettingsFilePath();

// [Notifications] Enabled=false turns the notifications off, and so does a
// non-empty $QUILLMERE_NO_NOTIFY; [Notifications] OverdueDays=N (1 or more)
// sets the days. A value that cannot be read keeps the default.
NoticeSettings ReadNoticeSettings(const std::string& settingsFile);

}  // namespace engine
