// SPDX-License-Identifier: GPL-3.0-or-later
// The four operation buttons through the main window, on small real trees: the
// checks and their messages in order, runs with their reports, and what the
// user can do while a run is under way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Messages.h"
#include "engine/TargetInUse.h"
#include "gui/main/FolderPanel.h"
#include "gui/main/SetupFiles.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/TargetLock.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/gui/main/OperationsWindow.h"
#include "tests/support/qt/FindControl.h"
#include "tests/support/qt/Mnemonics.h"

namespace {

using platform::Icon;
using testing_support::Find;
using testing_support::OperationsWindow;
using testing_support::Press;

bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// src holds a.txt and b.txt, and one file in each of its included subfolders.
void MakeSource(OperationsWindow& w) {
  w.tree.File("src/a.txt", "alpha");
  w.tree.File("src/b.txt", "bravo");
  w.tree.File("src/sub/c.txt", "charlie");
  w.tree.File("src/sub2/d.txt", "delta");
  w.tree.Folder("tgt");
}

// The setup as the folder buttons and the subfolder list leave it.
void ChooseFolders(OperationsWindow& w,
                   const std::vector<std::string>& included = {"sub", "sub2"}) {
  gui::MainWindow& main = w.main();
  w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
  for (const std::string& name : included)
    AddPathItem(Find<QComboBox>(main, "cboIncludedFolders"), name);
  testing_support::PartOf<gui::FolderPanel>(main).RefreshSourceFolderDisplay();
  testing_support::PartOf<gui::FolderPanel>(main).RefreshTargetFolderDisplay();
}

// The user acts at the first yield after a file has been copied.
void AfterTheFirstCopy(OperationsWindow& w, std::function<void()> action) {
  w.events.When([&w] { return w.runner().Run().stats.lngTotalNumFilesCopied > 0; },
                std::move(action));
}

struct Asked {
  std::string text;
  std::string title;
  Icon icon;
  bool operator==(const Asked&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Asked& asked) {
  return out << "{'" << asked.text << "', '" << asked.title << "', " << int(asked.icon) << "}";
}

std::vector<Asked> AskedOf(const testing_support::ScriptedPrompts& prompts) {
  std::vector<Asked> asked;
  for (const auto& prompt : prompts.Asked())
    asked.push_back({prompt.text, prompt.title, prompt.icon});
  return asked;
}

TEST(Operations, EachCheckEndsTheRunWithItsMessageBeforeAnyReport) {
  struct Case {
    const char* name;
    std::function<void(OperationsWindow&)> arrange;  // after MakeSource
    const char* button;
    std::function<Asked(OperationsWindow&)> expected;
  };
  const Case cases[] = {
      {"no source", [](OperationsWindow& w) { w.SetFolders("", w.tree.Path("tgt")); },
       "cmdListSubFolders",
       [](OperationsWindow&) {
         return Asked{"The source disk or folder must first be specified.",
                      "List included subfolders", Icon::Information};
       }},
      {"no target", [](OperationsWindow& w) { w.SetFolders(w.tree.Path("src"), ""); },
       "cmdCheckBackupState",
       [](OperationsWindow&) {
         return Asked{"The target disk or folder must first be specified.", "Check backup state",
                      Icon::Information};
       }},
      {"empty target", [](OperationsWindow& w) { ChooseFolders(w); }, "cmdCheckBackupState",
       [](OperationsWindow& w) {
         return Asked{w.Text(msg::kTargetEmptyUseBackupAll), "Check backup state",
                      Icon::Information};
       }},
      // The rule looks at the disk, not at what the display showed last.
      {"target emptied since it was shown",
       [](OperationsWindow& w) {
         w.tree.File("tgt/old.txt", "x");
         ChooseFolders(w);
         std::filesystem::remove(w.tree.Path("tgt/old.txt"));
       },
       "cmdCheckBackupState",
       [](OperationsWindow& w) {
         return Asked{w.Text(msg::kTargetEmptyUseBackupAll), "Check backup state",
                      Icon::Information};
       }},
      {"source gone",
       [](OperationsWindow& w) { w.SetFolders(w.tree.Path("gone"), w.tree.Path("tgt")); },
       "cmdBackupModifiedFiles",
       [](OperationsWindow& w) {
         return Asked{w.Text(msg::kSourceNotFound) + "\r\n\r\n" + w.Text(msg::kAskClearSource),
                      "Back up new and modified (" + w.Text(msg::kAtAnyTime) + ")", Icon::None};
       }},
      {"target gone",
       [](OperationsWindow& w) { w.SetFolders(w.tree.Path("src"), w.tree.Path("new/tgt")); },
       "cmdBackupModifiedFiles",
       [](OperationsWindow& w) {
         return Asked{
             w.Text(msg::kTargetDoesNotExist) + "\r\n\r\n" + w.Text(msg::kAskCreateTargetNow),
             "Create folder", Icon::None};
       }},
      {"nothing to do",
       [](OperationsWindow& w) {
         ChooseFolders(w, {});
         gui::SetCheckValue(Find<QCheckBox>(w.main(), "chkExcludeFilesInSourceFolder"),
                            setup::CheckBox::Ticked);
       },
       "cmdBackupAllFiles",
       [](OperationsWindow&) {
         return Asked{
             "Files in the source folder are excluded,\r\nand no subfolders are "
             "included,\r\nso there is nothing to do!",
             "Back up all files in setup", Icon::Exclamation};
       }},
      {"empty source",
       [](OperationsWindow& w) {
         w.tree.Folder("empty");
         w.SetFolders(w.tree.Path("empty"), w.tree.Path("tgt"));
       },
       "cmdBackupModifiedFiles",
       [](OperationsWindow& w) {
         return Asked{w.Text(msg::kSourceIsEmpty), w.Text(msg::kNothingToDo), Icon::Exclamation};
       }},
      {"no file with the extension",
       [](OperationsWindow& w) {
         ChooseFolders(w);
         SetText(Find<QLineEdit>(w.main(), "txbFileExtension"), "doc");
       },
       "cmdListSubFolders",
       [](OperationsWindow& w) {
         return Asked{w.Text(msg::kNoFilePassesFilters), w.Text(msg::kNothingToDo),
                      Icon::Exclamation};
       }},
      {"back-up-all into a target with a folder",
       [](OperationsWindow& w) {
         w.tree.Folder("tgt/old");
         ChooseFolders(w);
       },
       "cmdBackupAllFiles",
       [](OperationsWindow& w) {
         return Asked{w.tree.Path("tgt/") +
                          " has files or folders.\r\nAre you sure you wish to backup ALL files "
                          "(not just modified files)?",
                      "Confirmation", Icon::None};
       }},
  };
  for (const Case& c : cases) {
    OperationsWindow w;
    MakeSource(w);
    c.arrange(w);
    w.prompts.No();  // every one of these ends the run, whatever the answer
    Press(w.Get(c.button));
    EXPECT_EQ(AskedOf(w.prompts), std::vector<Asked>{c.expected(w)}) << c.name;
    EXPECT_FALSE(w.ReportShown()) << c.name;
    EXPECT_FALSE(Exists(w.tree.Path("tgt/a.txt"))) << c.name;
    EXPECT_FALSE(Exists(w.tree.Path("new"))) << c.name;
  }
}

TEST(Operations, SearchForAMatchingFileShowsItsNoteAndPutsTheWarningBack) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  SetText(Find<QLineEdit>(w.main(), "txbFileExtension"), "doc");
  QLabel* warning = Find<QLabel>(w.main(), "lblWarningReFilesInUse(0)");
  const QString before = warning->text();
  std::string noteDuringSearch;
  w.events.When([&] { return true; }, [&] { noteDuringSearch = ProgramText(warning->text()); });
  w.prompts.Ok();
  Press(Find<QPushButton>(w.main(), "cmdBackupModifiedFiles"));
  EXPECT_EQ(noteDuringSearch, "Now checking for file existence ...");
  EXPECT_EQ(warning->text(), before);
  EXPECT_EQ(warning->font().pointSize(), 8);
  EXPECT_EQ(w.prompts.Last().text, w.Text(msg::kNoFilePassesFilters));
}

TEST(Operations, BackUpCopiesReportsAndLeavesTheWindowsReadyForTheNext) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  gui::MainWindow& main = w.main();
  gui::ReportWindow& report = w.report();
  SetText(Find<QLineEdit>(main, "txbExcludedFilepaths"), "  .bak , ~lock  ");

