/*
 * Clamps a window frame, its client size grown by its margins, into a screen area as far as it
 * fits.
 */
#include "layout/FrameKept.h"

#include <algorithm>

namespace placement {

QRect FrameKeptIn(const QRect& area, const QPoint& wanted, const QSize& client, const QMargins& margins) {
    const QSize frame = client.grownBy(margins);
    // QRect's right() is its last pixel, hence the + 1; max comes last, so an oversized frame
    // starts at the area's edge.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()));
    return {QPoint(x, y), frame};
}

} // namespace placement
