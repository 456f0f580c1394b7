// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LocalTime.h"

namespace common {

std::string LocalTimeText(std::time_t moment, const char* format) {
  std::tm local{};
  char text[64] = "";
  if (localtime_r(&moment, &local) != nullptr) std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace common
