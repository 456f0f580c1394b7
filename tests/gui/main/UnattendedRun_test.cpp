// SPDX-License-Identifier: GPL-3.0-or-later
// Unattended runs as a command line starts them: the back-up of new and
// modified files with the last-run setup, asking nothing, and the shutdown after
// it when the command line holds the word, with its notice, its power-off after
// 30 seconds and its cancel. The command runner only records: nothing is ever
// powered off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "common/Messages.h"
#include "gui/main/OperationRunner.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/SystemShutdown.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;
using testing_support::PartOf;
using testing_support::ReleaseMouseOver;
using Commands = std::vector<std::vector<std::string>>;

// The harness's clock stands at 22:13:20 UTC, in UTC.
const std::vector<std::string> kAnnounce{
    "/usr/bin/wall",
    "Quillmere will power off this computer at 22:13:50 (in 30 seconds), after its unattended "
    "back-up.\nTo stop it, click the notice in Quillmere's window before then."};
const std::vector<std::string> kPowerOff{"/sbin/shutdown", "-P", "now"};
const std::vector<std::string> kCancel{"/sbin/shutdown", "-c"};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Whether the window owns the object (a dialog is a window of its own, which
// QWidget::isAncestorOf does not look into).
bool IsOwnedBy(const QObject& object, const QObject& owner) {
  for (const QObject* parent = object.parent(); parent != nullptr; parent = parent->parent())
    if (parent == &owner) return true;
  return false;
}

// Acts on the first pop-up notice of the window shown while the watch lives,
// inside the notice's own event loop, as soon as it is shown. The watch ends
// with the step that should show the notice (the run, the Quit): a notice
// never shown by then fails the test, however long the step took.
class NoticeWatch final : public QObject {
 public:
  NoticeWatch(QWidget& window, std::function<void(gui::PopUpNotice&)> action)
      : window_(window), state_(std::make_shared<State>()) {
    state_->action = std::move(action);
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~NoticeWatch() override {
    QCoreApplication::instance()->removeEventFilter(this);
    if (!state_->acted) ADD_FAILURE() << "no notice was shown";
  }
  NoticeWatch(const NoticeWatch&) = delete;
  NoticeWatch& operator=(const NoticeWatch&) = delete;

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* notice = qobject_cast<gui::PopUpNotice*>(object);
    if (event->type() != QEvent::Show || notice == nullptr || state_->seen ||
        !IsOwnedBy(*notice, window_)) {
      return false;
    }
    state_->seen = true;
    // Queued, so that it runs in the loop the notice is about to start.
    QTimer::singleShot(0, notice, [state = state_, notice] {
      state->acted = true;
      state->action(*notice);
    });
    return false;
  }

 private:
  struct State {
    std::function<void(gui::PopUpNotice&)> action;
    bool seen = false;
    bool acted = false;
  };
  QWidget& window_;
  std::shared_ptr<State> state_;
};

// Lets the window's timers run until done() holds. However long a busy
// machine takes, each round waits for the next event (ctest's time-out ends a
// wait that never ends).
void WaitUntil(const std::function<bool()>& done) {
  while (!done())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::string NoticeText(const gui::PopUpNotice& notice) {
  return ProgramText(notice.findChild<QLabel*>("lblMessage")->text());
}

// What the program's entry does with its arguments once the window is loaded,
// without the wait for the event loop.
void RunFromCommandLine(gui::MainWindow& window, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "quillmere");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  const std::string line = app::CommandLineText(static_cast<int>(argv.size()), argv.data());
  if (app::AsksForUnattendedRun(line)) window.RunUnattended(app::AsksForShutdown(line));
}

class UnattendedRun : public testing::Test {
 protected:
  UnattendedRun() {
    tree.File("src/a.txt", "alpha");
    tree.File("src/sub/b.txt", "bravo");
    tree.Folder("tgt");
    tree.File("other/c.txt", "charlie");
    tree.Folder("othertgt");
  }

  setup::Setup LastRun() const {
    setup::Setup setup;
    setup.sourceFolder = tree.Path("src/");
    setup.targetFolder = tree.Path("tgt/");
    setup.includedFolders = {"sub"};
    return setup;
  }

  void RunFromCommandLine(const std::vector<std::string>& arguments) {
    ::RunFromCommandLine(window, arguments);
  }

  std::unique_ptr<NoticeWatch> OnNotice(std::function<void(gui::PopUpNotice&)> action) {
    return std::make_unique<NoticeWatch>(window, std::move(action));
  }
  std::unique_ptr<NoticeWatch> ClickNotice() {
    return OnNotice([](gui::PopUpNotice& notice) {
      ReleaseMouseOver(notice.findChild<QLabel*>("lblMessage"));
    });
  }
  QTimer* CountdownTimer() { return Find<QTimer>(window, "countdownTimer"); }

  bool ReportShown() const {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<gui::ReportWindow*>(widget) != nullptr && widget->isVisible()) return true;
    return false;
  }
  std::string Report() { return PartOf<gui::OperationRunner>(window).ReportScreen().ReportText(); }
  setup::CheckBox SaveSetupOnQuit() {
    return gui::CheckValue(Find<QCheckBox>(window, "chkSaveSetupOnQuit"));
  }
  std::string ProgramName() const { return harness.Text(msg::kProgramName); }

  testing_support::TestTree tree;
  testing_support::MainWindowHarness harness;
  gui::MainWindow& window = harness.window();
};

