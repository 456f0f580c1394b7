#include "tests/cli/RunnerProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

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

}  // namespace

RunnerProcess::RunnerProcess(const std::string& home, const std::vector<std::string>& arguments)
    : home_(home) {
  std::vector<std::string> argv = {QM_CLI_PATH};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = Environment(home);
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> envpPointers = Pointers(envp);
  const std::string out = home + "/stdout";
  const std::string err = home + "/stderr";
  pid_ = fork();
  if (pid_ == 0) {
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int inFd = open("/dev/null", O_RDONLY);
    if (outFd < 0 || errFd < 0 || inFd < 0 || dup2(inFd, 0) < 0 || dup2(outFd, 1) < 0 ||
        dup2(errFd, 2) < 0)
      _exit(120);
    execve(argvPointers[0], argvPointers.data(), envpPointers.data());
    _exit(121);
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

RunnerResult RunRunner(const std::string& home, const std::vector<std::string>& arguments) {
  return RunnerProcess(home, arguments).Wait();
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
