// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/PopUpNotice.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "gui/widgets/PopUpNoticeDesign.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

using namespace gui::design::popup;

}  // namespace

namespace gui {

PopUpNotice::PopUpNotice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      lblMessage(new QLabel(this)),
      Timer1(new QTimer(this)),
      border_(new QFrame(this)) {
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  Timer1->setObjectName(QStringLiteral("Timer1"));
  setStyleSheet(QStringLiteral("gui--PopUpNotice { background: white; }"));
  setModal(true);
  lblMessage->setGeometry(0, 0, TwipsToPixels(kLabelWidth), TwipsToPixels(kLabelHeight));
  // No title bar frames the notice: a thin line of its own does, drawn over the
  // text, which may be taller than the window, and letting clicks through to it.
  border_->setFrameStyle(QFrame::Box | QFrame::Plain);
  border_->setLineWidth(1);
  border_->setAttribute(Qt::WA_TransparentForMouseEvents);
  border_->raise();
  lblMessage->setWordWrap(true);
  lblMessage->setAutoFillBackground(true);
  QPalette colours = lblMessage->palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, kTextColour);
  lblMessage->setPalette(colours);
  QFont font = platform::FontByName(lblMessage->font(), "Tahoma");
  font.setBold(true);
  font.setPointSizeF(kFontPoints);
  lblMessage->setFont(font);
  lblMessage->installEventFilter(this);

  Timer1->setInterval(kIntervalMilliseconds);
  connect(Timer1, &QTimer::timeout, this, &PopUpNotice::Timer1_Timer);
}

void PopUpNotice::PopUp(const std::string& message, std::int16_t widthTwips,
                        std::int16_t heightTwips, std::uint16_t milliseconds, int topTwips,
                        int leftTwips) {
  lblMessage->setText(WidgetText(message));
  resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  lblMessage->resize(width(), height());
  move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
  ShowUntilClosed(milliseconds);
}

void PopUpNotice::PopUpInForm(const QWidget& owner, const std::string& message,
                              std::int16_t widthTwips, std::int16_t heightTwips,
                              std::uint16_t milliseconds, std::int16_t topTwips,
                              std::int16_t leftTwips) {
  const QPoint corner = owner.frameGeometry().topLeft();
  move(TwipsToPixels(PixelsToTwips(corner.x()) + leftTwips),
       TwipsToPixels(PixelsToTwips(corner.y()) + topTwips));
  lblMessage->setText(WidgetText(message));
  resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  lblMessage->resize(TwipsToPixels(widthTwips), lblMessage->height());
  ShowUntilClosed(milliseconds);
}

void PopUpNotice::ShowUntilClosed(std::uint16_t milliseconds) {
  // Centred in a text that fills the window; in one taller than the window (a
  // notice in a form keeps the designed height) from the top, so that its last
  // line stays inside.
  const bool taller = lblMessage->height() > height();
  lblMessage->setAlignment(taller ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter);
  Timer1->setInterval(milliseconds);
  Timer1->start();
  exec();  // a local event loop: the caller waits, timers elsewhere keep firing
}

void PopUpNotice::SetMessage(const std::string& message) {
  lblMessage->setText(WidgetText(message));
}

void PopUpNotice::Timer1_Timer() {
  CloseNotice();
}

void PopUpNotice::CloseNotice() {
  Timer1->stop();
  hide();  // ends exec()
}

void PopUpNotice::reject() {
  CloseNotice();
}

void PopUpNotice::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  border_->setGeometry(rect());
}

bool PopUpNotice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblMessage && event->type() == QEvent::MouseButtonRelease) CloseNotice();
  return QDialog::eventFilter(watched, event);
}

}  // namespace gui
