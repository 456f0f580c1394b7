// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/EngineFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/Messages.h"
#include "engine/OperationDriver.h"
#include "engine/RunOperation.h"
#include "platform/TemporaryJournal.h"

namespace engine_tests {

EngineTest::EngineTest() {
  EXPECT_GT(texts.Load(std::string(QM_SOURCE_DIR) + "/common/qmb.dat"), 0);
  source = tree.Folder("src") + "/";
  target = tree.Folder("tgt") + "/";
  setup.sourceFolder = source;
  setup.targetFolder = target;
  choices.listButtonCaption = engine::kListFoldersCaption;
  choices.modifiedSinceText = texts.GetText(msg::kAtAnyTime);
  clock.now = std::time(nullptr);
}

engine::OperationContext EngineTest::Context() {
  return {setup, choices, run, report, fs, prompts, events, clock, texts, mounts};
}

bool EngineTest::Run(Operation operation) {
  run.intOperation = operation;
  engine::OperationContext ctx = Context();
  return engine::RunOperation(ctx, host, hooks) == engine::RunOutcome::Ran;
}

bool EngineTest::RunKilledWhere(const std::function<void(const std::function<void()>& halt)>& arm,
                                const std::function<void()>& halted) {
  int ready[2];
  if (pipe(ready) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(ready[0]);
    arm([&] {
      if (write(ready[1], "h", 1) != 1) _exit(2);
      for (;;) pause();  // killed here
    });
    Run(Operation::BackupModifiedFiles);
    _exit(3);  // the run must not end
  }
  close(ready[1]);
  char byte = 0;
  ssize_t got;
  do {
    got = read(ready[0], &byte, 1);
  } while (got < 0 && errno == EINTR);
  close(ready[0]);
  if (got == 1 && halted) halted();
  kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return got == 1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string EngineTest::Header() const {
  return "source folder = " + source + kCrLf;
}

std::string EngineTest::LeaveTemporaryFile(const std::string& folder, const std::string& forName) {
  platform::NameLetters letters;
  const std::string name = platform::PartialCopyName(forName, letters);
  std::filesystem::create_directories(target + folder);
  RecordTemporaryFile(folder, name);
  platform::FsError error;
  EXPECT_TRUE(
      posix.WriteTextFile(target + folder + name, {"torn"}, platform::LineBreak::Lf, error));
  return name;
}

void EngineTest::RecordTemporaryFile(const std::string& folder, const std::string& name) {
  platform::OpenFolder root;
  platform::OpenFolder in;
  platform::FsError error;
  platform::TemporaryJournal journal;
  EXPECT_TRUE(posix.OpenFolderPath(target, root, error) &&
              posix.OpenFolderPath(target + folder, in, error) &&
              journal.Open(engine::TemporaryJournalFolder(), root, error) &&
              journal.Record(in, name))
      << error.description;
}

std::size_t EngineTest::Count(const std::string& what) const {
  const std::string& text = report.Text();
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace engine_tests
