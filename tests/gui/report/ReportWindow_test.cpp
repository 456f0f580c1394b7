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
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/MessageCatalogue.h"
#include "common/Messages.h"
#include "gui/report/ReportHost.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/ScriptedEventLoop.h"
#include "tests/support/qt/FindControl.h"
#include "tests/support/qt/Mnemonics.h"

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
  QWidget owner;
  gui::ReportWindow& report = *new gui::ReportWindow(owner, host, texts, events);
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
  return testing_support::CaptionWords(button);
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
  report.Sink().SetReportText("    2 files in /data/\r\n");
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

// In every phase the buttons and the check box shown each underline a letter
// of their own, the captions' words stay as they were, and Tab follows the row
// from left to right after the text box. The labels only show texts.
TEST(ReportWindow, ShownControlsHaveUniqueMnemonicsAndTabInReadingOrder) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  const std::vector<QAbstractButton*> row = {
      Button(report, "cmdCopyToClipboard"), Button(report, "cmdPauseContinue"),
      Find<QCheckBox>(report, "chkSuppressDisplayOfReport"), Button(report, "cmdCancelClose")};
  auto check = [&](const char* phase) {
    SCOPED_TRACE(phase);
    std::vector<QChar> letters;
    std::vector<QWidget*> shown{TextBox(report)};
    for (QAbstractButton* control : row) {
      if (control->isHidden()) continue;
      const QChar letter = testing_support::MnemonicOf(control);
      EXPECT_FALSE(letter.isNull()) << Shown(control);
      EXPECT_EQ(std::count(letters.begin(), letters.end(), letter), 0) << Shown(control);
      letters.push_back(letter);
      shown.push_back(control);
    }
    std::vector<QWidget*> byPlace = shown;
    std::stable_sort(byPlace.begin(), byPlace.end(), [](const QWidget* a, const QWidget* b) {
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    EXPECT_EQ(byPlace, shown);
    std::vector<QWidget*> tabbed{TextBox(report)};
    for (QWidget* next = TextBox(report)->nextInFocusChain(); next != TextBox(report);
         next = next->nextInFocusChain())
      if (std::find(shown.begin(), shown.end(), next) != shown.end()) tabbed.push_back(next);
    EXPECT_EQ(tabbed, shown);
  };
  check("running");
  w.events.When([&] { return w.host.run.blnPaused; },
                [&] {
                  check("paused");
                  Button(report, "cmdCancelClose")->click();
                  check("cancelled");
                });
  Button(report, "cmdPauseContinue")->click();
  report.EndRun("Back up all files in setup");
  check("ended");
  TextBox(report)->selectAll();
  ReleaseLeftButton(TextBox(report)->viewport());
  check("a selection to copy");
  EXPECT_EQ(Shown(Button(report, "cmdCopyToClipboard")), w.Text(msg::kCopySelectionToClipboard));
  for (const char* label : {"lblSourceDirpath", "lblTargetDirpath", "lblFileHeading", "lblFileName",
                            "lblBytesCopied", "lblFreeSpace"})
    EXPECT_EQ(Find<QLabel>(report, label)->buddy(), nullptr) << label;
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
  report.Sink().AppendToReport("Counting files ... ");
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
    report.Sink().SetReportText(std::string(499, 'x'));
    report.ShowAndActivate();
    const int smallHeight = twips::Height(&report);
    ASSERT_EQ(smallHeight, 4500);

    report.Sink().Output("y", false);  // 499 characters when measured
    report.Sink().Output("z", false);  // 500: still small
    EXPECT_EQ(twips::Height(&report), smallHeight);
    report.Sink().Output("", true);  // 501: grows
    const int grown = suppressDetails ? smallHeight : twips::Height(&w.owner) - 1000;
    EXPECT_EQ(report.height(), platform::TwipsToPixels(grown)) << "suppressed " << suppressDetails;
    EXPECT_EQ(report.Sink().ReportLength(), 503);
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

// The time-left line lies clear of the row below it in each form the window
// takes: as loaded, at its design size; in the small form; and at the design
// height, which a window shown with a report too long for the small form keeps.
TEST(ReportWindow, TheTimeLeftLineLiesClearOfTheButtonRow) {
  struct Case {
    const char* form;
    long length;  // of the report shown; -1: the window as loaded, not shown
    int height;   // the window's, in twips
  };
  for (const Case c :
       {Case{"as loaded", -1, 7200}, Case{"small", 400, 4500}, Case{"design size", 700, 7200}}) {
    SCOPED_TRACE(c.form);
    ReportFixture w;
    gui::ReportWindow& report = w.report;
    if (c.length >= 0) {
      report.Sink().SetReportText(std::string(c.length, 'r'));
      report.SetReportButtons({.copyToClipboard = true,
                               .pauseContinue = "Continue",
                               .cancelClose = "Cancel operation"});
      report.ShowAndActivate();
    }
    ASSERT_EQ(twips::Height(&report), c.height);
    const QRect timeLeft = Find<QLabel>(report, "lblTimeLeft")->geometry();
    for (const char* name : {"cmdCopyToClipboard", "cmdPauseContinue", "cmdCancelClose",
                             "chkSuppressDisplayOfReport"}) {
      const QWidget* button = Find<QAbstractButton>(report, name);
      EXPECT_FALSE(timeLeft.intersects(button->geometry()))
          << name << " at " << button->y() << ".." << button->geometry().bottom()
          << ", the label at " << timeLeft.y() << ".." << timeLeft.bottom();
      EXPECT_LE(button->geometry().bottom(), report.height()) << name;
    }
  }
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
  w.events.duringWait = [&] {
    notices.push_back(report.ReportText().substr(61441));
    pauseShown.push_back(!Button(report, "cmdPauseContinue")->isHidden());
  };
  const std::string full = ReportOfLength(61441);
  for (int i = 0; i < 4; ++i) {
    report.Sink().SetReportText(full);
    report.Sink().Output(" lost text", true);
    EXPECT_EQ(report.ReportText(), "");
    EXPECT_FALSE(w.host.run.blnReportBufferFull);
  }
  EXPECT_EQ(notices, (std::vector<std::string>{FullNotice(15), FullNotice(10), FullNotice(5),
                                               FullNotice(5)}));
  EXPECT_EQ(w.events.waits, (std::vector<int>{15000, 10000, 5000, 5000}));
  EXPECT_EQ(pauseShown, std::vector<bool>(4, false));
  EXPECT_FALSE(Button(report, "cmdPauseContinue")->isHidden());

  // At the cap itself the text is still taken, and may pass it by one piece.
  report.Sink().SetReportText(ReportOfLength(61440));
  report.Sink().Output("kept", false);
  EXPECT_EQ(report.Sink().ReportLength(), 61444);
  EXPECT_EQ(w.events.waits.size(), 4u);

  // A new run waits 15 seconds again.
  report.BeginRun("Back up all files in setup");
  report.Sink().SetReportText(full);
  report.Sink().Output(" lost text", true);
  EXPECT_EQ(w.events.waits.back(), 15000);
}

// Counts the paints a widget receives.
class PaintCount final : public QObject {
 public:
  explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
  int paints = 0;
};

// The user's actions during the wait reach the window as events, processed as
// the wait processes them.
void ProcessEventsUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 100 && !done(); ++i) QCoreApplication::processEvents();
}

