#include "tests/engine/EngineFixture.h"

#include "common/Messages.h"
#include "engine/RunOperation.h"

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
  return {setup, choices, run, report, fs, prompts, events, clock, texts};
}

bool EngineTest::Run(Operation operation) {
  run.intOperation = operation;
  engine::OperationContext ctx = Context();
  return engine::RunOperation(ctx, host, hooks) == engine::RunOutcome::Ran;
}

std::string EngineTest::Header() const {
  return "source folder = " + source + kCrLf;
}

std::size_t EngineTest::Count(const std::string& what) const {
  const std::string& text = report.Text();
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace engine_tests
