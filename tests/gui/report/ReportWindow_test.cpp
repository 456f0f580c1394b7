// SPDX-License-Identifier: GPL-3.0-or-later
// The report window on its own, over a plain owner window: the buttons of each
// phase, growth, the full text box with its waits and "[snip]", the close box,
// the copy and its caption, and the place of its small form.
#include "gui/report/ReportWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <string>
#include <vector>

#include "common/MessageCatalogue.h"
#include "common/Messages.h"
#include "gui/report/ReportHost.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedEventLoop.h"
#include "tests/support/qt/FindControl.h"

namespace {

using engine::ReportLabel;
using testing_support::Find;

// What the owner tells the report window, as a test sets it.
class FakeHost final : public gui::ReportHost {
 public:
  engine::RunState& RunState() override { return run; }
  bool DetailedReportsSuppressed() const override { return suppressed; }
  bool ListingRuns() const override { return listing; }
  Anchors SmallFormAnchors() const override { return anchors; }
  void ReportClosed() override { ++closed; }

  engine::RunState run;
  bool suppressed = false;
  bool listing = false;
  Anchors anchors{2520, 870};
  int closed = 0;
};

// A report window over a shown owner of the main window's size.
struct ReportFixture {
  ReportFixture() {
    const std::string catalogue = std::string(QM_SOURCE_DIR) + "/common/qmb.dat";
    if (texts.Load(catalogue) <= 0) ADD_FAILURE() << "cannot load " << catalogue;
    owner.setGeometry(200, 60, platform::TwipsToPixels(10800), platform::TwipsToPixels(7920));
    owner.show();
  }
  std::string Text(int number) const { return texts.GetText(number); }

  common::MessageCatalogue texts;
  FakeHost host;
  testing_support::ScriptedEventLoop events;
  testing_support::FixedClock clock;
  QWidget owner;
  gui::ReportWindow& report = *new gui::ReportWindow(owner, host, texts, events, clock);
};

QPushButton* Button(const gui::ReportWindow& report, const char* name) {
  return Find<QPushButton>(report, name);
}
QPlainTextEdit* TextBox(const gui::ReportWindow& report) {
  return Find<QPlainTextEdit>(report, "txbText");
}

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
  auto caption = [&report](const char* name) {
    const QPushButton* button = Button(report, name);
    return button->isHidden() ? std::string() : Shown(button);
  };
  return {!Button(report, "cmdCopyToClipboard")->isHidden(), caption("cmdPauseContinue"),
          caption("cmdCancelClose"),
          !Find<QCheckBox>(report, "chkSuppressDisplayOfReport")->isHidden()};
}

// A report window as a running back-up leaves it.
gui::ReportWindow& RunningReport(ReportFixture& w, engine::Operation operation) {
  w.host.run.intOperation = operation;
  gui::ReportWindow& report = w.report;
  report.SetReportText("    2 files in /data/\r\n");
  report.SetReportButtons({.pauseContinue = w.Text(msg::kPause)});
  report.ShowAndActivate();
  return report;
}

TEST(ReportWindow, ButtonsFollowThePhasesOfARun) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupModifiedFiles);
  QPushButton* pause = Button(report, "cmdPauseContinue");
  QPushButton* cancel = Button(report, "cmdCancelClose");
  EXPECT_EQ(Buttons(report), (ButtonRow{false, "Pause", "", false}));

  ButtonRow paused{}, continued{};
  w.events.When([&] { return w.host.run.blnPaused; },
                [&] {
                  paused = Buttons(report);
                  pause->click();  // Continue
                  continued = Buttons(report);
                });
  pause->click();  // Pause: returns once continued
  EXPECT_EQ(paused, (ButtonRow{true, "Continue", "Cancel operation", true}));
  EXPECT_EQ(continued, (ButtonRow{false, "Pause", "", false}));
  EXPECT_FALSE(w.host.run.blnPaused);

  ButtonRow cancelled{};
  w.events.When([&] { return w.host.run.blnPaused; },
                [&] {
                  cancel->click();
                  cancelled = Buttons(report);
                });
  pause->click();
  EXPECT_TRUE(w.host.run.blnStop);
  EXPECT_EQ(cancelled, (ButtonRow{true, "", "Close", false}));

  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  EXPECT_EQ(Buttons(report), (ButtonRow{true, "", "Close", false}));
  EXPECT_EQ(Shown(Button(report, "cmdCopyToClipboard")), "Copy to clipboard");
  EXPECT_TRUE(Button(report, "cmdCopyToClipboard")->isEnabled());
  EXPECT_TRUE(w.events.AllStepsDone());

  // The closing caption only hides the window; the report stays for later.
  EXPECT_EQ(w.host.closed, 0);
  cancel->click();
  EXPECT_FALSE(report.isVisible());
  EXPECT_EQ(w.host.closed, 1);
  EXPECT_EQ(report.ReportText(), "    2 files in /data/\r\n");
}

