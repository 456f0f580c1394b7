// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OutcomeRecord.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "folders/FolderServices.h"
#include "platform/Paths.h"

namespace engine {

namespace {

constexpr std::string_view kHeader = "quillmere outcome 1";
constexpr std::string_view kSuffix = ".outcome";
constexpr std::size_t kMaxRecordBytes = 64 * 1024;

// One file per target, named by a hash of its path, since a path may be longer
// than a file name can be; the path inside tells two targets of one hash apart.
std::string FileName(const std::string& target) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (const unsigned char c : target) hash = (hash ^ c) * 0x100000001b3ULL;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return name + std::string(kSuffix);
}

// A value on one line: a path may hold a line break, and "%" escapes itself.
std::string Escaped(const std::string& value) {
  std::string escaped;
  for (const char c : value) {
    if (c == '%')
      escaped += "%25";
    else if (c == '\n')
      escaped += "%0A";
    else if (c == '\r')
      escaped += "%0D";
    else
      escaped += c;
  }
  return escaped;
}

std::string Unescaped(std::string_view value) {
  std::string plain;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string_view code = value.substr(i, 3);
    if (code == "%25" || code == "%0A" || code == "%0D") {
      plain += code == "%25" ? '%' : code == "%0A" ? '\n' : '\r';
      i += 2;
    } else {
      plain += value[i];
    }
  }
  return plain;
}

std::time_t TimeValue(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && end != text.c_str() && *end == '\0' && value > 0
             ? static_cast<std::time_t>(value)
             : 0;
}

void TakeField(OutcomeRecord& record, std::string_view key, const std::string& value) {
  if (key == "target") record.target = value;
  if (key == "attempt") record.attemptTime = TimeValue(value);
  if (key == "outcome") record.attemptOutcome = value;
  if (key == "success") record.successTime = TimeValue(value);
  if (key == "missed-notice") record.missedNoticeDay = value;
}

// False for a file that is no record of this program's.
bool Parse(const std::string& text, OutcomeRecord& record) {
  std::size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    if (first) {
      if (line != kHeader) return false;
      first = false;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos)
      TakeField(record, line.substr(0, equals), Unescaped(line.substr(equals + 1)));
  }
  return !first && !record.target.empty();
}

bool ReadFile(platform::FileSystem& fs, const std::string& path, OutcomeRecord& record) {
  std::string text;
  platform::FsError error;
  return fs.ReadTextFile(path, text, error, kMaxRecordBytes) && Parse(text, record);
}

// "/media/usb/" and "/media/usb" are one target, as the window and the runner
// may give it either way.
std::string TargetKey(const std::string& target) {
  std::string key = target;
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

std::vector<std::string> Lines(const OutcomeRecord& record) {
  return {std::string(kHeader),
          "target=" + Escaped(TargetKey(record.target)),
          "attempt=" + std::to_string(static_cast<long long>(record.attemptTime)),
          "outcome=" + Escaped(record.attemptOutcome),
          "success=" + std::to_string(static_cast<long long>(record.successTime)),
          "missed-notice=" + Escaped(record.missedNoticeDay)};
}

}  // namespace

std::string OutcomeFolder() {
  const std::string state = platform::StateFolder();
  return state.empty() ? "" : state + "/quillmere/outcomes";
}

OutcomeRecord ReadOutcome(platform::FileSystem& fs, const std::string& folder,
                          const std::string& target) {
  const std::string key = TargetKey(target);
  OutcomeRecord record;
  if (!folder.empty() && ReadFile(fs, folder + "/" + FileName(key), record) && record.target == key)
    return record;
  OutcomeRecord none;
  none.target = key;
  return none;
}

std::vector<OutcomeRecord> ReadAllOutcomes(platform::FileSystem& fs, const std::string& folder) {
  std::vector<OutcomeRecord> records;
  platform::FolderListing listing;
  platform::FsError error;
  if (folder.empty() || !fs.ListFolder(folder, platform::ListDetail::NamesOnly, listing, error))
    return records;
  for (const platform::FileEntry& file : listing.files) {
    OutcomeRecord record;
    if (file.name.ends_with(kSuffix) && ReadFile(fs, folder + "/" + file.name, record))
      records.push_back(record);
  }
  std::sort(records.begin(), records.end(),
            [](const OutcomeRecord& a, const OutcomeRecord& b) { return a.target < b.target; });
  return records;
}

bool WriteOutcome(platform::FileSystem& fs, const std::string& folder, const OutcomeRecord& record,
                  platform::FsError& error) {
  if (folder.empty() || !folders::CreateFolderPath(fs, folder)) {
    error = platform::ErrorFromErrno(ENOENT);
    return false;
  }
  const std::string path = folder + "/" + FileName(TargetKey(record.target));
  const std::string fresh = path + ".new";
  platform::FsError ignored;
  fs.DeleteFile(fresh, ignored);  // what a killed write left
  platform::TextFileOptions options;
  options.newFile = true;
  return fs.WriteTextFile(fresh, Lines(record), platform::LineBreak::Lf, error, options) &&
         fs.RenameFile(fresh, path, error);
}

}  // namespace engine
