// Makes a button act on the release of any mouse button over it. Keyboard
// presses and clicks do nothing through it, so a button given only a release
// handler cannot be set off from the keyboard.
#pragma once

#include <QObject>
#include <functional>
#include <unordered_map>

class QAbstractButton;

class ButtonRelease final : public QObject {
 public:
  explicit ButtonRelease(QObject* parent) : QObject(parent) {}

  // handler runs when a mouse button is released over the enabled button.
  void Attach(QAbstractButton* button, std::function<void()> handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unordered_map<QObject*, std::function<void()>> handlers_;
};
