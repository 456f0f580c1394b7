#include "tests/cli/RunnerProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

extern char** environ;

namespace cli_tests {

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Overridden(const std::string& entry) {
  for (const char* name : {"XDG_CONFIG_HOME=", "XDG_STATE_HOME=", "XDG_RUNTIME_DIR=", "LC_ALL=",
                           "DISPLAY=", "WAYLAND_DISPLAY="})
    if (entry.rfind(name, 0) == 0) return true;
  return false;
}

std::vector<std::string> Environment(const std::string& home) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!Overridden(*entry)) environment.emplace_back(*entry);
  environment.push_back("XDG_CONFIG_HOME=" + home + "/config");
  environment.push_back("XDG_STATE_HOME=" + home + "/state");
  environment.push_back("XDG_RUNTIME_DIR=" + home + "/runtime");
  environment.emplace_back("LC_ALL=C");
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the forked child, before the runner starts: says on standard error (the
// caught file, once the redirection is made) why it gives up, then exits. The
// text is made before the fork: the child only writes.
[[noreturn]] void ExitSaying(int status, const std::string& what) {
  const char* reason = std::strerror(errno);
  for (const std::string_view part : {std::string_view(what), std::string_view(": "),
                                      std::string_view(reason), std::string_view("\n")})
    if (write(2, part.data(), part.size()) < 0) break;
  _exit(status);
}

}  // namespace

RunnerProcess::RunnerProcess(const std::string& home, const std::vector<std::string>& arguments,
                             const std::string& program)
    : home_(home) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = Environment(home);
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> envpPointers = Pointers(envp);
  const std::string out = home + "/stdout";
  const std::string err = home + "/stderr";
  const std::string cannotCatch = "cannot catch the runner's output in " + home;
  const std::string cannotStart = "cannot start " + argv[0];
  pid_ = fork();
  if (pid_ == 0) {
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int inFd = open("/dev/null", O_RDONLY);
    if (outFd < 0 || errFd < 0 || inFd < 0 || dup2(inFd, 0) < 0 || dup2(outFd, 1) < 0 ||
        dup2(errFd, 2) < 0)
      ExitSaying(120, cannotCatch);
    execve(argvPointers[0], argvPointers.data(), envpPointers.data());
    ExitSaying(121, cannotStart);
  }
  if (pid_ < 0) ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
}

RunnerProcess::~RunnerProcess() {
  if (pid_ > 0 && !waited_) {
    kill(pid_, SIGKILL);
    Wait();
  }
}

void RunnerProcess::Signal(int signal) const {
  if (pid_ > 0 && !waited_) kill(pid_, signal);
}

RunnerResult RunnerProcess::Wait() {
  if (waited_ || pid_ <= 0) return result_;
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  waited_ = true;
  result_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result_.out = ReadFile(home_ + "/stdout");
  result_.err = ReadFile(home_ + "/stderr");
  return result_;
}

RunnerResult RunRunner(const std::string& home, const std::vector<std::string>& arguments,
                       const std::string& program) {
  return RunnerProcess(home, arguments, program).Wait();
}

std::string RunnerCopyIn(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path built = QM_CLI_PATH;
  const fs::path copy = fs::path(folder) / built.filename();
  std::error_code error;
  fs::copy_file(built, copy, fs::copy_options::overwrite_existing, error);
  if (!error)
    fs::copy_file(built.parent_path() / "qmb.dat", fs::path(folder) / "qmb.dat",
                  fs::copy_options::overwrite_existing, error);
  if (error) ADD_FAILURE() << "cannot copy the runner into " << folder << ": " << error.message();
  chmod(folder.c_str(), 0755);
  chmod(copy.c_str(), 0755);
  chmod((fs::path(folder) / "qmb.dat").c_str(), 0644);
  return copy.string();
}

void MakeRunnerHome(const std::string& home, bool forNobody) {
  const mode_t open = forNobody ? 0777 : 0755;
  for (const char* folder : {"", "/config", "/state", "/runtime"}) {
    const std::string path = home + folder;
    if (mkdir(path.c_str(), open) != 0 && errno != EEXIST)
      ADD_FAILURE() << "cannot make " << path << ": " << std::strerror(errno);
    chmod(path.c_str(), std::string(folder) == "/runtime" && !forNobody ? 0700 : open);
  }
}

}  // namespace cli_tests
