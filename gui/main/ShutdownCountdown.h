// SPDX-License-Identifier: GPL-3.0-or-later
// The shutdown after an unattended back-up: the logged-in users are told, the
// computer is powered off 30 seconds later, and meanwhile a notice over the main
// window offers to cancel. The program times the 30 seconds itself, since the
// system's shutdown counts in whole minutes.
#pragma once

#include <QObject>
#include <cstdint>

#include "gui/main/Services.h"

class QTimer;
class QWidget;

namespace gui {

class PopUpNotice;

class ShutdownCountdown final : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPowerOffMilliseconds = 30000;

  ShutdownCountdown(QWidget& window, const Services& services);

  // Announces the power-off and shows the notice for noticeMilliseconds or until
  // it is clicked; the power-off follows after 30 seconds unless the notice has
  // closed first. Once it has closed, whatever is pending is cancelled and
  // "Shutdown cancelled" is shown. Returns then, unless the computer is off.
  void ShutDownComputer(std::uint16_t noticeMilliseconds);

 private:
  QWidget& window_;
  Services services_;
  QTimer* powerOffTimer;           // single shot, started by the announcement
  PopUpNotice* notice_ = nullptr;  // made on first use, afterwards only hidden
};

}  // namespace gui
