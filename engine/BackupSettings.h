// SPDX-License-Identifier: GPL-3.0-or-later
// The back-up settings kept in the program's settings file (see
// engine/NoticeSettings.h for where it lies), which both programs read.
#pragma once

#include <string>

namespace engine {

struct BackupSettings {
  bool verify = false;  // every copy is read back and compared once the run is flushed
  int copyThreads = 0;  // copies made at once; 0: as the target's storage suits
};

// [Backup] Verify=true (or 1, yes, on) makes every back-up verify its copies;
// [Backup] CopyThreads=N sets how many copies are made at once (0: chosen by
// the target's storage, 1: one at a time). A value that cannot be read, or
// no file, keeps the default.
BackupSettings ReadBackupSettings(const std::string& settingsFile);

// A count of copies made at once as a setting gives it: 0 to 64, anything
// else (and 0) automatic.
int CopyThreadsValue(const std::string& value);

}  // namespace engine