  bool disabledDuringRun = false, quitEnabledDuringRun = false;
  AfterTheFirstCopy(w, [&] {
    disabledDuringRun = !Find<QPushButton>(main, "cmdBackupAllFiles")->isEnabled() &&
                        !Find<QPushButton>(main, "cmdSpecifyDirectory(0)")->isEnabled();
    quitEnabledDuringRun = Find<QPushButton>(main, "cmdQuit")->isEnabled();
  });
  w.AnswerConfirmation(true);
  Press(Find<QPushButton>(main, "cmdBackupModifiedFiles"));

  EXPECT_EQ(w.confirmQuestion, w.Text(msg::kAskBackUpFiles));
  EXPECT_TRUE(disabledDuringRun);
  EXPECT_TRUE(quitEnabledDuringRun);
  EXPECT_EQ(w.tree.Read("tgt/a.txt"), "alpha");
  EXPECT_EQ(w.tree.Read("tgt/sub/c.txt"), "charlie");
  EXPECT_EQ(TextOf(Find<QLineEdit>(main, "txbExcludedFilepaths")), ".bak , ~lock");
  const std::string& text = report.ReportText();
  EXPECT_TRUE(Contains(text, "Number of files copied: 4\r\n")) << text;
  EXPECT_TRUE(Contains(text, "Number of files not previously backed up: 4\r\n")) << text;
  EXPECT_EQ(ProgramText(Find<QPlainTextEdit>(report, "txbText")->toPlainText()) + "",
            WidgetText(text).toStdString());

