// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/ShutdownCountdown.h"

#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <string>

#include "common/Messages.h"
#include "gui/Texts.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/qt/Twips.h"

namespace gui {

namespace {

constexpr int kNoticeWidth = 6000, kNoticeHeight = 1000;  // twips
constexpr int kNoticeAboveBottom = 300;                   // twips between notice and window bottom
// Often enough that the count never lags a second behind the clock.
constexpr int kRefreshMilliseconds = 200;
constexpr int kPowerOffSeconds = ShutdownCountdown::kPowerOffMilliseconds / 1000;

// The local time of day `seconds` from now, as HH:MM:SS.
std::string ClockTimeIn(const platform::Clock& clock, int seconds) {
  const std::time_t local = clock.Now() + seconds - clock.TimeZoneSecondsWest();
  std::tm parts{};
  gmtime_r(&local, &parts);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

}  // namespace

ShutdownCountdown::ShutdownCountdown(QWidget& window, const Services& services)
    : QObject(&window),
      window_(window),
      services_(services),
      countdownTimer(Named(new QTimer(this), "countdownTimer")) {
  countdownTimer->setInterval(kRefreshMilliseconds);
  connect(countdownTimer, &QTimer::timeout, this, &ShutdownCountdown::CountDown);
}

void ShutdownCountdown::ShutDownComputer(std::uint16_t noticeMilliseconds) {
  Announce();
  ShowNotice(noticeMilliseconds);
  countdownTimer->stop();
  if (stage_ != Stage::Counting) return;
  services_.shutdown.CancelPending();
  services_.prompts.Inform(texts::kShutdownCancelled, services_.texts.GetText(msg::kProgramName),
                           platform::Icon::None);
}

void ShutdownCountdown::Announce() {
  // A program that cannot be started leaves nothing to report: the notice still
  // comes, and the cancel afterwards finds nothing pending.
  services_.shutdown.Announce(texts::ShutdownAnnouncement(
      services_.texts.GetText(msg::kProgramName), ClockTimeIn(services_.clock, kPowerOffSeconds),
      kPowerOffSeconds));
  stage_ = Stage::Counting;
  startedAt_ = services_.clock.SteadyMilliseconds();
  countdownTimer->start();
}

void ShutdownCountdown::CountDown() {
  const std::int64_t left =
      kPowerOffMilliseconds - (services_.clock.SteadyMilliseconds() - startedAt_);
  if (left > 0) {
    notice_->SetMessage(texts::ShutdownNotice(static_cast<int>((left + 999) / 1000)));
    return;
  }
  countdownTimer->stop();
  const bool ordered = services_.shutdown.PowerOff().Succeeded();
  stage_ = ordered ? Stage::Ordered : Stage::Refused;
  notice_->SetMessage(ordered ? texts::kShutdownOrdered : texts::kShutdownRefused);
}

void ShutdownCountdown::ShowNotice(std::uint16_t noticeMilliseconds) {
  if (notice_ == nullptr) notice_ = new PopUpNotice(&window_);
  const int width = twips::Width(&window_);
  const int height = twips::Height(&window_);
  notice_->PopUpInForm(window_, texts::ShutdownNotice(kPowerOffSeconds), kNoticeWidth,
                       kNoticeHeight, noticeMilliseconds,
                       static_cast<std::int16_t>(height - kNoticeHeight - kNoticeAboveBottom),
                       static_cast<std::int16_t>((width - kNoticeWidth) / 2));
}

}  // namespace gui
