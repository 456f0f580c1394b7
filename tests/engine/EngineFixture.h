// SPDX-License-Identifier: GPL-3.0-or-later
// The shared fixture of the engine tests: a real source and target tree, the
// program texts, scripted prompts, a recording report sink and host, and the run
// sequence the main window drives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/LineBreak.h"
#include "common/MessageCatalogue.h"
#include "common/NumberFormat.h"
#include "common/text/Text.h"
#include "engine/OperationDriver.h"
#include "engine/RunOperation.h"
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
  bool AgreeToTargetDisk(const std::string& question, const std::string& title) override {
    calls.push_back("AgreeToTargetDisk " + title);
    diskQuestion = question;
    return agreeToDisk;
  }

  std::vector<std::string> calls;
  bool confirm = true;
  bool agreeToDisk = false;
  std::string diskQuestion;  // the last question about the target's disk
};

// The caller's part in a run, recorded in order. BeginWalk runs `atWalk`, where
// a test arranges what happens during the walk itself (the checks' search pass
// has yielded by then).
class RecordingHooks final : public engine::RunHooks {
 public:
  bool AgreeToBackUpAll(const std::string& target) override {
    calls.push_back("AgreeToBackUpAll " + target);
    return agree;
  }
  bool OpenOutputs() override {
    calls.push_back("OpenOutputs");
    return outputsOpen;
  }
  void ShowFileExtension(const std::string& extension) override {
    calls.push_back("ShowFileExtension " + extension);
  }
  void StartRunLog(const engine::RunLogStart& start) override {
    calls.push_back("StartRunLog " + start.word);
  }
  void FinishRunLog() override { calls.push_back("FinishRunLog"); }
  void BeginReport(const std::string& caption) override {
    calls.push_back("BeginReport " + caption);
  }
  void BeginWalk(const std::string& trimmedSkipList) override {
    calls.push_back("BeginWalk " + trimmedSkipList);
    if (atWalk) atWalk();
  }
  void EndWalk() override { calls.push_back("EndWalk"); }
  void EndRun() override { calls.push_back("EndRun"); }

  std::vector<std::string> calls;
  bool agree = true;
  bool outputsOpen = true;
  std::function<void()> atWalk;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();

  engine::OperationContext Context();
  // The operation as its button runs it: false when a check ended the run.
  bool Run(Operation operation);

  std::string Src(const std::string& relative = "") const { return source + relative; }
  std::string Tgt(const std::string& relative = "") const { return target + relative; }
  // "source folder = <source>" and its line break.
  std::string Header() const;
  // How often the report holds `what` (overlapping occurrences counted).
  std::size_t Count(const std::string& what) const;
  // Runs a back-up of modified files in a child process and kills it with
  // SIGKILL where it halts: `arm` (run in the child) sets up the faults that
  // call `halt` at the moment wanted; `halted` runs in this process while the
  // child waits there. False when the child ended without halting.
  bool RunKilledWhere(const std::function<void(const std::function<void()>& halt)>& arm,
                      const std::function<void()>& halted = {});
  // Makes a temporary file in the target folder (relative, "" or with a
  // trailing separator) as a run killed in its copy leaves it: recorded in
  // the target's journal of temporary files. Returns its name.
  std::string LeaveTemporaryFile(const std::string& folder, const std::string& forName);
  // Records a name in that folder as such a run records it.
  void RecordTemporaryFile(const std::string& folder, const std::string& name);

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
  RecordingHooks hooks;
  common::MessageCatalogue texts;
  setup::Setup setup;
  engine::OperationChoices choices;
  platform::MountSources mounts;  // the system's own unless a test fakes them
};

}  // namespace engine_tests
