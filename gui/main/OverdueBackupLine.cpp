// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/OverdueBackupLine.h"

#include <QLabel>

#include "engine/NoticeSettings.h"
#include "engine/OutcomeLine.h"
#include "engine/OutcomeRecord.h"
#include "gui/main/MainWindowDesign.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using namespace design;

// Beside the save-on-quit check box, in the target's half, above the
// publisher's frame: room for a long target folder on a second line.
constexpr int kOverdueLeft = kHalf, kOverdueTop = kSaveSetupOnQuitTop;
constexpr int kOverdueWidth = kWindowWidth - 240 - kOverdueLeft;
constexpr int kOverdueHeight = 2 * kLineHeight;

}  // namespace

QLabel* MakeOverdueBackupLine(QWidget& window) {
  QLabel* line = Label(&window, "lblOverdueBackup", "", kOverdueLeft, kOverdueTop, kOverdueWidth,
                       kOverdueHeight);
  line->hide();
  return line;
}

void ShowOverdueBackup(QLabel& line, const Services& services, const std::string& target) {
  if (target.empty()) return;
  const engine::OutcomeRecord record =
      engine::ReadOutcome(services.fs, engine::OutcomeFolder(), target);
  const engine::NoticeSettings settings = engine::ReadNoticeSettings(engine::SettingsFilePath());
  const std::string text = engine::OverdueLine(record, services.clock.Now(), settings.overdueDays);
  if (text.empty()) return;
  line.setText(WidgetText(text));
  line.setToolTip(line.text());
  line.show();
}

}  // namespace gui