  // After the run: the closing buttons, the operation's caption, the main window back.
  EXPECT_TRUE(report.isVisible());
  EXPECT_FALSE(Find<QPushButton>(report, "cmdCopyToClipboard")->isHidden());
  EXPECT_TRUE(Find<QPushButton>(report, "cmdCopyToClipboard")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(report, "cmdPauseContinue")->isHidden());
  EXPECT_EQ(testing_support::CaptionWords(Find<QPushButton>(report, "cmdCancelClose")),
            w.Text(msg::kClose));
  EXPECT_EQ(ProgramText(report.windowTitle()), w.runner().Run().strWindowCaption);
  EXPECT_TRUE(Find<QPushButton>(main, "cmdBackupAllFiles")->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>(main, "chkPauseAfterFirstCopy")->isEnabled());
  main.RefreshEverySecond();
  EXPECT_TRUE(Find<QPushButton>(main, "cmdReportScreen")->isEnabled());

  // Right after it, nothing is new or modified and the report says so.
  w.AnswerConfirmation(true);
  Press(Find<QPushButton>(main, "cmdBackupModifiedFiles"));
  EXPECT_TRUE(Contains(report.ReportText(), "Number of files copied: 0\r\n"))
      << report.ReportText();
  EXPECT_TRUE(w.prompts.Asked().empty());
}

TEST(Operations, DecliningTheConfirmationCopiesNothing) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  w.AnswerConfirmation(false);
  Press(Find<QPushButton>(w.main(), "cmdBackupAllFiles"));  // an empty target: no question first
  EXPECT_FALSE(Exists(w.tree.Path("tgt/a.txt")));
  EXPECT_FALSE(w.ReportShown());
}

TEST(Operations, TheUnattendedRunAsksNoConfirmation) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  w.runner().SetScheduledTask(true);
  w.runner().cmdBackupModifiedFiles_MouseUp();
  EXPECT_EQ(w.tree.Read("tgt/b.txt"), "bravo");
  EXPECT_TRUE(Contains(w.report().ReportText(), "Number of files copied: 4\r\n"));
}