TEST(ReportWindow, DuringTheFullTextBoxWaitTheWindowPaintsAndCopiesAndTheRestWaits) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  QPushButton* copy = Button(report, "cmdCopyToClipboard");
  PaintCount painted(TextBox(report)->viewport());
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  const std::string full = ReportOfLength(61441);
  bool copyOffered = false, paintedDuringWait = false, openDuringWait = false;
  w.events.duringWait = [&] {
    copyOffered = copy->isVisible() && copy->isEnabled();
    const int before = painted.paints;
    report.resize(report.width() - 30, report.height());
    TextBox(report)->viewport()->update();
    QMetaObject::invokeMethod(copy, &QPushButton::click, Qt::QueuedConnection);
    ProcessEventsUntil([&] { return painted.paints > before && clipboard->text() != "before"; });
    paintedDuringWait = painted.paints > before;
    report.close();  // the close box waits for the end of the wait
    openDuringWait = report.isVisible() && !w.host.run.blnStop;
  };
  w.host.run.blnStop = false;
  report.Sink().SetReportText(full);
  report.Sink().Output(" lost text", true);
  EXPECT_TRUE(copyOffered);
  EXPECT_TRUE(paintedDuringWait);
  EXPECT_EQ(clipboard->text(), WidgetText(full + FullNotice(15)));
  EXPECT_TRUE(openDuringWait);
  // Once the wait is over, the close box has its effect.
  EXPECT_FALSE(report.isVisible());
  EXPECT_TRUE(w.host.run.blnStop);
}

TEST(ReportWindow, AfterTheFullTextBoxWaitTheButtonsAreAsBefore) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  // Cancelled, the walk still ending: Close is shown, and waits during the wait.
  report.SetReportButtons({.cancelClose = "Close"});
  ButtonRow during{};
  bool closeEnabled = true;
  w.events.duringWait = [&] {
    during = Buttons(report);
    closeEnabled = Button(report, "cmdCancelClose")->isEnabled();
  };
  report.Sink().SetReportText(ReportOfLength(61441));
  report.Sink().Output("", true);
  EXPECT_EQ(during, (ButtonRow{true, "", "Close", false}));
  EXPECT_FALSE(closeEnabled);
  EXPECT_EQ(Buttons(report), (ButtonRow{false, "", "Close", false}));
  EXPECT_TRUE(Button(report, "cmdCancelClose")->isEnabled());
}

