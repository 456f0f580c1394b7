// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the program's unit of sizes and positions: 15 twips per logical pixel
// (Qt scales logical pixels for high-resolution screens).
#pragma once

#include <QRect>
#include <QWidget>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
  return twips / kTwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}
inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace platform

// Places and sizes of controls and windows in twips. A window's left and top
// are those of its frame on the screen.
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
