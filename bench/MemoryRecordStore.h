// A record store that keeps its values in memory, so a benchmark run leaves no
// settings file behind.
#pragma once

#include <map>
#include <string>

#include "platform/RecordStore.h"

namespace bench {

class MemoryRecordStore final : public platform::RecordStore {
 public:
  bool ReadString(const std::string& keyPath, const std::string& valueName,
                  std::string& value) override {
    const auto found = values_.find(keyPath + "\\" + valueName);
    if (found == values_.end()) return false;
    value = found->second;
    return true;
  }
  bool WriteString(const std::string& keyPath, const std::string& valueName,
                   const std::string& value) override {
    values_[keyPath + "\\" + valueName] = value;
    return true;
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace bench
