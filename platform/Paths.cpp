// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
    return entry->pw_dir;
  return "";
}

// The folder that holds `folder` ("/" for the root itself, "." for a bare name).
std::string ParentFolder(const std::string& folder) {
  const std::string::size_type slash = folder.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : folder.substr(0, slash);
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
  return folder == "/" ? folder + name : folder + "/" + name;
}

// The folder an XDG variable names, else `underHome` in the home folder. The
// XDG rules ignore a relative path in the variable.
std::string XdgFolder(const char* variable, const char* underHome) {
  if (const char* xdg = std::getenv(variable); xdg != nullptr && xdg[0] == '/')
    return WithoutTrailingSeparators(xdg);
  std::string home = HomeFolder();
  if (home.empty()) return "";
  return WithoutTrailingSeparators(home) + underHome;
}

}  // namespace

std::string CurrentFolder() {
  char* here = getcwd(nullptr, 0);
  if (here == nullptr) return "";
  std::string folder(here);
  std::free(here);
  return folder;
}

std::string ProgramFolder() {
  std::vector<char> buffer(4096);
  ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return "";
  const std::string exe(buffer.data(), static_cast<std::size_t>(length));
  return exe.front() == '/' ? ParentFolder(exe) : "";
}

std::string AppDataFolder() {
  return XdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string StateFolder() {
  return XdgFolder("XDG_STATE_HOME", "/.local/state");
}

std::string RuntimeFolder() {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && xdg[0] == '/')
    return PathInFolder(WithoutTrailingSeparators(xdg), "quillmere");
  return "/tmp/quillmere-" + std::to_string(getuid());
}

std::vector<std::string> DataFileCandidates(const std::string& programFolder,
                                            const std::string& name) {
  if (programFolder.empty()) return {};
  const std::string folder = WithoutTrailingSeparators(programFolder);
  const std::string installed = PathInFolder(ParentFolder(folder), "share/quillmere");
  return {PathInFolder(folder, name), PathInFolder(installed, name)};
}

std::string FirstExistingFile(const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return path;
  }
  return "";
}

std::string FindDataFile(const std::string& name) {
  return FirstExistingFile(DataFileCandidates(ProgramFolder(), name));
}

std::vector<std::string> IconFileCandidates(const std::string& programFolder,
                                            const std::string& name) {
  if (programFolder.empty()) return {};
  const std::string folder = WithoutTrailingSeparators(programFolder);
  const std::string beside = PathInFolder(folder, "icons");
  const std::string theme = PathInFolder(ParentFolder(folder), "share/icons/hicolor");
  const std::string svg = name + ".svg", png = name + ".png";
  return {PathInFolder(beside, svg),
          PathInFolder(beside, "48x48/" + png),
          PathInFolder(beside, "256x256/" + png),
          PathInFolder(theme, "scalable/apps/" + svg),
          PathInFolder(theme, "48x48/apps/" + png),
          PathInFolder(theme, "256x256/apps/" + png)};
}

std::vector<std::string> FindIconFiles(const std::string& name) {
  std::vector<std::string> found;
  for (const std::string& path : IconFileCandidates(ProgramFolder(), name))
    if (!FirstExistingFile({path}).empty()) found.push_back(path);
  return found;
}

}  // namespace platform
