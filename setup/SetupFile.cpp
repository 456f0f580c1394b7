// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "platform/TemporaryNames.h"
#include "setup/Texts.h"

namespace setup {

namespace {

constexpr std::int64_t kLargest16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kSmallest16 = std::numeric_limits<std::int16_t>::min();

// A number line: a blank, the digits and a blank; a minus sign takes the place
// of the first blank.
std::string NumberLine(int value) {
  const std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits + " ";
}

bool HoldsLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

bool AnyTextHoldsLineBreak(const Setup& setup) {
  for (const std::string& name : setup.includedFolders)
    if (HoldsLineBreak(name)) return true;
  return HoldsLineBreak(setup.sourceFolder) || HoldsLineBreak(setup.targetFolder) ||
         HoldsLineBreak(setup.excludedFilepaths) || HoldsLineBreak(setup.fileExtension);
}

constexpr int kNameTries = 16;  // unique temporary names tried before giving up

// Writes the lines into a new file beside path with a name nobody can foresee,
// made exclusively: a link planted at a temporary name cannot redirect the
// write. Gives the temporary file's path, or "" with the error.
std::string WriteTemporaryFile(platform::FileSystem& fs, const std::string& path,
                               const std::vector<std::string>& lines,
                               std::optional<mode_t> permissions, platform::FsError& error) {
  const std::size_t slash = path.rfind(common::kPathSeparator);
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  platform::NameLetters letters;
  for (int i = 0; i < kNameTries; ++i) {
    // Beside the file, hidden, so that the user's folder shows nothing while it lives.
    std::string temporary =
        path.substr(0, nameStart) + platform::SavingName(path.substr(nameStart), letters);
    if (fs.WriteTextFile(temporary, lines, platform::LineBreak::CrLf, error,
                         {.newFile = true, .permissions = permissions})) {
      return temporary;
    }
    if (error.systemError != EEXIST) return "";
  }
  return "";
}

// The lines of a text, each without its LF and without a CR just before it; a
// last line without a line break counts as a line.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  bool Next(std::string& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    std::string_view taken = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (end != std::string_view::npos && !taken.empty() && taken.back() == '\r')
      taken.remove_suffix(1);
    line.assign(taken);
    return true;
  }

 private:
  std::string_view rest_;
};

// Reads the fields in file order; each step returns 0 or the error that ends the reading.
class FieldReader {
 public:
  FieldReader(platform::FileSystem& fs, std::string_view text, std::vector<DroppedName>* dropped)
      : fs_(fs), lines_(text), dropped_(dropped) {}

  int Text(std::string& field) { return lines_.Next(field) ? 0 : kErrorInputPastEnd; }

  // Blanks around the digits are skipped; an empty line reads as 0.
  int Number(std::int64_t& value) {
    std::string line;
    if (!lines_.Next(line)) return kErrorInputPastEnd;
    const std::string digits = text::Trim(line);
    if (digits.empty()) {
      value = 0;
      return 0;
    }
    const char* first = digits.data();
    const char* last = first + digits.size();
    const auto [end, failure] = std::from_chars(first, last, value);
    if (failure == std::errc::result_out_of_range) return kErrorOverflow;
    if (failure != std::errc() || end != last) return kErrorTypeMismatch;
    if (value > kLargest16 || value < kSmallest16) return kErrorOverflow;
    return 0;
  }

  // A check box takes 0, 1 and 2 (grey).
  int CheckValue(CheckBox& field) {
    std::int64_t value = 0;
    if (int error = Number(value); error != 0) return error;
    if (value < 0 || value > 2) return kErrorInvalidPropertyValue;
    field = static_cast<CheckBox>(value);
    return 0;
  }

  // The modified-since list takes 0 to 4. No entry chosen (-1) is refused too:
  // it would leave every file outside the date filter and copy nothing.
  int ListIndex(int& field) {
    std::int64_t value = 0;
    if (int error = Number(value); error != 0) return error;
    if (value < 0 || value > 4) return kErrorInvalidPropertyValue;
    field = static_cast<int>(value);
    return 0;
  }

  int IncludedFolders(Setup& setup) {
    std::int64_t count = 0;
    if (int error = Number(count); error != 0) return error;
    for (std::int64_t i = 0; i < count; ++i) {
      std::string name;
      if (int error = Text(name); error != 0) return error;
      AddIncludedName(fs_, name, setup, dropped_);
    }
    return 0;
  }

