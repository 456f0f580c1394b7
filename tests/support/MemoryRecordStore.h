// SPDX-License-Identifier: GPL-3.0-or-later
// Named string values in memory, so that a test or a benchmark run leaves no
// settings file behind; reads or writes can be made to fail.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/RecordStore.h"

namespace testing_support {

class MemoryRecordStore final : public platform::RecordStore {
 public:
  std::map<std::pair<std::string, std::string>, std::string> values;
  bool failReads = false;
  bool failWrites = false;

  bool ReadString(const std::string& keyPath, const std::string& valueName,
                  std::string& value) override {
    const auto found = values.find({keyPath, valueName});
    if (failReads || found == values.end()) return false;
    value = found->second;
    return true;
  }
  bool WriteString(const std::string& keyPath, const std::string& valueName,
                   const std::string& value) override {
    if (failWrites) return false;
    values[{keyPath, valueName}] = value;
    return true;
  }
};

}  // namespace testing_support
