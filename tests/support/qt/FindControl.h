// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests reach a window's controls by the names the design gives them.
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace testing_support {

// The control named `name` below parent; a missing one ends the test with its name.
template <typename Control = QWidget>
Control* Find(const QObject& parent, const char* name) {
  auto* control = parent.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) throw std::runtime_error(std::string("no control named ") + name);
  return control;
}

// The name of element `index` of a control array: "txbDirectory(1)".
inline std::string Element(const char* name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

template <typename Control = QWidget>
Control* Find(const QObject& parent, const std::string& name) {
  return Find<Control>(parent, name.c_str());
}

}  // namespace testing_support
