#include "gui/main/ShutdownCountdown.h"

#include <QTimer>
#include <QWidget>
#include <string>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "gui/Texts.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/qt/Twips.h"

namespace gui {

namespace {

using common::kCrLf;

constexpr int kNoticeWidth = 6000, kNoticeHeight = 1000;  // twips
constexpr int kNoticeAboveBottom = 300;                   // twips between notice and window bottom

}  // namespace

ShutdownCountdown::ShutdownCountdown(QWidget& window, const Services& services)
    : QObject(&window),
      window_(window),
      services_(services),
      powerOffTimer(Named(new QTimer(this), "powerOffTimer")) {
  powerOffTimer->setSingleShot(true);
  powerOffTimer->setInterval(kPowerOffMilliseconds);
  connect(powerOffTimer, &QTimer::timeout, this, [this] { services_.shutdown.PowerOff(); });
}

void ShutdownCountdown::ShutDownComputer(std::uint16_t noticeMilliseconds) {
  // A program that cannot be started leaves nothing to report: the notice still
  // comes, and the cancel afterwards finds nothing pending.
  services_.shutdown.Announce();
  powerOffTimer->start();

  if (notice_ == nullptr) notice_ = new PopUpNotice(&window_);
  const int width = twips::Width(&window_);
  const int height = twips::Height(&window_);
  notice_->PopUpInForm(window_, texts::kShutdownNotice, kNoticeWidth, kNoticeHeight,
                       noticeMilliseconds,
                       static_cast<std::int16_t>(height - kNoticeHeight - kNoticeAboveBottom),
                       static_cast<std::int16_t>((width - kNoticeWidth) / 2));

  powerOffTimer->stop();
  services_.shutdown.CancelPending();
  services_.prompts.Inform(texts::kShutdownCancelled, services_.texts.GetText(msg::kProgramName),
                           platform::Icon::None);
}

}  // namespace gui
