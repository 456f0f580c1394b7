// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MountTable.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace platform {

namespace {

// The kernel's own file systems, which hold no one's back-up.
constexpr std::string_view kPseudoTypes[] = {
    "autofs",     "binfmt_misc", "bpf",     "cgroup",    "cgroup2", "configfs", "debugfs", "devpts",
    "devtmpfs",   "efivarfs",    "fusectl", "hugetlbfs", "mqueue",  "proc",     "pstore",  "ramfs",
    "rpc_pipefs", "securityfs",  "swap",    "sysfs",     "tmpfs",   "tracefs"};

bool IsPseudoType(std::string_view type) {
  for (std::string_view pseudo : kPseudoTypes)
    if (type == pseudo) return true;
  return false;
}

bool HasOption(const std::string& options, std::string_view wanted) {
  std::stringstream list(options);
  for (std::string option; std::getline(list, option, ',');)
    if (option == wanted) return true;
  return false;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream words(line);
  for (std::string word; words >> word;) fields.push_back(word);
  return fields;
}

std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// One line of mountinfo: "36 35 98:0 /root /mount/point options [optional…] - type source …".
bool ParseMountInfoLine(const std::string& line, Mount& mount) {
  const std::vector<std::string> fields = Fields(line);
  if (fields.size() < 7) return false;
  std::size_t dash = 6;
  while (dash < fields.size() && fields[dash] != "-") ++dash;
  if (dash + 1 >= fields.size()) return false;  // no separator, or no type after it
  mount.mountPoint = WithoutTrailingSeparators(UnescapeField(fields[4]));
  mount.type = fields[dash + 1];
  mount.source = dash + 2 < fields.size() ? UnescapeField(fields[dash + 2]) : "";
  return !mount.mountPoint.empty() && mount.mountPoint[0] == '/';
}

// One fstab entry: "spec file type options freq passno"; false for what it leaves out.
bool ParseFstabLine(const std::string& line, Mount& mount) {
  const std::vector<std::string> fields = Fields(line.substr(0, line.find('#')));
  if (fields.size() < 3) return false;
  const std::string options = fields.size() > 3 ? fields[3] : "";
  const bool bind = HasOption(options, "bind") || HasOption(options, "rbind");
  if (!bind && (fields[2] == "none" || IsPseudoType(fields[2]))) return false;
  mount.source = UnescapeField(fields[0]);
  mount.mountPoint = WithoutTrailingSeparators(UnescapeField(fields[1]));
  mount.type = fields[2];
  return !mount.mountPoint.empty() && mount.mountPoint[0] == '/';
}

int OctalDigit(char c) {
  return c >= '0' && c <= '7' ? c - '0' : -1;
}

}  // namespace

bool ReadMountInfo(const std::string& path, std::vector<Mount>& mounts) {
  mounts.clear();
  std::ifstream file(path);
  if (!file) return false;
  for (std::string line; std::getline(file, line);) {
    Mount mount;
    if (ParseMountInfoLine(line, mount)) mounts.push_back(mount);
  }
  return true;
}

std::vector<Mount> ReadFstab(const std::string& path) {
  std::vector<Mount> entries;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    Mount entry;
    if (ParseFstabLine(line, entry)) entries.push_back(entry);
  }
  return entries;
}

bool PathIsAtOrBelow(const std::string& path, const std::string& folder) {
  if (folder == "/") return !path.empty() && path[0] == '/';
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

const Mount* MountHolding(const std::vector<Mount>& mounts, const std::string& resolvedPath) {
  const Mount* holder = nullptr;
  for (const Mount& mount : mounts) {
    if (!PathIsAtOrBelow(resolvedPath, mount.mountPoint)) continue;
    if (holder == nullptr || mount.mountPoint.size() >= holder->mountPoint.size()) holder = &mount;
  }
  return holder;
}

std::string ResolvedPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return "";
  std::string existing = WithoutTrailingSeparators(path);
  std::vector<std::string> missing;  // the components below it, last first
  char resolved[PATH_MAX];
  while (realpath(existing.c_str(), resolved) == nullptr) {
    if (existing == "/") return "";
    const std::size_t slash = existing.rfind('/');
    missing.push_back(existing.substr(slash + 1));
    existing = slash == 0 ? "/" : existing.substr(0, slash);
  }
  std::string result = resolved;
  for (auto part = missing.rbegin(); part != missing.rend(); ++part) {
    if (part->empty() || *part == ".") continue;
    if (*part == "..") {
      const std::size_t slash = result.rfind('/');
      result = slash == 0 ? "/" : result.substr(0, slash);
      continue;
    }
    result += (result == "/" ? "" : "/") + *part;
  }
  return result;
}

std::string UnescapeField(const std::string& field) {
  std::string text;
  for (std::size_t at = 0; at < field.size(); ++at) {
    if (field[at] == '\\' && at + 3 < field.size() && OctalDigit(field[at + 1]) >= 0 &&
        OctalDigit(field[at + 2]) >= 0 && OctalDigit(field[at + 3]) >= 0) {
      text += static_cast<char>(OctalDigit(field[at + 1]) * 64 + OctalDigit(field[at + 2]) * 8 +
                                OctalDigit(field[at + 3]));
      at += 3;
    } else {
      text += field[at];
    }
  }
  return text;
}

std::string EscapeField(const std::string& field) {
  std::string text;
  for (unsigned char c : field) {
    if (c > ' ' && c != '\\' && c != 0x7f) {
      text += static_cast<char>(c);
      continue;
    }
    const char escape[] = {'\\', static_cast<char>('0' + (c >> 6)),
                           static_cast<char>('0' + ((c >> 3) & 7)),
                           static_cast<char>('0' + (c & 7))};
    text.append(escape, sizeof escape);
  }
  return text;
}

}  // namespace platform
