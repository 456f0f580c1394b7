// The shared fixture of the engine tests: a real source and target tree, the
// program texts, scripted prompts, a recording report sink and host, and the run
// sequence the main window drives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LineBreak.h"
#include "common/MessageCatalogue.h"
#include "common/NumberFormat.h"
#include "common/text/Text.h"
#include "engine/OperationDriver.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/CountingEventLoop.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingReportSink.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"

namespace engine_tests {

using common::kCrLf;
using engine::Operation;

class RecordingHost final : public engine::OperationHost {
 public:
  void ClearSourceFolder() override { calls.push_back("ClearSourceFolder"); }
  void ShowFileExistenceNote(const std::string& note) override { calls.push_back("Show " + note); }
  void RestoreFileExistenceNote() override { calls.push_back("Restore"); }
  bool ConfirmOperation() override {
    calls.push_back("ConfirmOperation");
    return confirm;
  }

  std::vector<std::string> calls;
  bool confirm = true;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();

  engine::OperationContext Context();
  // What the main window's RunOperation does after normalising the extension
  // box: false when the validation ended the run.
  bool Run(Operation operation);
  // The walk and summary of a run whose validation already passed.
  void WalkAndSummarise(engine::OperationContext& ctx);

  std::string Src(const std::string& relative = "") const { return source + relative; }
  std::string Tgt(const std::string& relative = "") const { return target + relative; }
  // "source folder = <source>" and its line break.
  std::string Header() const;
  // How often the report holds `what` (overlapping occurrences counted).
  std::size_t Count(const std::string& what) const;

  common::ScopedNumberFormat numbers{",", "."};
  testing_support::TestTree tree;
  std::string source;  // with its trailing separator
  std::string target;
  platform::PosixFileSystem posix{
      &text::LowerCaseAccented};  // listings in the program's name order
  platform::FaultyFileSystem fs{posix};
  testing_support::ScriptedPrompts prompts;
  testing_support::CountingEventLoop events;
  testing_support::FixedClock clock;
  testing_support::RecordingReportSink report;
  engine::RunState run;
  RecordingHost host;
  common::MessageCatalogue texts;
  ::Setup setup;
  engine::OperationChoices choices;
};

}  // namespace engine_tests
