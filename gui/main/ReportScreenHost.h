// SPDX-License-Identifier: GPL-3.0-or-later
// The report window on the main window's side: the window itself, loaded at
// its first use and kept; the host it asks (gui::ReportHost); and the
// "Display report screen" button, enabled exactly when the report holds text
// and no run is going.
#pragma once

#include "engine/RunState.h"
#include "gui/main/OperationRunnerHost.h"
#include "gui/main/Services.h"
#include "gui/report/ReportHost.h"

class QGroupBox;
class QPushButton;
class QWidget;

namespace gui {

class ButtonRelease;
class OperationButtons;
class ReportWindow;

class ReportScreenHost final : private ReportHost {
 public:
  // What the host reads of the run beside its state.
  struct Run {
    engine::RunState& state;
    const bool& operationRunning;
    const OperationButtons& buttons;  // whether the list button lists the source's files
  };
  ReportScreenHost(QWidget& window, QGroupBox& menu, OperationRunnerHost& host,
                   const Services& services, ButtonRelease& releases, const Run& run);
  ~ReportScreenHost() override;
  ReportScreenHost(const ReportScreenHost&) = delete;
  ReportScreenHost& operator=(const ReportScreenHost&) = delete;

  ReportWindow& Window();
  bool Shown() const;
  // Ends a pause of the report window, when it is loaded.
  void EndPause();
  // The button waits for a report.
  void DisableButton();
  // The driver has a report on offer.
  void EnableButton();
  // The refresh timer's rule.
  void RefreshButton();

 private:
  void cmdReportScreen_MouseUp();

  // ReportHost
  engine::RunState& RunState() override { return run_.state; }
  bool DetailedReportsSuppressed() const override { return host_.DetailedReportsSuppressed(); }
  bool ListingRuns() const override;
  Anchors SmallFormAnchors() const override;
  void ReportClosed() override;

  QWidget& window_;
  OperationRunnerHost& host_;
  const Services& services_;
  ButtonRelease& releases_;
  Run run_;
  ReportWindow* report_ = nullptr;
  QPushButton* cmdReportScreen;
};

}  // namespace gui
