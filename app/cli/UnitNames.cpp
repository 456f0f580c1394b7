// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/UnitNames.h"

#include <string_view>
#include <vector>

namespace cli {

namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void AppendHexEscape(std::string& text, char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  text += "\\x";
  text += kHex[byte >> 4];
  text += kHex[byte & 0x0f];
}

// The path's components without empty and "." ones; false for a ".." one.
bool Components(const std::string& path, std::vector<std::string_view>& components) {
  std::string_view rest(path);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view component = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (component == "..") return false;
    if (!component.empty() && component != ".") components.push_back(component);
  }
  return true;
}

bool IsPlainExecCharacter(char c) {
  return IsAsciiLetterOrDigit(c) || std::string_view("/._+,:@=-").find(c) != std::string_view::npos;
}

}  // namespace

std::string EscapedPath(const std::string& path) {
  std::vector<std::string_view> components;
  if (path.empty() || path[0] != '/' || !Components(path, components)) return "";
  if (components.empty()) return "-";
  std::string escaped;
  for (const std::string_view component : components) {
    if (!escaped.empty()) escaped += '-';
    for (const char c : component) {
      // A unit name never begins with a point, as a hidden file would.
      const bool leadingPoint = escaped.empty() && c == '.';
      if (!leadingPoint && (IsAsciiLetterOrDigit(c) || c == ':' || c == '_' || c == '.')) {
        escaped += c;
      } else {
        AppendHexEscape(escaped, c);
      }
    }
  }
  return escaped;
}

std::string MountUnitName(const std::string& mountPoint) {
  const std::string escaped = EscapedPath(mountPoint);
  if (escaped.empty()) return "";
  std::string name = escaped + ".mount";
  return name.size() <= kUnitNameMax ? name : "";
}

std::string ExecWord(const std::string& word) {
  std::string doubled;
  bool plain = !word.empty();
  for (const char c : word) {
    if (c == '%' || c == '$') doubled += c;
    doubled += c;
    // Bytes of UTF-8 sequences stay as they are, unquoted.
    if (!IsPlainExecCharacter(c) && static_cast<unsigned char>(c) < 0x80) plain = false;
  }
  if (plain) return doubled;
  std::string quoted = "\"";
  for (const char c : doubled) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string ExecProgram(const std::string& path) {
  if (path.find_first_of("\"'\\") != std::string::npos) return "";
  const std::string program = WithoutSpecifiers(path);
  return program.find(' ') == std::string::npos ? program : "\"" + program + "\"";
}

std::string WithoutSpecifiers(const std::string& text) {
  std::string doubled;
  for (const char c : text) {
    if (c == '%') doubled += c;
    doubled += c;
  }
  return doubled;
}

}  // namespace cli
