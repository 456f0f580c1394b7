// SPDX-License-Identifier: GPL-3.0-or-later
// The shutdown after an unattended back-up: the logged-in users are told, the
// computer is powered off 30 seconds later, and meanwhile a notice over the main
// window counts the seconds down and offers to cancel. The program times the 30
// seconds itself, since the system's shutdown counts in whole minutes; it reads
// them from the clock's steady count, so that the notice shows what is left.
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
  // closed first. A notice closed before then cancels whatever is pending and
  // "Shutdown cancelled" is shown; once the power-off has been ordered the notice
  // says so, and closing it cancels nothing. Returns then, unless the computer
  // is off.
  void ShutDownComputer(std::uint16_t noticeMilliseconds);

 private:
  enum class Stage { Counting, Ordered, Refused };

  void Announce();
  void CountDown();
  void ShowNotice(std::uint16_t noticeMilliseconds);

  QWidget& window_;
  Services services_;
  QTimer* countdownTimer;          // refreshes the seconds left and orders the power-off
  PopUpNotice* notice_ = nullptr;  // made on first use, afterwards only hidden
  std::int64_t startedAt_ = 0;     // the clock's steady count at the announcement
  Stage stage_ = Stage::Counting;
};

}  // namespace gui
