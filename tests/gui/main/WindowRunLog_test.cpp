// SPDX-License-Identifier: GPL-3.0-or-later
// Window runs write their whole report to a run log: a report that passed the
// text box's cap is whole in the log and the window names the log at its end;
// a short report is the same in the log as in the window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Messages.h"
#include "engine/RunLog.h"
#include "engine/RunOperation.h"
#include "gui/main/FolderPanel.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "tests/gui/main/OperationsWindow.h"
#include "tests/support/CountingEventLoop.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingReportSink.h"
#include "tests/support/RunLogFrame.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/qt/FindControl.h"

namespace {

using testing_support::Find;
using testing_support::OperationsWindow;
using testing_support::Press;

// The run logs of one test go to a state folder of its own, so that tests
// running at the same time do not see each other's logs.
class OwnStateFolder {
 public:
  explicit OwnStateFolder(const std::string& folder) {
    if (const char* given = std::getenv("XDG_STATE_HOME")) saved_ = given;
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
  }
  ~OwnStateFolder() {
    if (saved_.empty())
      unsetenv("XDG_STATE_HOME");
    else
      setenv("XDG_STATE_HOME", saved_.c_str(), 1);
  }
  OwnStateFolder(const OwnStateFolder&) = delete;
  OwnStateFolder& operator=(const OwnStateFolder&) = delete;

 private:
  std::string saved_;
};

// A main window whose runs log into the test tree.
struct LoggingWindow {
  LoggingWindow() { w.tree.Folder("state"); }

  void ChooseFolders(const std::vector<std::string>& included) {
    w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
    for (const std::string& name : included)
      AddPathItem(Find<QComboBox>(w.main(), "cboIncludedFolders"), name);
    testing_support::PartOf<gui::FolderPanel>(w.main()).RefreshSourceFolderDisplay();
    testing_support::PartOf<gui::FolderPanel>(w.main()).RefreshTargetFolderDisplay();
  }
  // The names of the logs written so far.
  std::vector<std::string> Logs() const {
    std::vector<std::string> names;
    const std::filesystem::path folder = w.tree.Path("state/quillmere/reports");
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names;
  }
  std::string LogPath(const std::string& name) const {
    return w.tree.Path("state/quillmere/reports/" + name);
  }

