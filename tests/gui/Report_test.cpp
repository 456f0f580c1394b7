// The report window on its own: the buttons of each phase, growth, the full
// text box with its waits and "[snip]", the close box, the copy and its caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <string>

#include "common/Messages.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/gui/OperationsWindow.h"

namespace {

using engine::ReportLabel;
using testing_support::OperationsWindow;

// The end of a selection made with the mouse: only the release reaches the box.
void ReleaseLeftButton(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

std::string Shown(const QAbstractButton* button) {
  return ProgramText(button->text());
}

// What the user sees of the three buttons and the check box.
struct ButtonRow {
  bool copy;
  std::string pause;  // "" when hidden
  std::string cancel;
  bool checkBox;
  bool operator==(const ButtonRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ButtonRow& row) {
  return out << "{copy " << row.copy << ", pause '" << row.pause << "', cancel '" << row.cancel
             << "', check box " << row.checkBox << "}";
}

ButtonRow Buttons(const gui::ReportWindow& report) {
  auto caption = [](const QPushButton* button) {
    return button->isHidden() ? std::string() : Shown(button);
  };
  return {!report.cmdCopyToClipboard->isHidden(), caption(report.cmdPauseContinue),
          caption(report.cmdCancelClose), !report.chkSuppressDisplayOfReport->isHidden()};
}

// A report window as a running back-up leaves it.
gui::ReportWindow& RunningReport(OperationsWindow& w, engine::Operation operation) {
  w.main().run.intOperation = operation;
  gui::ReportWindow& report = w.report();
  report.SetReportText("    2 files in /data/\r\n");
  report.SetReportButtons(false, true, w.Text(msg::kPause), false, "");
  report.ShowAndActivate();
  return report;
}

TEST(ReportWindow, ButtonsFollowThePhasesOfARun) {
  OperationsWindow w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupModifiedFiles);
  EXPECT_EQ(Buttons(report), (ButtonRow{false, "Pause", "", false}));

  ButtonRow paused{}, continued{};
  w.events.When([&] { return report.blnPaused; },
                [&] {
                  paused = Buttons(report);
                  report.cmdPauseContinue->click();  // Continue
                  continued = Buttons(report);
                });
  report.cmdPauseContinue->click();  // Pause: returns once continued
  EXPECT_EQ(paused, (ButtonRow{true, "Continue", "Cancel operation", true}));
  EXPECT_EQ(continued, (ButtonRow{false, "Pause", "", false}));
  EXPECT_FALSE(report.blnPaused);

  ButtonRow cancelled{};
  w.events.When([&] { return report.blnPaused; },
                [&] {
                  report.cmdCancelClose->click();
                  cancelled = Buttons(report);
                });
  report.cmdPauseContinue->click();
  EXPECT_TRUE(w.main().run.blnStop);
  EXPECT_EQ(cancelled, (ButtonRow{true, "", "Close", false}));

  report.SetReportButtons(true, false, "", true, w.Text(msg::kClose));
  EXPECT_EQ(Buttons(report), (ButtonRow{true, "", "Close", false}));
  EXPECT_EQ(Shown(report.cmdCopyToClipboard), "Copy to clipboard");
  EXPECT_TRUE(report.cmdCopyToClipboard->isEnabled());
  EXPECT_TRUE(w.events.AllStepsDone());

  // The closing caption only hides the window; the report stays for later.
  report.cmdCancelClose->click();
  EXPECT_FALSE(report.isVisible());
  EXPECT_EQ(report.ReportText(), "    2 files in /data/\r\n");
}

TEST(ReportWindow, PauseOffersTheCheckBoxOnlyInBackUpsAndTheCopyOnlyWithDetails) {
  struct Case {
    engine::Operation operation;
    int suppressDetails;
    bool copy;
    bool checkBox;
  };
  const Case cases[] = {
      {engine::Operation::BackupAllFiles, 0, true, true},
      {engine::Operation::BackupModifiedFiles, 1, false, true},
      {engine::Operation::CheckBackupState, 0, true, false},
      {engine::Operation::ListFolders, 0, true, false},
  };
  for (const Case& c : cases) {
    OperationsWindow w;
    gui::SetCheckValue(w.main().chkSuppressDetailedReports, c.suppressDetails);
    gui::ReportWindow& report = RunningReport(w, c.operation);
    ButtonRow paused{};
    w.events.When([&] { return report.blnPaused; },
                  [&] {
                    paused = Buttons(report);
                    report.cmdPauseContinue->click();
                  });
    report.cmdPauseContinue->click();
    EXPECT_EQ(paused, (ButtonRow{c.copy, "Continue", "Cancel operation", c.checkBox}))
        << "operation " << static_cast<int>(c.operation);
  }
}

TEST(ReportWindow, ContinueReadsSuppressDisplayOfReport) {
  for (const bool tick : {true, false}) {
    OperationsWindow w;
    gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
    w.main().run.blnSuppressDetailedReports = !tick;
    w.events.When([&] { return report.blnPaused; },
                  [&] {
                    if (tick) report.chkSuppressDisplayOfReport->click();
                    report.cmdPauseContinue->click();
                  });
    report.cmdPauseContinue->click();
    EXPECT_EQ(w.main().run.blnSuppressDetailedReports, tick);
  }
}

TEST(ReportWindow, PauseTakesAwayTheCountingNoteAndSelectsTheRest) {
  OperationsWindow w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  report.AppendToReport("Counting files ... ");
  std::string selected;
  w.events.When([&] { return report.blnPaused; },
                [&] {
                  selected = ProgramText(report.txbText->textCursor().selectedText());
                  report.cmdPauseContinue->click();
                });
  report.cmdPauseContinue->click();
  EXPECT_EQ(report.ReportText(), "    2 files in /data/\r\n");
  EXPECT_EQ(report.txbText->toPlainText().toStdString(), "    2 files in /data/\n");
  EXPECT_EQ(selected, "    2 files in /data/\u2029");
}

TEST(ReportWindow, GrowsOnceTheReportHasPassedFiveHundredCharacters) {
  for (const int suppressDetails : {0, 1}) {
    OperationsWindow w;
    gui::SetCheckValue(w.main().chkSuppressDetailedReports, suppressDetails);
    gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
    report.SetReportText(std::string(499, 'x'));
    report.ShowAndActivate();
    const int smallHeight = twips::Height(&report);
    ASSERT_EQ(smallHeight, 4500);

    report.Output("y", false);  // 499 characters when measured
    report.Output("z", false);  // 500: still small
    EXPECT_EQ(twips::Height(&report), smallHeight);
    report.Output("", true);  // 501: grows
    const int grown = suppressDetails == 0 ? twips::Height(&w.main()) - 1000 : smallHeight;
    EXPECT_EQ(report.height(), platform::TwipsToPixels(grown)) << "suppressed " << suppressDetails;
    EXPECT_EQ(report.ReportLength(), 503);
  }
}

// Places follow the main window; a pixel holds 15 twips, so allow one.
TEST(ReportWindow, SmallFormLiesBelowTheTargetBoxWithItsButtonsInARow) {
  OperationsWindow w;
  gui::MainWindow& main = w.main();
  main.move(20, 100);  // left - 2000 would be off the screen's left edge
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  report.SetReportButtons(true, true, report.kContinueCaption, true, report.kCancelCaption);
  const int targetTop = platform::PixelsToTwips(main.txbDirectory[1]->mapTo(&main, QPoint()).y());
  const int width = twips::Width(&report);
  const int boxRight = twips::Left(report.txbText) + twips::Width(report.txbText);
  const int row = twips::Top(report.lblBytesCopied) + twips::Height(report.lblBytesCopied) + 100;
  struct Rule {
    const char* what;
    int shown, expected;
  };
  const Rule rules[] = {
      {"left", twips::Left(&report), 100},
      {"top", twips::Top(&report), twips::Top(&main) + targetTop + 720},
      {"height", twips::Height(&report), 4500},
      {"text box width", twips::Width(report.txbText), width - 2 * 210 - 220},
      {"text box height", twips::Height(report.txbText), 4500 - 1200 - 1400},
      {"labels below the box", twips::Top(report.lblBytesCopied),
       twips::Top(report.txbText) + twips::Height(report.txbText) + 100},
      {"copy row", twips::Top(report.cmdCopyToClipboard), row},
      {"pause row", twips::Top(report.cmdPauseContinue), row},
      {"cancel row", twips::Top(report.cmdCancelClose), row},
      {"check box row", twips::Top(report.chkSuppressDisplayOfReport), row},
      {"pause centred", twips::Left(report.cmdPauseContinue),
       (width - twips::Width(report.cmdPauseContinue)) / 2},
      {"check box beside pause", twips::Left(report.chkSuppressDisplayOfReport),
       twips::Left(report.cmdPauseContinue) + twips::Width(report.cmdPauseContinue) + 100},
      {"cancel right-aligned",
       twips::Left(report.cmdCancelClose) + twips::Width(report.cmdCancelClose), boxRight},
      {"cancel width", twips::Width(report.cmdCancelClose), 2000},
      {"copy width", twips::Width(report.cmdCopyToClipboard), 2000},
      {"file name width", twips::Width(report.lblFileName), width - 120 - 2400},
  };
  for (const Rule& rule : rules)
    EXPECT_NEAR(rule.shown, rule.expected, platform::kTwipsPerPixel) << rule.what;
  report.SetReportButtons(true, false, "", true, w.Text(msg::kClose));
  EXPECT_NEAR(twips::Width(report.cmdCancelClose), 1000, platform::kTwipsPerPixel);
  EXPECT_NEAR(twips::Left(report.cmdCancelClose) + twips::Width(report.cmdCancelClose), boxRight,
              platform::kTwipsPerPixel);
}

// A report of lines, with `length` characters in all.
std::string ReportOfLength(long length, char fill = 'x') {
  std::string line = std::string(78, fill) + "\r\n";
  std::string text;
  while (static_cast<long>(text.size() + line.size()) <= length) text += line;
  return text + std::string(length - text.size(), fill);
}

TEST(ReportWindow, FullTextBoxWaitsFifteenThenTenThenFiveSecondsAndStartsAfresh) {
  OperationsWindow w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  std::vector<std::string> notices;
  std::vector<bool> pauseShown;
  w.clock.duringSleep = [&] {
    notices.push_back(report.ReportText().substr(61441));
    pauseShown.push_back(!report.cmdPauseContinue->isHidden());
  };
  const std::string full = ReportOfLength(61441);
  for (int i = 0; i < 4; ++i) {
    report.SetReportText(full);
    report.Output(" lost text", true);
    EXPECT_EQ(report.ReportText(), "");
    EXPECT_FALSE(report.blnReportBufferFull);
  }
  auto notice = [](int seconds) {
    return "\r\n\r\nThe textbox is full.\r\nAfter " + std::to_string(seconds) +
           " seconds the textbox will be emptied and the report will continue.";
  };
  EXPECT_EQ(notices, (std::vector<std::string>{notice(15), notice(10), notice(5), notice(5)}));
  EXPECT_EQ(w.clock.sleeps, (std::vector<int>{15000, 10000, 5000, 5000}));
  EXPECT_EQ(pauseShown, std::vector<bool>(4, false));
  EXPECT_FALSE(report.cmdPauseContinue->isHidden());

  // At the cap itself the text is still taken, and may pass it by one piece.
  report.SetReportText(ReportOfLength(61440));
  report.Output("kept", false);
  EXPECT_EQ(report.ReportLength(), 61444);
  EXPECT_EQ(w.clock.sleeps.size(), 4u);
}

TEST(ReportWindow, FullTextBoxDuringTheSummarySnipsTheLast3048Characters) {
  OperationsWindow w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  w.main().run.blnDisplayingSummary = true;
  const std::string head = ReportOfLength(61441 - 3048, 'h');
  std::string atWait;
  w.clock.duringSleep = [&] { atWait = report.ReportText(); };
  report.SetReportText(head + ReportOfLength(3048, 't'));
  report.Output("Number of files copied: 3", true);
  EXPECT_EQ(atWait, head +
                        "  [snip]\r\n\r\nThe textbox is full.\r\nAfter 15 seconds the textbox will "
                        "be emptied and the report will continue.");
}

TEST(ReportWindow, CutsAndAppendsKeepTheTextBoxInStepWithTheReport) {
  OperationsWindow w;
  gui::ReportWindow& report = w.report();
  report.SetReportText("café\r\n");
  report.Output("    3 files in /α/", true);
  report.AppendToReport("    ");
  EXPECT_TRUE(!report.ReportEndsWithLineBreak());
  report.CutReportTo(8);  // "café\r\n" and two characters
  EXPECT_EQ(report.ReportText(), "café\r\n  ");
  EXPECT_EQ(report.ReportLength(), 8);
  EXPECT_EQ(report.txbText->toPlainText(), QString::fromUtf8("café\n  "));
}

TEST(ReportWindow, CloseBoxStopsTheRunAndLosesTheText) {
  OperationsWindow w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  report.SetLabelText(ReportLabel::lblFileName, "a.txt");
  report.intPauseInSeconds = 5;
  bool pausedAfterClose = true;
  w.events.When([&] { return report.blnPaused; },
                [&] {
                  report.close();
                  pausedAfterClose = report.blnPaused;
                });
  report.cmdPauseContinue->click();  // the close box ends the pause too
  EXPECT_FALSE(pausedAfterClose);
  EXPECT_TRUE(w.main().run.blnStop);
  EXPECT_FALSE(report.isVisible());
  EXPECT_EQ(report.ReportText(), "");
  EXPECT_EQ(report.txbText->toPlainText(), "");
  EXPECT_EQ(report.lblFileName->text(), "");
  EXPECT_EQ(report.intPauseInSeconds, 15);
  EXPECT_EQ(Shown(report.cmdCancelClose), "Cancel operation");
}

TEST(ReportWindow, CopiesTheSelectionOrElseTheWholeReportWithLfLineBreaks) {
  OperationsWindow w;
  gui::ReportWindow& report = w.report();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  report.cmdCopyToClipboard_Click();  // an empty report copies nothing
  EXPECT_EQ(clipboard->text(), "before");

  report.SetReportText("first line\r\nsecond line\r\n");
  report.SetReportButtons(true, false, "", true, w.Text(msg::kClose));
  report.cmdCopyToClipboard->click();
  EXPECT_EQ(clipboard->text(), "first line\nsecond line\n");
  EXPECT_EQ(Shown(report.cmdCopyToClipboard), w.Text(msg::kCopyToClipboard));
  EXPECT_EQ(twips::Width(report.cmdCopyToClipboard), 2115);

  QTextCursor selection(report.txbText->document());
  selection.setPosition(6);
  selection.setPosition(17, QTextCursor::KeepAnchor);  // "line\nsecond"
  report.txbText->setTextCursor(selection);
  report.cmdCopyToClipboard->click();
  EXPECT_EQ(clipboard->text(), "line\nsecond");
}

TEST(ReportWindow, CopyButtonCaptionFollowsTheSelectionOnMouseRelease) {
  OperationsWindow w;
  gui::ReportWindow& report = w.report();
  report.SetReportText("some report text\r\n");
  report.SetReportButtons(true, false, "", true, w.Text(msg::kClose));
  report.ShowAndActivate();

  report.txbText->selectAll();
  ReleaseLeftButton(report.txbText->viewport());
  EXPECT_EQ(Shown(report.cmdCopyToClipboard), w.Text(msg::kCopySelectionToClipboard));
  EXPECT_EQ(twips::Width(report.cmdCopyToClipboard), 3165);

  report.txbText->moveCursor(QTextCursor::End);
  ReleaseLeftButton(report.txbText->viewport());
  EXPECT_EQ(Shown(report.cmdCopyToClipboard), w.Text(msg::kCopyToClipboard));
  EXPECT_EQ(twips::Width(report.cmdCopyToClipboard), 2115);

  // Not while there is nothing to copy.
  report.SetReportText("");
  report.SetReportButtons(true, false, "", true, w.Text(msg::kClose));
  report.txbText->selectAll();
  ReleaseLeftButton(report.txbText->viewport());
  EXPECT_EQ(Shown(report.cmdCopyToClipboard), "Copy to clipboard");
}

TEST(ReportWindow, LabelsShowTheLatestTextOnceRepainted) {
  OperationsWindow w;
  gui::ReportWindow& report = w.report();
  for (int i = 0; i < 1000; ++i)
    report.SetLabelText(ReportLabel::lblFileName, "file " + std::to_string(i));
  EXPECT_EQ(report.LabelText(ReportLabel::lblFileName), "file 999");
  report.Repaint();
  EXPECT_EQ(report.lblFileName->text(), "file 999");
}

}  // namespace
