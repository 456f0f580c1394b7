// SPDX-License-Identifier: GPL-3.0-or-later
// The back-up settings kept in the program's settings file (see
// engine/NoticeSettings.h for where it lies), which both programs read.
#pragma once

#include <string>

namespace engine {

struct BackupSettings {
  bool verify = false;  // every copy is read back and compared once the run is flushed
};

// [Backup] Verify=true (or 1, yes, on) makes every back-up verify its copies;
// a value that cannot be read, or no file, keeps the default.
BackupSettings ReadBackupSettings(const std::string& settingsFile);

}  // namespace engine