TEST(Operations, ABackUpHoldsItsTargetAndATargetHeldElsewhereIsRefusedNamingItsHolder) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  const std::string target = w.tree.Path("tgt/");
  platform::FsError error;
  {
    platform::TargetLock holder;  // another run, as far as the window can tell
    ASSERT_EQ(holder.Take(target, error), platform::TargetLock::Result::Taken);
    w.AnswerConfirmation(true);
    w.prompts.Ok();
    Press(w.Get("cmdBackupModifiedFiles"));
    const Asked refusal{engine::TargetInUseText(target, getpid()),
                        "Back up new and modified (" + w.Text(msg::kAtAnyTime) + ")",
                        Icon::Exclamation};
    EXPECT_EQ(AskedOf(w.prompts), std::vector<Asked>{refusal});
    EXPECT_FALSE(w.ReportShown());
    EXPECT_FALSE(Exists(w.tree.Path("tgt/a.txt")));
    EXPECT_TRUE(w.Get("cmdBackupAllFiles")->isEnabled());
  }
  // Once the holder has gone, the back-up runs and holds the target until it returns.
  w.prompts.Clear();
  platform::TargetLock other;
  platform::TargetLock::Result duringRun = platform::TargetLock::Result::Taken;
  AfterTheFirstCopy(w, [&] { duringRun = other.Take(target, error); });
  w.AnswerConfirmation(true);
  Press(w.Get("cmdBackupModifiedFiles"));
  EXPECT_EQ(duringRun, platform::TargetLock::Result::HeldByAnother);
  EXPECT_EQ(w.tree.Read("tgt/sub2/d.txt"), "delta");
  EXPECT_TRUE(w.prompts.Asked().empty());
  EXPECT_EQ(other.Take(target, error), platform::TargetLock::Result::Taken);
}

TEST(Operations, ListAndCheckWriteTheirSummaries) {
  OperationsWindow w;
  MakeSource(w);
  w.tree.File("tgt/a.txt", "alpha");
  ChooseFolders(w);
  Press(Find<QPushButton>(w.main(), "cmdListSubFolders"));
  EXPECT_TRUE(Contains(w.report().ReportText(), "Number of files: ")) << w.report().ReportText();
  EXPECT_EQ(ProgramText(w.report().windowTitle()), "List included subfolders");

  Press(Find<QPushButton>(w.main(), "cmdCheckBackupState"));
  const std::string& text = w.report().ReportText();
  EXPECT_FALSE(Contains(text, "Number of files: "));
  EXPECT_TRUE(Contains(text, "Number of files not backed up: 3\r\n")) << text;
  EXPECT_FALSE(Exists(w.tree.Path("tgt/b.txt")));
}

TEST(Operations, ListButtonAboutTheSourceFilesOnlyTellsOfAnEmptySource) {
  OperationsWindow w;
  w.tree.Folder("src/one");
  w.tree.Folder("src/two");
  w.tree.Folder("tgt");
  ChooseFolders(w, {});
  ASSERT_EQ(ProgramText(Find<QPushButton>(w.main(), "cmdListSubFolders")->text()),
            w.Text(msg::kListFilesInSource));
  w.prompts.Ok();
  Press(Find<QPushButton>(w.main(), "cmdListSubFolders"));
  EXPECT_EQ(AskedOf(w.prompts),
            (std::vector<Asked>{{w.Text(msg::kSourceHoldsNoFiles), w.Text(msg::kListFilesInSource),
                                 Icon::Information}}));
  EXPECT_FALSE(w.ReportShown());
}

