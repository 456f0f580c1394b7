// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/ReportScreenHost.h"

#include <QGroupBox>
#include <QPushButton>

#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/OperationButtons.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/ButtonRelease.h"

namespace gui {

using namespace design;

ReportScreenHost::ReportScreenHost(QWidget& window, QGroupBox& menu, OperationRunnerHost& host,
                                   const Services& services, ButtonRelease& releases,
                                   const Run& run)
    : window_(window),
      host_(host),
      services_(services),
      releases_(releases),
      run_(run),
      cmdReportScreen(MenuButton(&menu, "cmdReportScreen", kReportScreenCaption, kReportTop)) {
  // cmdReportScreen does not follow the mouse: its focus waits for the report window.
  releases.Attach(cmdReportScreen, [this] { cmdReportScreen_MouseUp(); });
}

ReportScreenHost::~ReportScreenHost() {
  delete report_;
}

ReportWindow& ReportScreenHost::Window() {
  if (report_ == nullptr)
    report_ = new ReportWindow(window_, *this, services_.texts, services_.events);
  return *report_;
}

bool ReportScreenHost::Shown() const {
  return report_ != nullptr && report_->isVisible();
}

void ReportScreenHost::EndPause() {
  if (report_ != nullptr) report_->EndPause();
}

void ReportScreenHost::DisableButton() {
  cmdReportScreen->setEnabled(false);
}

void ReportScreenHost::EnableButton() {
  cmdReportScreen->setEnabled(true);
}

void ReportScreenHost::RefreshButton() {
  cmdReportScreen->setEnabled(!run_.operationRunning && report_ != nullptr &&
                              !report_->ReportText().empty());
}

void ReportScreenHost::cmdReportScreen_MouseUp() {
  if (releases_.Ignoring() || run_.operationRunning) return;
  Window().ShowLastReport();
}

bool ReportScreenHost::ListingRuns() const {
  return run_.state.blnListFolders || run_.buttons.ListsSourceFiles();
}

ReportHost::Anchors ReportScreenHost::SmallFormAnchors() const {
  return {BesideMenuRow(kListTop), kTargetBoxTop};
}

void ReportScreenHost::ReportClosed() {
  // A cancelled walk may still be ending: the button waits for the run's end.
  if (!run_.operationRunning) cmdReportScreen->setEnabled(true);
}

}  // namespace gui
