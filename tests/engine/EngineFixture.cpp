// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/EngineFixture.h"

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
