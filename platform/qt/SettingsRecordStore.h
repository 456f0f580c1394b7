// SPDX-License-Identifier: GPL-3.0-or-later
// The previous-run record kept in a small INI settings file: a key path such as
// "Software\Maker\Program" becomes the group Software/Maker/Program.
#pragma once

#include <string>

#include "platform/RecordStore.h"

namespace platform {

class SettingsRecordStore final : public RecordStore {
 public:
  // An empty path (no application-data folder) stores nothing.
  explicit SettingsRecordStore(std::string iniPath);

  bool ReadString(const std::string& keyPath, const std::string& valueName,
                  std::string& value) override;
  bool WriteString(const std::string& keyPath, const std::string& valueName,
                   const std::string& value) override;

 private:
  std::string iniPath_;
};

}  // namespace platform
