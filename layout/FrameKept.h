#pragma once
// A window's frame kept on the screen; screen pixels, title bar and borders included.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace placement {

// The frame of a window of client size `client` with frame `margins` put with its
// top-left at `wanted`, moved into `area` as far as it fits there (its top-left corner
// stays in the area whatever its size, so its title bar can always be reached).
QRect FrameKeptIn(const QRect& area, const QPoint& wanted, const QSize& client, const QMargins& margins);

} // namespace placement