  OperationsWindow w;
  OwnStateFolder state{w.tree.Path("state")};
};

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

long LineCount(const std::string& text) {
  return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
}

// A report as a log holds it: LF line breaks, and the last line ended too.
std::string AsLogLines(const std::string& report) {
  std::string lines = WidgetText(report).toStdString();
  if (!lines.empty() && lines.back() != '\n') lines += '\n';
  return lines;
}

class NoHost final : public engine::OperationHost {
 public:
  void ClearSourceFolder() override {}
  void ShowFileExistenceNote(const std::string&) override {}
  void RestoreFileExistenceNote() override {}
  bool ConfirmOperation() override { return true; }
};

// The engine's own report of a check of the backup state on the window's
// setup, written into a recording sink, which has no cap.
std::string EngineReportOfCheck(OperationsWindow& w) {
  testing_support::RecordingReportSink report;
  testing_support::ScriptedPrompts prompts;
  testing_support::CountingEventLoop events;
  testing_support::FixedClock clock;
  engine::RunState run;
  run.intOperation = engine::Operation::CheckBackupState;
  engine::OperationChoices choices;
  choices.modifiedSinceText = w.Text(msg::kAtAnyTime);
  setup::Setup setup = w.main().ReadSetup();
  engine::OperationContext ctx{setup, choices, run, report, w.fs, prompts, events, clock, w.texts};
  NoHost host;
  engine::RunHooks hooks;
  EXPECT_EQ(engine::RunOperation(ctx, host, hooks), engine::RunOutcome::Ran);
  return report.Text();
}

TEST(WindowRunLog, AReportPastTheTextBoxsCapIsWholeInTheLogAndTheWindowNamesTheLog) {
  LoggingWindow l;
  OperationsWindow& w = l.w;
  // Enough new files, with long names, for three waits of a full text box.
  for (int i = 0; i < 2000; ++i)
    w.tree.File("src/Many/" + std::string(70, 'n') + std::to_string(10000 + i) + ".txt", "x");
  w.tree.File("tgt/old.txt", "old");
  l.ChooseFolders({"Many"});
  const std::string expected = EngineReportOfCheck(w);
  ASSERT_GT(expected.size(), 3u * 61440u);

  Press(w.Get("cmdCheckBackupState"));
  ASSERT_EQ(w.events.waits, (std::vector<int>{15000, 10000, 5000}));
  const std::vector<std::string> logs = l.Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(logs[0].ends_with("_check-state.log")) << logs[0];
  const std::string log = testing_support::ReportInRunLog(Contents(l.LogPath(logs[0])));
  // Every line of the report, in order. Each emptied text box began afresh
  // with the line break that the walk adds to a text that does not end with
  // one, and the log has it too.
  EXPECT_EQ(NonEmptyLines(log), NonEmptyLines(expected));
  const long extraLines = LineCount(log) - LineCount(AsLogLines(expected));
  EXPECT_EQ(extraLines, static_cast<long>(w.events.waits.size()));

  // The window holds the end of the report, and after it the line naming the log.
  const std::string& shown = w.report().ReportText();
  const std::string notice = engine::FullReportNotice(l.LogPath(logs[0]));
  EXPECT_EQ(notice, "The whole report is in " + l.LogPath(logs[0]));
  ASSERT_TRUE(shown.ends_with("\r\n" + notice)) << shown.substr(shown.size() - 300);
  EXPECT_TRUE(log.ends_with(AsLogLines(shown.substr(0, shown.size() - notice.size()))));
  EXPECT_LT(shown.size(), 61440u);
  EXPECT_EQ(log.find(notice), std::string::npos);
  // Copy takes what the window holds.
  Find<QPushButton>(w.report(), "cmdCopyToClipboard")->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), WidgetText(shown));
}

TEST(WindowRunLog, AShortReportIsTheSameInTheLogAsInTheWindow) {
  struct Case {
    const char* button;
    std::vector<std::string> included;
    const char* logEnding;
    const char* summary;  // a line of the summary
  };
  const Case cases[] = {
      {"cmdBackupModifiedFiles", {"sub"}, "_backup-modified.log", "Number of files copied: 2\r\n"},
      {"cmdBackupAllFiles", {"sub"}, "_backup-all.log", "Number of files copied: 2\r\n"},
      {"cmdListSubFolders", {"sub"}, "_list-folders.log", "Number of files: 2\r\n"},
      {"cmdCheckBackupState", {"sub"}, "_check-state.log", "Number of files not backed up: 1\r\n"},
      {"cmdListSubFolders",
       {},
       "_list-files.log",
       "\r\nTotal size: 5 bytes"},  // the source's files
  };
  for (const Case& c : cases) {
    LoggingWindow l;
    OperationsWindow& w = l.w;
    w.tree.File("src/a.txt", "alpha");
    w.tree.File("src/sub/b.txt", "bravo");
    w.tree.File("tgt/a.txt", "old alpha");
    l.ChooseFolders(c.included);
    if (std::string(c.button).starts_with("cmdBackup")) w.AnswerConfirmation(true);
    if (std::string(c.button) == "cmdBackupAllFiles") w.prompts.Yes();  // a target with files
    Press(w.Get(c.button));
    const std::vector<std::string> logs = l.Logs();
    ASSERT_EQ(logs.size(), 1u) << c.logEnding;
    EXPECT_TRUE(logs[0].ends_with(c.logEnding)) << logs[0];
    const std::string& shown = w.report().ReportText();
    EXPECT_NE(shown.find(c.summary), std::string::npos) << shown;
    EXPECT_EQ(testing_support::ReportInRunLog(Contents(l.LogPath(logs[0]))), AsLogLines(shown))
        << c.logEnding;
    EXPECT_EQ(shown.find("The whole report is in"), std::string::npos) << c.logEnding;
  }
}