// What the user does at the pause after the first copy, and what the run then
// shows. Under a window manager the main window can come over the report before
// the pause: the pause brings the report, with its Continue, back to the front.
TEST(Operations, AtThePauseAfterTheFirstCopy) {
  using Step = std::function<void(OperationsWindow&, gui::ReportWindow&)>;
  struct Case {
    const char* what;
    const char* button;
    Step beforePause;  // during the run, after the first copy
    Step atPause;
    Step check;
  };
  auto click = [](gui::ReportWindow& report, const char* name) {
    Find<QAbstractButton>(report, name)->click();
  };
  std::string cancelCaption;
  QWidget* activeAtPause = nullptr;
  bool checkBoxAtPause = false;
  const Case cases[] = {
      {"cancel ends with the note and the summary", "cmdBackupAllFiles", nullptr,
       [&](OperationsWindow&, gui::ReportWindow& report) {
         click(report, "cmdCancelClose");
         cancelCaption = testing_support::CaptionWords(Find<QPushButton>(report, "cmdCancelClose"));
       },
       [&](OperationsWindow& w, gui::ReportWindow& report) {
         EXPECT_EQ(cancelCaption, "Close");
         EXPECT_EQ(w.tree.Read("tgt/a.txt"), "alpha");
         EXPECT_FALSE(Exists(w.tree.Path("tgt/sub")));
         const std::string& text = report.ReportText();
         const std::size_t note = text.find("\r\n" + w.Text(msg::kOperationCancelled) + "\r\n");
         ASSERT_NE(note, std::string::npos) << text;
         EXPECT_NE(text.find("Number of files copied: 2\r\n", note), std::string::npos) << text;
       }},
      {"the report comes forward over the main window", "cmdBackupAllFiles",
       [](OperationsWindow& w, gui::ReportWindow&) {
         w.main().raise();
         w.main().activateWindow();
       },
       [&](OperationsWindow&, gui::ReportWindow& report) {
         QCoreApplication::processEvents();  // the window system's answer
         activeAtPause = QApplication::activeWindow();
         // Coming to the front keeps what the pause offers.
         checkBoxAtPause = Find<QCheckBox>(report, "chkSuppressDisplayOfReport")->isVisible();
         click(report, "cmdPauseContinue");
       },
       [&](OperationsWindow&, gui::ReportWindow& report) {
         EXPECT_EQ(activeAtPause, &report);
         EXPECT_TRUE(checkBoxAtPause);
       }},
      {"suppress display of report at Continue drops the later folder lines",
       "cmdBackupModifiedFiles", nullptr,
       [&](OperationsWindow&, gui::ReportWindow& report) {
         click(report, "chkSuppressDisplayOfReport");
         click(report, "cmdPauseContinue");
       },
       [](OperationsWindow& w, gui::ReportWindow& report) {
         EXPECT_EQ(w.tree.Read("tgt/sub/c.txt"), "charlie");
         const std::string& text = report.ReportText();
         EXPECT_FALSE(Contains(text, "sub/")) << text;
         EXPECT_TRUE(Contains(text, "Number of files copied: 4\r\n")) << text;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OperationsWindow w;
    MakeSource(w);
    ChooseFolders(w);
    gui::SetCheckValue(Find<QCheckBox>(w.main(), "chkPauseAfterFirstCopy"),
                       setup::CheckBox::Ticked);
    w.prompts.Ok();  // the notice that the first folder is copied
    gui::ReportWindow& report = w.report();
    if (c.beforePause) AfterTheFirstCopy(w, [&] { c.beforePause(w, report); });
    w.events.When([&] { return w.runner().Run().blnPaused; }, [&] { c.atPause(w, report); });
    w.AnswerConfirmation(true);
    Press(Find<QPushButton>(w.main(), c.button));
    EXPECT_TRUE(w.events.AllStepsDone());
    c.check(w, report);
  }
}

TEST(Operations, TheReportsCloseBoxStopsTheRun) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  gui::ReportWindow& report = w.report();
  AfterTheFirstCopy(w, [&] { report.close(); });
  w.AnswerConfirmation(true);
  Press(Find<QPushButton>(w.main(), "cmdBackupAllFiles"));
  EXPECT_FALSE(Exists(w.tree.Path("tgt/sub/c.txt")));
  EXPECT_FALSE(report.isVisible());
  // The window came back empty: it holds only what the run wrote after the close.
  const std::string& text = report.ReportText();
  EXPECT_FALSE(Contains(text, "source folder = ")) << text;
  const std::size_t note = text.find("\r\n" + w.Text(msg::kOperationCancelled) + "\r\n");
  ASSERT_NE(note, std::string::npos) << text;
  EXPECT_NE(text.find("Number of files copied: 1\r\n", note), std::string::npos) << text;

  Press(Find<QPushButton>(w.main(), "cmdReportScreen"));
  EXPECT_TRUE(report.isVisible());
  EXPECT_TRUE(Find<QPushButton>(report, "cmdPauseContinue")->isHidden());
  EXPECT_EQ(testing_support::CaptionWords(Find<QPushButton>(report, "cmdCancelClose")),
            w.Text(msg::kClose));
  EXPECT_EQ(testing_support::CaptionWords(Find<QPushButton>(report, "cmdCopyToClipboard")),
            w.Text(msg::kCopyToClipboard));
}

TEST(Operations, NothingStartsASecondRunDuringARun) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  gui::MainWindow& main = w.main();
  AfterTheFirstCopy(w, [&] {
    // The buttons are disabled during a run; pressed all the same, or
    // entered as the unattended run enters, nothing starts.
    for (const char* name : {"cmdBackupAllFiles", "cmdBackupModifiedFiles", "cmdCheckBackupState",
                             "cmdListSubFolders", "cmdReportScreen"}) {
      w.Get(name)->setEnabled(true);
      Press(w.Get(name));
    }
    w.runner().cmdBackupModifiedFiles_MouseUp();
  });
  w.AnswerConfirmation(true);
  Press(Find<QPushButton>(main, "cmdBackupModifiedFiles"));
  EXPECT_TRUE(w.events.AllStepsDone());
  const std::string& text = w.report().ReportText();
  EXPECT_EQ(text.find("Number of files copied:"), text.rfind("Number of files copied:"));
  EXPECT_TRUE(Contains(text, "Number of files copied: 4\r\n")) << text;
}

