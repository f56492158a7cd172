#pragma once
// Where a window kept open over the game (the chat) goes, worked out from the table's layout plan
// alone: wholly on the screen, on no center pile, and clear of the player's own places, of what
// the table says and of the other seats' places as far as any spot and size between the window's
// own and its least allow.
#include "layout/LayoutPlan.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

struct BesideRoom {
    QRect screen;      // the screen's free area
    QPoint client;     // the top left corner of the table's client area on the screen
    QMargins frame;    // what the window manager draws round the window
    QSize full, least; // the window's own client size and its least
    // The least height that shows the window whole at a width; empty: the least size's height.
    std::function<int(int)> heightForWidth;
    std::vector<QRect> windows; // the frames of the other windows open over the table
};

// The window's client area on the screen.
QRect BesidePlan_Place(const LayoutPlan& plan, const BesideRoom& room);
// Whether `frame` (on the screen) lies over one of the plan's center piles, the table's client
// area starting at `client`.
bool BesidePlan_CoversCenter(const LayoutPlan& plan, const QPoint& client, const QRect& frame);
// The sizes a window may take from `full` down to `least`, the largest first; a window whose
// height follows its width keeps at each width the least height that shows it whole.
std::vector<QSize> Window_SizesDown(const QSize& full, const QSize& least,
                                    const std::function<int(int)>& heightForWidth);
