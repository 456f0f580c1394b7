// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MountPointRecord.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/PrivateFolders.h"
#include "platform/WriteFully.h"

namespace platform {

namespace {

// A record is a few lines, "NAME VALUE" each, the values escaped as mountinfo
// escapes its fields so that any path stays on its line.
constexpr std::string_view kHeader = "quillmere mount point 1";

bool Failed(FsError& error, int systemError) {
  error = ErrorFromErrno(systemError);
  return false;
}

std::string Key(std::string target) {
  while (target.size() > 1 && target.back() == '/') target.pop_back();
  return target;
}

std::string Line(std::string_view name, const std::string& value) {
  return std::string(name) + " " + EscapeField(value) + "\n";
}

// The value of the line "NAME VALUE"; false when the line is not that field.
bool Field(const std::string& line, std::string_view name, std::string& value) {
  if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ' ')
    return false;
  value = UnescapeField(line.substr(name.size() + 1));
  return true;
}

// Writes the whole file under a temporary name beside it and renames it into place.
bool ReplaceFile(const std::string& path, const std::string& text, FsError& error) {
  std::string temporary = path + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Failed(error, errno);
  int failure = WriteFully(fd, text);
  if (failure == 0 && fdatasync(fd) != 0) failure = errno;
  if (close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
  if (failure == 0) return true;
  unlink(temporary.c_str());
  return Failed(error, failure);
}

}  // namespace

std::string MountPointRecordName(const std::string& target) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (unsigned char c : Key(target)) hash = (hash ^ c) * 0x100000001b3ULL;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.mount", static_cast<unsigned long long>(hash));
  return name;
}

bool ReadMountPointRecord(const std::string& folder, const std::string& target, Mount& mount) {
  if (folder.empty()) return false;
  std::ifstream file(folder + "/" + MountPointRecordName(target));
  std::string line;
  if (!std::getline(file, line) || line != kHeader) return false;
  std::string recordedTarget;
  if (!std::getline(file, line) || !Field(line, "target", recordedTarget) ||
      recordedTarget != Key(target)) {
    return false;  // another target's record, of the same name
  }
  Mount read;
  bool havePoint = false;
  while (std::getline(file, line)) {
    havePoint = Field(line, "mount-point", read.mountPoint) || havePoint;
    Field(line, "source", read.source);
    Field(line, "type", read.type);
  }
  if (!havePoint || read.mountPoint.empty()) return false;
  mount = read;
  return true;
}

bool WriteMountPointRecord(const std::string& folder, const std::string& target, const Mount& mount,
                           FsError& error) {
  if (folder.empty()) return Failed(error, ENOENT);
  if (const int failure = MakePrivateFolders(folder); failure != 0) return Failed(error, failure);
  const std::string text = std::string(kHeader) + "\n" + Line("target", Key(target)) +
                           Line("mount-point", mount.mountPoint) + Line("source", mount.source) +
                           Line("type", mount.type);
  const std::string path = folder + "/" + MountPointRecordName(target);
  // Every back-up that succeeds records its mount again, mostly the same one:
  // a record that says so already is left as it is, since its flush would
  // wait for whatever else the disk is writing.
  std::ifstream existing(path, std::ios::binary);
  const std::string held{std::istreambuf_iterator<char>(existing),
                         std::istreambuf_iterator<char>()};
  if (existing && held == text) return true;
  return ReplaceFile(path, text, error);
}

}  // namespace platform
