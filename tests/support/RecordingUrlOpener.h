// SPDX-License-Identifier: GPL-3.0-or-later
// A URL opener for tests: records the addresses and answers with `result`
// (0: handed on).
#pragma once

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace testing_support {

class RecordingUrlOpener final : public platform::UrlOpener {
 public:
  int Open(const std::string& address) override {
    opened.push_back(address);
    return result;
  }

  std::vector<std::string> opened;
  int result = 0;
};

}  // namespace testing_support