TEST_F(UnattendedRun, TheCommandLineDecidesOnTheBackUpAndTheShutdownAfterIt) {
  const std::string setupFile = tree.Path("other.qmb");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool backsUp;
    bool shutsDown;
  } cases[] = {
      // First, while no report has been shown yet.
      {"nothing", {}, false, false},
      {"one character", {"x"}, true, false},
      {"the name of a setup file", {setupFile}, true, false},
      {"the word in mixed case", {"ShutDown"}, true, true},
      {"the word after others", {"--now", "/SHUTDOWN"}, true, true},
  };
  setup::Setup other;
  other.sourceFolder = tree.Path("other/");
  other.targetFolder = tree.Path("othertgt/");
  harness.WriteSetupFile(setupFile, other);
  harness.WriteLastRun(LastRun());
  harness.Load();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(tree.Path("tgt"));
    tree.Folder("tgt");
    gui::SetCheckValue(Find<QCheckBox>(window, "chkSaveSetupOnQuit"), setup::CheckBox::Clear);
    harness.commands.commands.clear();
    harness.prompts.Clear();
    std::unique_ptr<NoticeWatch> click;
    if (c.shutsDown) {
      click = ClickNotice();
      harness.prompts.Ok();  // "Shutdown cancelled"
    }
    RunFromCommandLine(c.arguments);
    click.reset();

    if (c.backsUp) {
      EXPECT_EQ(tree.Read("tgt/a.txt"), "alpha");
      EXPECT_EQ(tree.Read("tgt/sub/b.txt"), "bravo");
    } else {
      EXPECT_TRUE(std::filesystem::is_empty(tree.Path("tgt")));
    }
    EXPECT_EQ(ReportShown(), c.backsUp);
    if (c.backsUp) {
      EXPECT_TRUE(Contains(Report(), "Number of files copied: 2\r\n")) << Report();
    }
    EXPECT_EQ(SaveSetupOnQuit(), c.backsUp ? setup::CheckBox::Ticked : setup::CheckBox::Clear);
    EXPECT_FALSE(PartOf<gui::OperationRunner>(window).Run().blnScheduledTask);
    // The named file is neither opened nor used.
    EXPECT_TRUE(std::filesystem::is_empty(tree.Path("othertgt")));
    EXPECT_TRUE(Find<QLineEdit>(window, "txbSetupFile")->text().isEmpty());

    if (c.shutsDown) {
      EXPECT_EQ(harness.commands.commands, (Commands{kAnnounce, kCancel}));
      EXPECT_FALSE(CountdownTimer()->isActive());
      ASSERT_EQ(harness.prompts.Asked().size(), 1u);
      EXPECT_EQ(harness.prompts.Asked()[0].text, "Shutdown cancelled");
      EXPECT_EQ(harness.prompts.Asked()[0].title, ProgramName());
      EXPECT_EQ(harness.prompts.Asked()[0].icon, platform::Icon::None);
    } else {
      EXPECT_TRUE(harness.commands.commands.empty());
      EXPECT_TRUE(harness.prompts.Asked().empty());  // no confirmation either
    }
    // The program stays open.
    EXPECT_TRUE(window.isVisible());
  }
}