TEST(Operations, QuitDuringARunStopsTheWalkFirstAndThenEndsTheProgram) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  gui::MainWindow& main = w.main();
  bool stillShownAfterQuit = false;
  AfterTheFirstCopy(w, [&] {
    Press(Find<QPushButton>(main, "cmdQuit"));
    stillShownAfterQuit = main.isVisible();
  });
  w.AnswerConfirmation(true);
  Press(Find<QPushButton>(main, "cmdBackupModifiedFiles"));
  EXPECT_TRUE(stillShownAfterQuit);
  EXPECT_TRUE(w.runner().Run().blnStop);
  EXPECT_FALSE(Exists(w.tree.Path("tgt/sub/c.txt")));
  EXPECT_FALSE(main.isVisible());
  EXPECT_FALSE(w.ReportShown());
}

TEST(Operations, TheMainWindowsCloseBoxDuringARunStopsTheWalkAndSavesNothing) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  gui::MainWindow& main = w.main();
  gui::SetCheckValue(Find<QCheckBox>(main, "chkSaveSetupOnQuit"), setup::CheckBox::Ticked);
  for (int tick = 0; tick < 11; ++tick) main.RefreshEverySecond();  // no longer just stored
  AfterTheFirstCopy(w, [&] { main.close(); });
  w.AnswerConfirmation(true);
  Press(Find<QPushButton>(main, "cmdBackupModifiedFiles"));
  EXPECT_TRUE(w.runner().Run().blnStop);
  EXPECT_FALSE(Exists(w.tree.Path("tgt/sub/c.txt")));
  EXPECT_FALSE(Exists(testing_support::PartOf<gui::SetupFiles>(main).LastRunSetupFile()));
}

TEST(Operations, QuitDuringTheSearchForAMatchingFileEndsWithoutAnyMessage) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  SetText(Find<QLineEdit>(w.main(), "txbFileExtension"), "doc");
  w.events.When([] { return true; }, [&] { Press(Find<QPushButton>(w.main(), "cmdQuit")); });
  Press(Find<QPushButton>(w.main(), "cmdBackupModifiedFiles"));
  // The search was cut short, so "no matching file" would be untrue.
  EXPECT_TRUE(w.prompts.Asked().empty());
  EXPECT_FALSE(w.main().isVisible());
}

