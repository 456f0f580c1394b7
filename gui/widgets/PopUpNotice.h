// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up notice: a small window without a title bar that shows a short text
// for a given time or until the text is clicked; the caller waits meanwhile.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QFrame;
class QLabel;
class QTimer;

namespace gui {

class PopUpNotice final : public QDialog {
  Q_OBJECT

 public:
  explicit PopUpNotice(QWidget* parent = nullptr);

  // Shows message for `milliseconds` or until clicked, at a place on the screen;
  // returns when the pop-up has closed. The position is wider than 16 bits: a
  // second screen to the right begins beyond 32767 twips.
  void PopUp(const std::string& message, std::int16_t widthTwips, std::int16_t heightTwips,
             std::uint16_t milliseconds, int topTwips, int leftTwips);
  // The same placed relative to the outer top-left corner of owner; the text's
  // height stays as the last PopUp left it.
  void PopUpInForm(const QWidget& owner, const std::string& message, std::int16_t widthTwips,
                   std::int16_t heightTwips, std::uint16_t milliseconds, std::int16_t topTwips,
                   std::int16_t leftTwips);

  // Replaces the text while the notice is shown, keeping its place and size.
  void SetMessage(const std::string& message);

  // The display time is over: the same as a click on the text.
  void Timer1_Timer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape closes the notice as a click does, its timer with it.
  void reject() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowUntilClosed(std::uint16_t milliseconds);
  void CloseNotice();

  QLabel* lblMessage;
  QTimer* Timer1;   // the display time
  QFrame* border_;  // the window's thin line, over the text
};

}  // namespace gui