// Escape does what Close does, and nothing while a run is going (even paused).
TEST(ReportWindow, EscapeClosesTheWindowOnlyWhenNoRunIsGoing) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupModifiedFiles);
  QPushButton* pause = Button(report, "cmdPauseContinue");
  auto escape = [&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&report, &press);
  };
  bool visibleAfterEscape = false;
  w.events.When([&] { return w.host.run.blnPaused; },
                [&] {
                  escape();
                  visibleAfterEscape = report.isVisible() && !w.host.run.blnStop;
                  pause->click();  // Continue
                });
  pause->click();
  EXPECT_TRUE(visibleAfterEscape);
  escape();
  EXPECT_TRUE(report.isVisible());
  EXPECT_FALSE(w.host.run.blnStop);

  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  escape();
  EXPECT_FALSE(report.isVisible());
  EXPECT_EQ(w.host.closed, 1);
}

TEST(ReportWindow, PauseOffersTheCheckBoxOnlyInBackUpsAndTheCopyOnlyWithDetails) {
  struct Case {
    engine::Operation operation;
    bool suppressDetails;
    bool copy;
    bool checkBox;
  };
  const Case cases[] = {
      {engine::Operation::BackupAllFiles, false, true, true},
      {engine::Operation::BackupModifiedFiles, true, false, true},
      {engine::Operation::CheckBackupState, false, true, false},
      {engine::Operation::ListFolders, false, true, false},
  };
  for (const Case& c : cases) {
    ReportFixture w;
    w.host.suppressed = c.suppressDetails;
    gui::ReportWindow& report = RunningReport(w, c.operation);
    ButtonRow paused{};
    w.events.When([&] { return w.host.run.blnPaused; },
                  [&] {
                    paused = Buttons(report);
                    Button(report, "cmdPauseContinue")->click();
                  });
    Button(report, "cmdPauseContinue")->click();
    EXPECT_EQ(paused, (ButtonRow{c.copy, "Continue", "Cancel operation", c.checkBox}))
        << "operation " << static_cast<int>(c.operation);
  }
}

TEST(ReportWindow, ContinueReadsSuppressDisplayOfReport) {
  for (const bool tick : {true, false}) {
    ReportFixture w;
    gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
    w.host.run.blnSuppressDetailedReports = !tick;
    w.events.When([&] { return w.host.run.blnPaused; },
                  [&] {
                    if (tick) Find<QCheckBox>(report, "chkSuppressDisplayOfReport")->click();
                    Button(report, "cmdPauseContinue")->click();
                  });
    Button(report, "cmdPauseContinue")->click();
    EXPECT_EQ(w.host.run.blnSuppressDetailedReports, tick);
  }
}

TEST(ReportWindow, PauseTakesAwayTheCountingNoteAndSelectsTheRest) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  report.AppendToReport("Counting files ... ");
  std::string selected;
  w.events.When([&] { return w.host.run.blnPaused; },
                [&] {
                  selected = ProgramText(TextBox(report)->textCursor().selectedText());
                  Button(report, "cmdPauseContinue")->click();
                });
  Button(report, "cmdPauseContinue")->click();
  EXPECT_EQ(report.ReportText(), "    2 files in /data/\r\n");
  EXPECT_EQ(TextBox(report)->toPlainText().toStdString(), "    2 files in /data/\n");
  EXPECT_EQ(selected, "    2 files in /data/\u2029");
}