// The notice counts down what is left of the 30 seconds; once the power-off has
// been ordered it says so, and closing it then claims no cancel.
TEST_F(UnattendedRun, TheNoticeCountsDownAndThePowerOffFollowsAfter30Seconds) {
  const std::string kCounting19 =
      "\nThis computer will shut down in 19 seconds.\nClick here to cancel the shutdown.";
  struct Case {
    const char* name;
    int powerOffExit;  // what the system's shutdown answers
    std::string afterPowerOff;
  } cases[] = {
      {"powered off", 0,
       "\nThis computer is shutting down now.\nIt can no longer be cancelled here."},
      {"the system refuses", 1, "\nThe system refused to shut this computer down.\nIt stays on."},
  };
  harness.WriteLastRun(LastRun());
  harness.Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness.commands.commands.clear();
    harness.commands.result.exitStatus = c.powerOffExit;
    harness.prompts.Clear();
    Commands atNotice, atOrder;
    std::string first, counting, ordered;
    int noticeTime = 0;
    QRect geometry;
    auto watch = OnNotice([&](gui::PopUpNotice& notice) {
      atNotice = harness.commands.commands;
      first = NoticeText(notice);
      noticeTime = notice.findChild<QTimer*>("Timer1")->interval();
      geometry = notice.geometry();
      harness.clock.steadyMilliseconds += 11400;  // 18.6 s left: shown as 19
      WaitUntil([&] { return NoticeText(notice) != first; });
      counting = NoticeText(notice);
      harness.clock.steadyMilliseconds += 18600;
      WaitUntil([&] { return harness.commands.commands.size() > 1; });
      atOrder = harness.commands.commands;
      ordered = NoticeText(notice);
      ReleaseMouseOver(notice.findChild<QLabel*>("lblMessage"));  // too late to cancel
    });
    RunFromCommandLine({"shutdown"});
    watch.reset();

    EXPECT_EQ(atNotice, (Commands{kAnnounce}));
    EXPECT_EQ(first,
              "\nThis computer will shut down in 30 seconds.\nClick here to cancel the shutdown.");
    EXPECT_EQ(counting, kCounting19);
    EXPECT_EQ(atOrder, (Commands{kAnnounce, kPowerOff}));
    EXPECT_EQ(ordered, c.afterPowerOff);
    EXPECT_EQ(harness.commands.commands, atOrder);  // nothing cancelled afterwards
    EXPECT_TRUE(harness.prompts.Asked().empty());   // and no "Shutdown cancelled"
    EXPECT_EQ(noticeTime, 60000);
    // 6000 by 1000 twips, centred across the window, 300 twips above its bottom.
    using platform::PixelsToTwips;
    using platform::TwipsToPixels;
    const QPoint corner = window.frameGeometry().topLeft();
    const int width = PixelsToTwips(window.width()), height = PixelsToTwips(window.height());
    EXPECT_EQ(geometry, QRect(TwipsToPixels(PixelsToTwips(corner.x()) + (width - 6000) / 2),
                              TwipsToPixels(PixelsToTwips(corner.y()) + height - 1300),
                              TwipsToPixels(6000), TwipsToPixels(1000)));
  }
}

// A click 29 seconds in still cancels: the power-off was not yet ordered.
TEST_F(UnattendedRun, AClickBeforeThePowerOffCancelsIt) {
  harness.WriteLastRun(LastRun());
  harness.Load();
  auto watch = OnNotice([&](gui::PopUpNotice& notice) {
    harness.clock.steadyMilliseconds += 29000;
    WaitUntil([&] { return Contains(NoticeText(notice), " 1 second."); });
    ReleaseMouseOver(notice.findChild<QLabel*>("lblMessage"));
  });
  harness.prompts.Ok();
  RunFromCommandLine({"shutdown"});
  watch.reset();
  EXPECT_EQ(harness.commands.commands, (Commands{kAnnounce, kCancel}));
  ASSERT_EQ(harness.prompts.Asked().size(), 1u);
  EXPECT_EQ(harness.prompts.Asked()[0].text, "Shutdown cancelled");
}

