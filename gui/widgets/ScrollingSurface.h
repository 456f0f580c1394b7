// SPDX-License-Identifier: GPL-3.0-or-later
// A window whose controls lie on a surface of its design size, in a scroll
// area that fills the window: where the screen cannot hold the design size,
// the window opens smaller and scrolls rather than being cut off.
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace gui {

// Moves every control the window holds directly onto the surface, each at its
// place and shown or hidden as it was, and returns the scroll area.
QScrollArea* PutOnScrollingSurface(QWidget& window, QSize surfaceSize);

}  // namespace gui
