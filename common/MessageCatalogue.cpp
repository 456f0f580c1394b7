// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue: reads the program text file and hands out its texts.
//
// The file is UTF-8 text, one entry a line: the message number (1 to 32767),
// one or more blanks or tabs, and the text, which runs to the end of the line
// (a CR before the line feed is dropped; trailing blanks are kept, since some
// texts are followed directly by a number). Lines whose first non-blank
// character is "#" are comments; blank lines are ignored. Load codes: 0 no
// entries; -1 cannot open; -3 file larger than kMaxFileBytes; -6 nothing but
// blanks; -7 read error; -8 out of memory; -500-n a malformed entry at line n
// (no text, no number, a number out of range); -1000-n a text longer than
// 1024 characters at line n; -1500-n a number already used, at line n. Those
// codes can name lines up to 500 only; beyond, the first two give -5.
#include "common/MessageCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string_view>

#include "common/text/Text.h"

namespace common {

namespace {

constexpr int kHighestNumber = 32767;
constexpr long kMaxTextLength = 1024;
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr int kHighestNamedLine = 500;
constexpr int kUnnamedLine = -5;

constexpr int kNoText = 0;
constexpr int kTooMuchText = -3;
constexpr int kEmptyFile = -6;
constexpr int kReadError = -7;
constexpr int kOutOfMemory = -8;

int MissingStringAt(int line) {
  return line <= kHighestNamedLine ? -500 - line : kUnnamedLine;
}
int StringTooLongAt(int line) {
  return line <= kHighestNamedLine ? -1000 - line : kUnnamedLine;
}
int DuplicateAt(int line) {
  return -1500 - line;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the whole file into text; 0 on success, else a load code.
int ReadFile(const std::string& path, std::string& text) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return kCannotOpenFile;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    if (text.size() + got > kMaxFileBytes) return kTooMuchText;
    text.append(buffer, got);
  }
  return std::ferror(file.get()) ? kReadError : 0;
}

bool IsBlankOrTab(char c) {
  return c == ' ' || c == '\t';
}

std::string_view SkipBlanksAndTabs(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

// Reads the leading message number of an entry; 0 when there is no valid one.
int ReadNumber(std::string_view& line) {
  int number = 0;
  std::size_t pos = 0;
  for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos) {
    number = number * 10 + (line[pos] - '0');
    if (number > kHighestNumber) return 0;
  }
  if (pos == 0 || (pos < line.size() && !IsBlankOrTab(line[pos]))) return 0;
  line.remove_prefix(pos);
  return number;
}

}  // namespace

int MessageCatalogue::Load(const std::string& path) {
  texts_.clear();
  present_.clear();
  try {
    std::string content;
    if (const int failed = ReadFile(path, content); failed != 0) return failed;
    if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);  // byte-order mark
    if (content.find_first_not_of(" \t\r\n") == std::string::npos) return kEmptyFile;
    int count = 0;
    int lineNumber = 0;
    for (std::string_view rest = content; !rest.empty();) {
      ++lineNumber;
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(std::min(end + 1, rest.size()));
      if (line.ends_with('\r')) line.remove_suffix(1);
      if (const int code = AddLine(SkipBlanksAndTabs(line), lineNumber, count); code != 0) {
        texts_.clear();
        present_.clear();
        return code;
      }
    }
    return count == 0 ? kNoText : count;
  } catch (const std::bad_alloc&) {
    texts_.clear();
    present_.clear();
    return kOutOfMemory;
  }
}

int MessageCatalogue::AddLine(std::string_view line, int lineNumber, int& count) {
  if (line.empty() || line.front() == '#') return 0;
  const int number = ReadNumber(line);
  const std::string_view text = SkipBlanksAndTabs(line);
  if (number == 0 || text.empty()) return MissingStringAt(lineNumber);
  if (text::Len(text) > kMaxTextLength) return StringTooLongAt(lineNumber);
  const auto index = static_cast<std::size_t>(number);
  if (index < present_.size() && present_[index]) return DuplicateAt(lineNumber);
  if (index >= texts_.size()) {
    texts_.resize(index + 1);
    present_.resize(index + 1, false);
  }
  texts_[index] = text;
  present_[index] = true;
  ++count;
  return 0;
}

std::string MessageCatalogue::GetText(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= texts_.size()) return {};
  const std::string& text = texts_[static_cast<std::size_t>(number)];
  return text == "~" ? std::string() : text;
}

std::string LoadErrorMessage(int n, const std::string& path) {
  const auto atLine = [](const char* what, int line) {
    return std::string(what) + " " + std::to_string(line) + ".";
  };
  switch (n) {
    case 0: return "No program text was read.";
    case -1: return "Cannot open file containing program text.\r\n" + path;
    case -2: return "Particular memory allocation error.";
    case -3: return "Too much program text.";
    case -4: return "Text not recovered.";
    case -6: return "File is empty.";
    case -7: return "Error reading file.";
    case -8: return "General memory allocation error.";
    default: break;
  }
  if (n > 0) return {};
  if (n < -1500) return atLine("Duplicate in program text at line", -n - 1500);
  if (n <= -1001) return atLine("String too long at line", -n - 1000);
  if (n <= -501) return atLine("Missing string at line", -n - 500);
  return "Error " + std::to_string(n);
}

std::string ProgramTextFileName() {
  std::string name = "QMB";
  for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
  return name + ".dat";
}

}  // namespace common
