// SPDX-License-Identifier: GPL-3.0-or-later
// Presses Yes on the confirm-operation dialog as soon as it is shown, the way a
// user who has checked the settings would, so a back-up can run unattended.
#pragma once

#include <QObject>

namespace bench {

class ConfirmAnswerer final : public QObject {
 public:
  // Watches every window of the application until the dialog has been answered.
  ConfirmAnswerer();
  int Answered() const { return answered_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int answered_ = 0;
};

}  // namespace bench