TEST(WindowRunLog, AfterTheCloseBoxDuringARunTheWindowNamesTheLogThatHoldsAll) {
  LoggingWindow l;
  OperationsWindow& w = l.w;
  w.tree.File("src/a.txt", "alpha");
  w.tree.File("src/sub/b.txt", "bravo");
  w.tree.Folder("tgt");
  l.ChooseFolders({"sub"});
  gui::ReportWindow& report = w.report();
  w.events.When([&] { return w.runner().Run().stats.lngTotalNumFilesCopied > 0; },
                [&] { report.close(); });
  w.AnswerConfirmation(true);
  Press(w.Get("cmdBackupAllFiles"));
  const std::vector<std::string> logs = l.Logs();
  ASSERT_EQ(logs.size(), 1u);
  const std::string log = testing_support::ReportInRunLog(Contents(l.LogPath(logs[0])));
  const std::string& shown = report.ReportText();
  EXPECT_NE(log.find("source folder = "), std::string::npos) << log;
  EXPECT_EQ(shown.find("source folder = "), std::string::npos) << shown;
  const std::string notice = engine::FullReportNotice(l.LogPath(logs[0]));
  ASSERT_TRUE(shown.ends_with("\r\n" + notice)) << shown;
  EXPECT_TRUE(log.ends_with(AsLogLines(shown.substr(0, shown.size() - notice.size()))));
}

TEST(WindowRunLog, ALogThatCannotBeMadeDoesNotStopTheRunAndTheReportSaysWhy) {
  LoggingWindow l;
  OperationsWindow& w = l.w;
  w.tree.File("state/quillmere", "a file where the folder of logs would go");
  w.tree.File("src/a.txt", "alpha");
  w.tree.Folder("tgt");
  l.ChooseFolders({});
  w.AnswerConfirmation(true);
  Press(w.Get("cmdBackupModifiedFiles"));
  EXPECT_EQ(w.tree.Read("tgt/a.txt"), "alpha");
  const std::string& shown = w.report().ReportText();
  EXPECT_NE(shown.find("Number of files copied: 1\r\n"), std::string::npos);
  EXPECT_TRUE(shown.ends_with("\r\nNo run log could be made in " +
                              w.tree.Path("state/quillmere/reports") + ": cannot make the folder " +
                              w.tree.Path("state/quillmere/reports") + "."))
      << shown;
  EXPECT_TRUE(w.prompts.Asked().empty());
}

// A full disk that takes the log's first line, or only its close, leaves a log
// that would pass for the report: the report's last line says it is not.
TEST(WindowRunLog, ALogThatAFullDiskCutsShortIsSaidAtTheReportsEnd) {
  const struct {
    const char* name;
    platform::FsOperation fails;
  } cases[] = {{"the first line", platform::FsOperation::WriteLine},
               {"the close", platform::FsOperation::CloseLineFile}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoggingWindow l;
    OperationsWindow& w = l.w;
    w.tree.File("src/a.txt", "alpha");
    w.tree.Folder("tgt");
    l.ChooseFolders({});
    w.faulty.Fail(c.fails, ENOSPC, w.tree.Path("state/quillmere/reports/*"), 1);
    w.AnswerConfirmation(true);
    Press(w.Get("cmdBackupModifiedFiles"));
    EXPECT_EQ(w.tree.Read("tgt/a.txt"), "alpha");
    const std::vector<std::string> logs = l.Logs();
    ASSERT_EQ(logs.size(), 1u);
    const std::string& shown = w.report().ReportText();
    EXPECT_TRUE(shown.ends_with("Sum of sizes of files copied: 5 bytes\r\nThe run log " +
                                l.LogPath(logs[0]) +
                                " could not be written: " + std::strerror(ENOSPC) + "."))
        << shown;
    EXPECT_TRUE(w.prompts.Asked().empty());
  }
}

}  // namespace
