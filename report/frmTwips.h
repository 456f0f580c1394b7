// Places and sizes of controls and windows in twips, the unit the layout rules
// are written in. A window's left and top are those of its frame on the screen.
#pragma once

#include <QWidget>

#include "platform/qt/Twips.h"

namespace twips {

inline int Left(const QWidget* w) {
  return platform::PixelsToTwips(w->x());
}
inline int Top(const QWidget* w) {
  return platform::PixelsToTwips(w->y());
}
inline int Width(const QWidget* w) {
  return platform::PixelsToTwips(w->width());
}
inline int Height(const QWidget* w) {
  return platform::PixelsToTwips(w->height());
}

inline void SetLeft(QWidget* w, int left) {
  w->move(platform::TwipsToPixels(left), w->y());
}
inline void SetTop(QWidget* w, int top) {
  w->move(w->x(), platform::TwipsToPixels(top));
}
inline void SetWidth(QWidget* w, int width) {
  w->resize(platform::TwipsToPixels(width), w->height());
}
inline void SetHeight(QWidget* w, int height) {
  w->resize(w->width(), platform::TwipsToPixels(height));
}

}  // namespace twips