TEST(ReportWindow, GrowsOnceTheReportHasPassedFiveHundredCharacters) {
  for (const bool suppressDetails : {false, true}) {
    ReportFixture w;
    w.host.suppressed = suppressDetails;
    gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
    report.SetReportText(std::string(499, 'x'));
    report.ShowAndActivate();
    const int smallHeight = twips::Height(&report);
    ASSERT_EQ(smallHeight, 4500);

    report.Output("y", false);  // 499 characters when measured
    report.Output("z", false);  // 500: still small
    EXPECT_EQ(twips::Height(&report), smallHeight);
    report.Output("", true);  // 501: grows
    const int grown = suppressDetails ? smallHeight : twips::Height(&w.owner) - 1000;
    EXPECT_EQ(report.height(), platform::TwipsToPixels(grown)) << "suppressed " << suppressDetails;
    EXPECT_EQ(report.ReportLength(), 503);
  }
}

// Places follow the owner; a pixel holds 15 twips, so allow one.
TEST(ReportWindow, SmallFormLiesBelowTheTargetBoxWithItsButtonsInARow) {
  ReportFixture w;
  w.owner.move(20, 100);  // left - 2000 would be off the screen's left edge
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  report.SetReportButtons(
      {.copyToClipboard = true, .pauseContinue = "Continue", .cancelClose = "Cancel operation"});
  const QWidget* text = TextBox(report);
  const QWidget* bytes = Find<QLabel>(report, "lblBytesCopied");
  const QWidget* timeLeft = Find<QLabel>(report, "lblTimeLeft");
  const QWidget* copy = Button(report, "cmdCopyToClipboard");
  const QWidget* pause = Button(report, "cmdPauseContinue");
  const QWidget* cancel = Button(report, "cmdCancelClose");
  const QWidget* check = Find<QCheckBox>(report, "chkSuppressDisplayOfReport");
  const int width = twips::Width(&report);
  const int boxRight = twips::Left(text) + twips::Width(text);
  const int row = twips::Top(timeLeft) + twips::Height(timeLeft) + 100;
  struct Rule {
    const char* what;
    int shown, expected;
  };
  const Rule rules[] = {
      {"left", twips::Left(&report), 100},
      {"top", twips::Top(&report), twips::Top(&w.owner) + w.host.anchors.targetBoxTop + 720},
      {"height", twips::Height(&report), 4500},
      {"text box width", twips::Width(text), width - 2 * 210 - 220},
      // Room below the box for the labels and the time-left line under them.
      {"text box height", twips::Height(text), 4500 - 1200 - 1625},
      {"labels below the box", twips::Top(bytes), twips::Top(text) + twips::Height(text) + 100},
      {"time left below the labels", twips::Top(timeLeft),
       twips::Top(bytes) + twips::Height(bytes)},
      {"copy row", twips::Top(copy), row},
      {"pause row", twips::Top(pause), row},
      {"cancel row", twips::Top(cancel), row},
      {"check box row", twips::Top(check), row},
      {"pause centred", twips::Left(pause), (width - twips::Width(pause)) / 2},
      {"check box beside pause", twips::Left(check),
       twips::Left(pause) + twips::Width(pause) + 100},
      {"cancel right-aligned", twips::Left(cancel) + twips::Width(cancel), boxRight},
      {"cancel width", twips::Width(cancel), 2000},
      {"copy width", twips::Width(copy), 2000},
      {"file name width", twips::Width(Find<QLabel>(report, "lblFileName")), width - 120 - 2400},
  };
  for (const Rule& rule : rules)
    EXPECT_NEAR(rule.shown, rule.expected, platform::kTwipsPerPixel) << rule.what;
  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  EXPECT_NEAR(twips::Width(cancel), 1000, platform::kTwipsPerPixel);
  EXPECT_NEAR(twips::Left(cancel) + twips::Width(cancel), boxRight, platform::kTwipsPerPixel);
}

TEST(ReportWindow, DuringAListingTheSmallFormLiesBelowTheListButton) {
  ReportFixture w;
  w.host.listing = true;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::ListFolders);
  EXPECT_NEAR(twips::Top(&report), twips::Top(&w.owner) + w.host.anchors.listButtonTop + 440,
              platform::kTwipsPerPixel);
}

// A report of lines, with `length` characters in all.
std::string ReportOfLength(long length, char fill = 'x') {
  std::string line = std::string(78, fill) + "\r\n";
  std::string text;
  while (static_cast<long>(text.size() + line.size()) <= length) text += line;
  return text + std::string(length - text.size(), fill);
}

