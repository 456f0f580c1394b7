#include "common/Registry3.h"

#include <array>

#include "common/StrProc.h"

namespace Registry3 {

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
  if (!records.ReadString(keyPath, valueName, data) || StrProc::Len(data) < 10) return "";
  if (const std::size_t nul = data.find('\0'); nul != std::string::npos) data.resize(nul);
  StrProc::StripTrailingControlCodes(data);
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

}  // namespace Registry3
