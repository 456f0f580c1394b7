// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/ReportWindowAction.h"

#include <QApplication>

#include "gui/report/ReportWindow.h"

namespace gui {

void ShowReportWindows() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* report = dynamic_cast<ReportWindow*>(window)) report->ShowAndActivate();
}

}  // namespace gui