std::string FullNotice(int seconds) {
  return "\r\n\r\nThe textbox is full.\r\nAfter " + std::to_string(seconds) +
         " seconds the textbox will be emptied and the report will continue.";
}

TEST(ReportWindow, FullTextBoxWaitsFifteenThenTenThenFiveSecondsAndStartsAfresh) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  std::vector<std::string> notices;
  std::vector<bool> pauseShown;
  w.clock.duringSleep = [&] {
    notices.push_back(report.ReportText().substr(61441));
    pauseShown.push_back(!Button(report, "cmdPauseContinue")->isHidden());
  };
  const std::string full = ReportOfLength(61441);
  for (int i = 0; i < 4; ++i) {
    report.SetReportText(full);
    report.Output(" lost text", true);
    EXPECT_EQ(report.ReportText(), "");
    EXPECT_FALSE(w.host.run.blnReportBufferFull);
  }
  EXPECT_EQ(notices, (std::vector<std::string>{FullNotice(15), FullNotice(10), FullNotice(5),
                                               FullNotice(5)}));
  EXPECT_EQ(w.clock.sleeps, (std::vector<int>{15000, 10000, 5000, 5000}));
  EXPECT_EQ(pauseShown, std::vector<bool>(4, false));
  EXPECT_FALSE(Button(report, "cmdPauseContinue")->isHidden());

  // At the cap itself the text is still taken, and may pass it by one piece.
  report.SetReportText(ReportOfLength(61440));
  report.Output("kept", false);
  EXPECT_EQ(report.ReportLength(), 61444);
  EXPECT_EQ(w.clock.sleeps.size(), 4u);

  // A new run waits 15 seconds again.
  report.BeginRun("Back up all files in setup");
  report.SetReportText(full);
  report.Output(" lost text", true);
  EXPECT_EQ(w.clock.sleeps.back(), 15000);
}

TEST(ReportWindow, FullTextBoxDuringTheSummarySnipsTheLast3048Characters) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  w.host.run.blnDisplayingSummary = true;
  const std::string head = ReportOfLength(61441 - 3048, 'h');
  std::string atWait;
  w.clock.duringSleep = [&] { atWait = report.ReportText(); };
  report.SetReportText(head + ReportOfLength(3048, 't'));
  report.Output("Number of files copied: 3", true);
  EXPECT_EQ(atWait, head + "  [snip]" + FullNotice(15));
}

TEST(ReportWindow, CutsAndAppendsKeepTheTextBoxInStepWithTheReport) {
  ReportFixture w;
  gui::ReportWindow& report = w.report;
  report.SetReportText("café\r\n");
  report.Output("    3 files in /α/", true);
  report.AppendToReport("    ");
  EXPECT_TRUE(!report.ReportEndsWithLineBreak());
  report.CutReportTo(8);  // "café\r\n" and two characters
  EXPECT_EQ(report.ReportText(), "café\r\n  ");
  EXPECT_EQ(report.ReportLength(), 8);
  EXPECT_EQ(TextBox(report)->toPlainText(), QString::fromUtf8("café\n  "));
}

TEST(ReportWindow, CloseBoxStopsTheRunAndLosesTheText) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  report.SetLabelText(ReportLabel::lblFileName, "a.txt");
  // One wait for a full text box: the next would be 10 seconds.
  report.SetReportText(ReportOfLength(61441));
  report.Output("", true);
  report.SetReportText("    2 files in /data/\r\n");
  bool pausedAfterClose = true;
  w.events.When([&] { return w.host.run.blnPaused; },
                [&] {
                  report.close();
                  pausedAfterClose = w.host.run.blnPaused;
                });
  Button(report, "cmdPauseContinue")->click();  // the close box ends the pause too
  EXPECT_FALSE(pausedAfterClose);
  EXPECT_TRUE(w.host.run.blnStop);
  EXPECT_FALSE(report.isVisible());
  EXPECT_EQ(report.ReportText(), "");
  EXPECT_EQ(TextBox(report)->toPlainText(), "");
  EXPECT_EQ(Find<QLabel>(report, "lblFileName")->text(), "");
  EXPECT_EQ(Shown(Button(report, "cmdCancelClose")), "Cancel operation");
  // The window is as freshly loaded: a full text box waits 15 seconds again.
  report.SetReportText(ReportOfLength(61441));
  report.Output("", true);
  EXPECT_EQ(w.clock.sleeps, (std::vector<int>{15000, 15000}));
}

