// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include <fstream>
#include <string_view>

namespace platform {

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

std::optional<std::string> IniValue(const std::string& path, const std::string& group,
                                    const std::string& key) {
  std::ifstream file(path);
  std::string line;
  bool inGroup = false;
  while (std::getline(file, line)) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') continue;
    if (text.front() == '[') {
      inGroup = text == "[" + group + "]";
      continue;
    }
    const std::size_t equals = text.find('=');
    if (!inGroup || equals == std::string_view::npos) continue;
    if (Trimmed(text.substr(0, equals)) == key) return Unquoted(Trimmed(text.substr(equals + 1)));
  }
  return std::nullopt;
}

}  // namespace platform