 private:
  platform::FileSystem& fs_;
  LineReader lines_;
  std::vector<DroppedName>* dropped_;
};

}  // namespace

std::vector<std::string> SetupLines(const Setup& setup) {
  std::vector<std::string> lines = {
      setup.sourceFolder,
      setup.targetFolder,
      NumberLine(static_cast<int>(setup.suppressDetailedReports)),
      NumberLine(static_cast<int>(setup.saveSetupOnQuit)),
      NumberLine(static_cast<int>(setup.excludeFilesInSourceFolder)),
      NumberLine(static_cast<int>(setup.includeSubfolders)),
      NumberLine(setup.modifiedSince),
      NumberLine(static_cast<int>(setup.pauseAfterFirstCopy)),
      setup.excludedFilepaths,
      NumberLine(static_cast<int>(setup.includedFolders.size())),
  };
  lines.insert(lines.end(), setup.includedFolders.begin(), setup.includedFolders.end());
  lines.push_back(setup.fileExtension);
  return lines;
}

bool WriteSetupFile(platform::FileSystem& fs, const std::string& path, const Setup& setup,
                    platform::FsError& error) {
  if (AnyTextHoldsLineBreak(setup)) {
    error = platform::FsError{platform::kErrorBadFileName, 0, kTextHoldsLineBreak};
    return false;
  }
  if (path.empty()) {
    error = platform::FsError{platform::kErrorPathNotFound, 0, kNoFileName};
    return false;
  }
  // The replacement takes the place of the file rather than writing into it, so
  // the file's own protection is honoured here: a read-only file is refused as
  // writing into it would be, and the replacement keeps the file's permissions.
  platform::FileStatus existing;
  platform::FsError absent;
  const bool replacing =
      fs.Stat(path, existing, absent) && existing.kind == platform::FileKind::File;
  if (replacing && (existing.mode & S_IWUSR) == 0) {
    error = platform::ErrorFromErrno(EACCES);
    return false;
  }
  const std::optional<mode_t> permissions =
      replacing ? std::optional<mode_t>(existing.mode & 07777) : std::nullopt;
  const std::string temporary = WriteTemporaryFile(fs, path, SetupLines(setup), permissions, error);
  if (temporary.empty()) return false;
  if (fs.RenameFile(temporary, path, error)) return true;
  platform::FsError ignored;
  fs.DeleteFile(temporary, ignored);
  return false;
}

int ReadSetupText(platform::FileSystem& fs, const std::string& text, Setup& setup,
                  std::vector<DroppedName>* dropped) {
  FieldReader file(fs, text, dropped);
  int error = 0;
  // Each field is read only while nothing has failed; the first failure is the result.
  auto read = [&error](auto step) {
    if (error == 0) error = step();
  };
  read([&] { return file.Text(setup.sourceFolder); });
  read([&] { return file.Text(setup.targetFolder); });
  read([&] { return file.CheckValue(setup.suppressDetailedReports); });
  read([&] { return file.CheckValue(setup.saveSetupOnQuit); });
  read([&] { return file.CheckValue(setup.excludeFilesInSourceFolder); });
  read([&] { return file.CheckValue(setup.includeSubfolders); });
  read([&] { return file.ListIndex(setup.modifiedSince); });
  read([&] { return file.CheckValue(setup.pauseAfterFirstCopy); });
  read([&] { return file.Text(setup.excludedFilepaths); });
  read([&] { return file.IncludedFolders(setup); });
  read([&] { return file.Text(setup.fileExtension); });
  return error;
}

bool IsSetupText(platform::FileSystem& fs, const std::string& text) {
  if (text.find('\0') != std::string::npos) return false;
  Setup probe;
  if (ReadSetupText(fs, text, probe) != 0) return false;
  const auto absoluteOrEmpty = [](const std::string& folder) {
    return folder.empty() || folder.front() == '/';
  };
  return absoluteOrEmpty(probe.sourceFolder) && absoluteOrEmpty(probe.targetFolder);
}

int ReadSetupFile(platform::FileSystem& fs, const std::string& path, Setup& setup,
                  std::vector<DroppedName>* dropped) {
  std::string text;
  platform::FsError error;
  if (!fs.ReadTextFile(path, text, error, kMaxSetupFileBytes)) {
    if (error.systemError == EFBIG) return kErrorFileTooLarge;
    return error.number > 0 ? error.number : platform::kErrorOther;
  }
  return ReadSetupText(fs, text, setup, dropped);
}

}  // namespace setup