TEST(ReportWindow, FullTextBoxDuringTheSummarySnipsTheLast3048Characters) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  w.host.run.blnDisplayingSummary = true;
  const std::string head = ReportOfLength(61441 - 3048, 'h');
  std::string atWait;
  w.events.duringWait = [&] { atWait = report.ReportText(); };
  report.Sink().SetReportText(head + ReportOfLength(3048, 't'));
  report.Sink().Output("Number of files copied: 3", true);
  EXPECT_EQ(atWait, head + "  [snip]" + FullNotice(15));
}

TEST(ReportWindow, CutsAndAppendsKeepTheTextBoxInStepWithTheReport) {
  ReportFixture w;
  gui::ReportWindow& report = w.report;
  report.Sink().SetReportText("café\r\n");
  report.Sink().Output("    3 files in /α/", true);
  report.Sink().AppendToReport("    ");
  EXPECT_TRUE(!report.Sink().ReportEndsWithLineBreak());
  report.Sink().CutReportTo(8);  // "café\r\n" and two characters
  EXPECT_EQ(report.ReportText(), "café\r\n  ");
  EXPECT_EQ(report.Sink().ReportLength(), 8);
  EXPECT_EQ(TextBox(report)->toPlainText(), QString::fromUtf8("café\n  "));
}

TEST(ReportWindow, CloseBoxStopsTheRunAndLosesTheText) {
  ReportFixture w;
  gui::ReportWindow& report = RunningReport(w, engine::Operation::BackupAllFiles);
  report.Sink().SetLabelText(ReportLabel::lblFileName, "a.txt");
  // One wait for a full text box: the next would be 10 seconds.
  report.Sink().SetReportText(ReportOfLength(61441));
  report.Sink().Output("", true);
  report.Sink().SetReportText("    2 files in /data/\r\n");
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
  report.Sink().SetReportText(ReportOfLength(61441));
  report.Sink().Output("", true);
  EXPECT_EQ(w.events.waits, (std::vector<int>{15000, 15000}));
}

TEST(ReportWindow, CopiesTheSelectionOrElseTheWholeReportWithLfLineBreaks) {
  ReportFixture w;
  gui::ReportWindow& report = w.report;
  QPushButton* copy = Button(report, "cmdCopyToClipboard");
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  // The report emptied while the button was enabled: nothing is copied.
  report.Sink().SetReportText("x");
  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  report.Sink().SetReportText("");
  copy->click();
  EXPECT_EQ(clipboard->text(), "before");

  report.Sink().SetReportText("first line\r\nsecond line\r\n");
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
  report.Sink().SetReportText("some report text\r\n");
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
  report.Sink().SetReportText("");
  report.SetReportButtons({.copyToClipboard = true, .cancelClose = w.Text(msg::kClose)});
  text->selectAll();
  ReleaseLeftButton(text->viewport());
  EXPECT_EQ(Shown(copy), "Copy to clipboard");
}

TEST(ReportWindow, LabelsShowTheLatestTextOnceRepainted) {
  ReportFixture w;
  gui::ReportWindow& report = w.report;
  for (int i = 0; i < 1000; ++i)
    report.Sink().SetLabelText(ReportLabel::lblFileName, "file " + std::to_string(i));
  EXPECT_EQ(report.LabelText(ReportLabel::lblFileName), "file 999");
  report.Sink().Repaint();
  EXPECT_EQ(Find<QLabel>(report, "lblFileName")->text(), "file 999");
}

// A name that reads like markup is shown as it is, never rendered: the label is
// at least as wide as the literal text.
TEST(ReportWindow, LabelsShowNamesThatLookLikeMarkupAsTheyAre) {
  ReportFixture w;
  gui::ReportWindow& report = w.report;
  const std::string name = "<b>draft <i>one.txt";
  for (ReportLabel label :
       {ReportLabel::lblSourceDirpath, ReportLabel::lblTargetDirpath, ReportLabel::lblFileHeading,
        ReportLabel::lblFileName, ReportLabel::lblBytesCopied, ReportLabel::lblFreeSpace,
        ReportLabel::lblTimeLeft})
    report.Sink().SetLabelText(label, name);
  report.Sink().Repaint();
  for (const char* label : {"lblSourceDirpath", "lblTargetDirpath", "lblFileHeading", "lblFileName",
                            "lblBytesCopied", "lblFreeSpace", "lblTimeLeft"}) {
    const QLabel* shown = Find<QLabel>(report, label);
    EXPECT_GE(shown->sizeHint().width(), shown->fontMetrics().horizontalAdvance(WidgetText(name)))
        << label;
  }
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
    w.report.Sink().SetReportText(std::string(c.length, 'r'));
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
