// SPDX-License-Identifier: GPL-3.0-or-later
// Makes buttons act on the release of any mouse button over them. Keyboard
// presses and clicks do nothing through it, so a button given only a release
// handler cannot be set off from the keyboard. For a while after a file dialog
// closes, releases are ignored altogether: the end of the double-click that
// picked a file must press nothing in the window below.
#pragma once

#include <QObject>
#include <functional>
#include <unordered_map>

class QAbstractButton;
class QTimer;

namespace gui {

class ButtonRelease final : public QObject {
  Q_OBJECT

 public:
  explicit ButtonRelease(QObject* parent);

  // handler runs when a mouse button is released over the enabled button.
  void Attach(QAbstractButton* button, std::function<void()> handler);

  // No release acts until StopIgnoring, which the one-shot timer calls after
  // `milliseconds`.
  void IgnoreReleasesFor(int milliseconds);
  void StopIgnoring();
  bool Ignoring() const { return ignoring_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unordered_map<QObject*, std::function<void()>> handlers_;
  bool ignoring_ = false;
  QTimer* ignoreReleasesTimer_;
};

}  // namespace gui