TEST(Operations, DisplayReportScreenEnlargesTheWindowForALongDetailedReport) {
  struct Case {
    long length;
    setup::CheckBox suppressDetails;
    bool large;
  };
  for (const Case c :
       {Case{1001, setup::CheckBox::Clear, true}, Case{1000, setup::CheckBox::Clear, false},
        Case{1001, setup::CheckBox::Ticked, false}}) {
    OperationsWindow w;
    gui::MainWindow& main = w.main();
    gui::ReportWindow& report = w.report();
    gui::SetCheckValue(Find<QCheckBox>(main, "chkSuppressDetailedReports"), c.suppressDetails);
    report.Sink().SetReportText(std::string(c.length, 'r'));
    const int before = report.height();
    EXPECT_FALSE(Find<QPushButton>(main, "cmdReportScreen")->isEnabled());
    main.RefreshEverySecond();  // the timer enables the button once the report holds text
    Press(Find<QPushButton>(main, "cmdReportScreen"));
    EXPECT_TRUE(report.isVisible());
    const int large = platform::TwipsToPixels(twips::Height(&main) - 1000);
    EXPECT_EQ(report.height(), c.large ? large : before)
        << c.length << " " << static_cast<int>(c.suppressDetails);
  }
}

}  // namespace

namespace {

TEST(Operations, CloseWhileACancelledRunEndsLeavesDisplayReportScreenDisabled) {
  OperationsWindow w;
  MakeSource(w);
  ChooseFolders(w);
  gui::MainWindow& main = w.main();
  gui::SetCheckValue(Find<QCheckBox>(main, "chkPauseAfterFirstCopy"), setup::CheckBox::Ticked);
  w.prompts.Ok();  // the notice that the first folder is copied
  gui::ReportWindow& report = w.report();
  bool walkStillEnding = false, reportScreenEnabled = true;
  w.events.When([&] { return w.runner().Run().blnPaused; },
                [&] { Find<QPushButton>(report, "cmdCancelClose")->click(); });
  w.events.When([] { return true; },
                [&] {
                  walkStillEnding = !Find<QPushButton>(main, "cmdBackupAllFiles")->isEnabled();
                  Find<QPushButton>(report, "cmdCancelClose")->click();  // "Close"
                  reportScreenEnabled = Find<QPushButton>(main, "cmdReportScreen")->isEnabled();
                });
  w.AnswerConfirmation(true);
  Press(Find<QPushButton>(main, "cmdBackupAllFiles"));
  ASSERT_TRUE(w.events.AllStepsDone());
  ASSERT_TRUE(walkStillEnding);
  EXPECT_FALSE(report.isVisible());
  EXPECT_FALSE(reportScreenEnabled);
}

}  // namespace

namespace {

TEST(Operations, TheSmallReportLiesBelowTheTargetBoxOrDuringAListingBelowTheListButton) {
  for (const bool listing : {false, true}) {
    OperationsWindow w;
    MakeSource(w);
    w.tree.File("tgt/a.txt", "alpha");
    ChooseFolders(w);
    int shownAt = 0;
    w.events.When([&] { return w.ReportShown(); }, [&] { shownAt = twips::Top(&w.report()); });
    Press(w.Get(listing ? "cmdListSubFolders" : "cmdCheckBackupState"));
    ASSERT_TRUE(w.events.AllStepsDone());
    const QWidget* anchor = listing ? static_cast<QWidget*>(w.Get("cmdListSubFolders"))
                                    : w.Get<QLineEdit>("txbDirectory(1)");
    const int anchorTop = platform::PixelsToTwips(anchor->mapTo(&w.main(), QPoint()).y());
    EXPECT_NEAR(shownAt, twips::Top(&w.main()) + anchorTop + (listing ? 440 : 720),
                platform::kTwipsPerPixel)
        << "listing " << listing;
  }
}

}  // namespace
