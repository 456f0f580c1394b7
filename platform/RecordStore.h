// SPDX-License-Identifier: GPL-3.0-or-later
// A per-user store of small named string values: where the program keeps the
// time of its previous start.
#pragma once

#include <string>

namespace platform {

class RecordStore {
 public:
  virtual ~RecordStore() = default;
  // False when the key or the value does not exist or cannot be read.
  virtual bool ReadString(const std::string& keyPath, const std::string& valueName,
                          std::string& value) = 0;
  // Creates the key when it is missing. False when the value could not be stored.
  virtual bool WriteString(const std::string& keyPath, const std::string& valueName,
                           const std::string& value) = 0;
};

}  // namespace platform
