// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a window on the screen: a window opens at its design size where the
// screen has room for it, and smaller, moved up and left, where it has not
// (a small screen, or large scaling), so that no part of it lies beyond the
// screen's edge.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace gui {

// Room left for the window manager's frame around a window's inner geometry
// (title bar and borders), in pixels, before the frame is known.
inline constexpr QMargins kFrameAllowance{6, 36, 6, 6};

// The part of the screen that windows may take, of the screen the widget is on.
QRect AvailableArea(const QWidget& widget);

// `wanted`, a window's inner geometry, moved and where it must shrunk so that
// it lies with its frame within `available`.
QRect FitWithin(const QRect& wanted, const QRect& available,
                const QMargins& frame = kFrameAllowance);

// The frame around the window's inner geometry once the window manager has
// given it one, else the allowance.
QMargins FrameMargins(const QWidget& window);

// Moves the window's frame to `wanted`'s corner (as QWidget::move does) and
// gives the window `wanted`'s size, as far as its screen has room.
void PlaceOnScreen(QWidget& window, const QRect& wanted);

}  // namespace gui