TEST(ReportWindow, CopiesTheSelectionOrElseTheWholeReportWithLfLineBreaks) {
  ReportFixture w;
  gui::ReportWindow& report = w.report;
  QPushButton* copy = Button(report, "cmdCopyToClipboard");
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  // The report emptied while the button was enabled: nothing is copied.
  report.SetReportText("x");
  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  report.SetReportText("");
  copy->click();
  EXPECT_EQ(clipboard->text(), "before");

  report.SetReportText("first line\r\nsecond line\r\n");
  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  copy->click();
  EXPECT_EQ(clipboard->text(), "first line\nsecond line\n");
  EXPECT_EQ(Shown(copy), w.Text(msg::kCopyToClipboard));
  EXPECT_EQ(twips::Width(copy), 2115);

  QTextCursor selection(TextBox(report)->document());
  selection.setPosition(6);
  selection.setPosition(17, QTextCursor::KeepAnchor);  // "line\nsecond"
  TextBox(report)->setTextCursor(selection);
  copy->click();
  EXPECT_EQ(clipboard->text(), "line\nsecond");
}

TEST(ReportWindow, CopyButtonCaptionFollowsTheSelectionOnMouseRelease) {
  ReportFixture w;
  gui::ReportWindow& report = w.report;
  QPushButton* copy = Button(report, "cmdCopyToClipboard");
  QPlainTextEdit* text = TextBox(report);
  report.SetReportText("some report text\r\n");
  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  report.ShowAndActivate();

  text->selectAll();
  ReleaseLeftButton(text->viewport());
  EXPECT_EQ(Shown(copy), w.Text(msg::kCopySelectionToClipboard));
  EXPECT_EQ(twips::Width(copy), 3165);

  text->moveCursor(QTextCursor::End);
  ReleaseLeftButton(text->viewport());
  EXPECT_EQ(Shown(copy), w.Text(msg::kCopyToClipboard));
  EXPECT_EQ(twips::Width(copy), 2115);

  // Not while there is nothing to copy.
  report.SetReportText("");
  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  text->selectAll();
  ReleaseLeftButton(text->viewport());
  EXPECT_EQ(Shown(copy), "Copy to clipboard");
}

TEST(ReportWindow, LabelsShowTheLatestTextOnceRepainted) {
  ReportFixture w;
  gui::ReportWindow& report = w.report;
  for (int i = 0; i < 1000; ++i)
    report.SetLabelText(ReportLabel::lblFileName, "file " + std::to_string(i));
  EXPECT_EQ(report.LabelText(ReportLabel::lblFileName), "file 999");
  report.Repaint();
  EXPECT_EQ(Find<QLabel>(report, "lblFileName")->text(), "file 999");
}

TEST(ReportWindow, ShowingTheLastReportAgainEnlargesItOnlyWhenLongAndDetailed) {
  struct Case {
    long length;
    bool suppressDetails;
    bool large;
  };
  for (const Case c :
       {Case{1001, false, true}, Case{1000, false, false}, Case{1001, true, false}}) {
    ReportFixture w;
    w.host.suppressed = c.suppressDetails;
    w.report.SetReportText(std::string(c.length, 'r'));
    w.report.ShowLastReport();
    EXPECT_TRUE(w.report.isVisible());
    EXPECT_TRUE(Button(w.report, "cmdPauseContinue")->isHidden());
    EXPECT_EQ(Shown(Button(w.report, "cmdCancelClose")), w.Text(msg::kClose));
    EXPECT_EQ(Shown(Button(w.report, "cmdCopyToClipboard")), w.Text(msg::kCopyToClipboard));
    EXPECT_EQ(TextBox(w.report)->textCursor().position(), 0);
    const int large = platform::TwipsToPixels(twips::Height(&w.owner) - 1000);
    EXPECT_EQ(w.report.height() == large, c.large) << c.length << " " << c.suppressDetails;
  }
}

}  // namespace
