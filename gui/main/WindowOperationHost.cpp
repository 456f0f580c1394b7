// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/WindowOperationHost.h"

#include <QWidget>

#include "folders/FolderServices.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/ReportScreenHost.h"
#include "gui/report/ConfirmOperationDialog.h"
#include "platform/qt/Twips.h"

namespace gui {

using namespace design;

WindowOperationHost::WindowOperationHost(QWidget& window, OperationRunnerHost& host,
                                         const Services& services, const engine::RunState& run,
                                         ReportScreenHost& report)
    : window_(window), host_(host), services_(services), run_(run), report_(report) {}

WindowOperationHost::~WindowOperationHost() {
  delete confirm_;
}

bool WindowOperationHost::ConfirmOperation() {
  if (confirm_ == nullptr) confirm_ = new ConfirmOperationDialog(window_, services_.texts);
  ConfirmRequest request;
  request.backupOperation = run_.blnBackupOperation;
  long files = 0;
  platform::FsError error;
  request.singleFile =
      run_.blnBackupOperation && !run_.blnSubfoldersExist &&
      folders::CountAllFiles(services_.fs, host_.ReadSetup().sourceFolder, files, error) &&
      files == 1;
  // Over the lower part of the main window: level with the Help button, in the
  // column of the setup-file box.
  request.topLeft = QPoint(twips::Left(&window_) + kRight + 120,
                           twips::Top(&window_) + kMenuTop + kHelpTop + 180);
  const bool yes = confirm_->Confirm(request);
  if (!yes) host_.ForgetSetupFile();
  window_.update();
  return yes;
}

void WindowOperationHost::EnableReportScreenButton() {
  report_.EnableButton();
}

}  // namespace gui
