// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's layout rules: laid out over its owner at each
// activation, a small form below the owner's list button or target box while
// the report is short, a large form once it has grown.
#pragma once

#include "gui/report/ReportControls.h"

namespace gui {

class ReportButtonRow;
class ReportHost;
class ReportText;

class ReportLayout {
 public:
  ReportLayout(QWidget& window, const ReportControls& controls, ReportHost& host,
               const ReportText& text, ReportButtonRow& buttons);

  // The layout step of an activation.
  void Activate();
  // The large form, over most of the owner.
  void Enlarge();
  // Up to this many characters the window keeps its small form.
  static constexpr long kMaxSizeForSmallReportWindow = 500;

 private:
  void ResizeForm(int topTwips, int heightTwips);

  QWidget& window_;
  const ReportControls& c_;
  ReportHost& host_;
  const ReportText& text_;
  ReportButtonRow& buttons_;
};

}  // namespace gui
