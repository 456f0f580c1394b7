// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PreviousRunRecord.h"

#include <array>

#include "common/text/Text.h"

namespace common {

namespace {

std::string Formatted(const std::tm& local, const char* format) {
  std::array<char, 128> buffer{};
  const std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &local);
  return std::string(buffer.data(), length);
}

// What a previous start left, or "" when nothing usable is there.
std::string PreviousRun(platform::RecordStore& records, const std::string& keyPath,
                        const std::string& valueName) {
  std::string data;
  if (!records.ReadString(keyPath, valueName, data) || text::Len(data) < 10) return "";
  if (const std::size_t nul = data.find('\0'); nul != std::string::npos) data.resize(nul);
  text::StripTrailingControlCodes(data);
  return data;
}

}  // namespace

std::string StartTimeText(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return Formatted(local, "%x") + " at " + Formatted(local, "%X");
}

std::string RecordThisRun(platform::RecordStore& records, const platform::Clock& clock,
                          const std::string& keyPath, const std::string& valueName) {
  std::string previous = PreviousRun(records, keyPath, valueName);
  records.WriteString(keyPath, valueName, StartTimeText(clock.Now()));
  return previous;
}

}  // namespace common