TEST_F(UnattendedRun, ABackUpThatFailsFindsNothingOrIsCancelledStillLeadsToTheShutdown) {
  struct Case {
    const char* name;
    bool lastRunSetup;
    bool upToDate;
    bool cancel;
    std::vector<std::string> messages;  // before "Shutdown cancelled"
  } cases[] = {
      {"no last-run setup",
       false,
       false,
       false,
       {"The source disk or folder must first be specified."}},
      {"nothing new or modified", true, true, false, {}},
      {"cancelled during the back-up", true, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::MainWindowHarness fresh;
    gui::MainWindow& main = fresh.window();
    if (c.lastRunSetup) {
      ASSERT_NO_FATAL_FAILURE(fresh.WriteLastRun(LastRun()));
    }
    if (c.upToDate) {
      // Copies as old as the files: nothing to copy.
      const timespec time = testing_support::UtcTime(2024, 5, 1, 12, 0, 0);
      for (const char* file : {"a.txt", "sub/b.txt"}) {
        tree.SetModified(std::string("src/") + file, time);
        tree.File(std::string("tgt/") + file, tree.Read(std::string("src/") + file), time);
      }
    }
    fresh.Load();
    if (c.cancel) {
      gui::OperationRunner& runner = PartOf<gui::OperationRunner>(main);
      gui::ReportWindow& report = runner.ReportScreen();
      fresh.events.When([&] { return runner.Run().stats.lngTotalNumFilesCopied > 0; },
                        [&] { Find<QPushButton>(report, "cmdPauseContinue")->click(); });
      fresh.events.When([&] { return runner.Run().blnPaused; },
                        [&] { Find<QPushButton>(report, "cmdCancelClose")->click(); });
    }
    for (std::size_t i = 0; i < c.messages.size(); ++i) fresh.prompts.Ok();
    fresh.prompts.Ok();  // "Shutdown cancelled"
    {
      const NoticeWatch closeByItsTimer(main,
                                        [](gui::PopUpNotice& notice) { notice.Timer1_Timer(); });
      ::RunFromCommandLine(main, {"shutdown"});
    }

    std::vector<std::string> asked;
    for (const auto& prompt : fresh.prompts.Asked()) asked.push_back(prompt.text);
    std::vector<std::string> expected = c.messages;
    expected.push_back("Shutdown cancelled");
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(fresh.commands.commands, (Commands{kAnnounce, kCancel}));
    if (c.upToDate) {
      const std::string report = PartOf<gui::OperationRunner>(main).ReportScreen().ReportText();
      EXPECT_TRUE(Contains(report, "Number of files copied: 0\r\n")) << report;
    }
    std::filesystem::remove_all(tree.Path("tgt"));
    tree.Folder("tgt");
  }
}

TEST_F(UnattendedRun, QuitDuringTheBackUpEndsTheProgramWithoutTheShutdown) {
  harness.WriteLastRun(LastRun());
  harness.Load();
  gui::OperationRunner& runner = PartOf<gui::OperationRunner>(window);
  harness.events.When([&] { return runner.Run().stats.lngTotalNumFilesCopied > 0; },
                      [&] { ReleaseMouseOver(Find<QPushButton>(window, "cmdQuit")); });
  RunFromCommandLine({"shutdown"});
  EXPECT_TRUE(harness.events.AllStepsDone());
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(harness.commands.commands.empty());
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

TEST_F(UnattendedRun, StartsFromTheEventLoopAfterTheLoadEvent) {
  harness.WriteLastRun(LastRun());
  harness.Load();
  window.StartUnattendedRun(false);
  EXPECT_FALSE(std::filesystem::exists(tree.Path("tgt/a.txt")));  // the event loop starts it
  // However long a busy machine takes: the run comes from an event, so each
  // round waits for the next one (ctest's time-out ends a run that never comes).
  while (!std::filesystem::exists(tree.Path("tgt/a.txt")))
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(tree.Read("tgt/a.txt"), "alpha");
}

// The run ticked "On quit save setup for next run": once the last-run setup is
// no longer just stored, Quit writes it, the tick included.
TEST_F(UnattendedRun, QuitAfterwardsSavesTheSetupForTheNextRun) {
  harness.WriteLastRun(LastRun());
  harness.Load();
  RunFromCommandLine({"x"});
  harness.Tick(11);
  {
    auto watch =
        OnNotice([](gui::PopUpNotice& notice) { notice.Timer1_Timer(); });  // "Setup saved"
    ReleaseMouseOver(Find<QPushButton>(window, "cmdQuit"));
  }
  EXPECT_FALSE(window.isVisible());
  setup::Setup saved;
  ASSERT_EQ(setup::ReadSetupFile(harness.fs, harness.LastRunFile(), saved), 0);
  setup::Setup expected = LastRun();
  expected.saveSetupOnQuit = setup::CheckBox::Ticked;
  EXPECT_EQ(saved, expected);
}

}  // namespace
