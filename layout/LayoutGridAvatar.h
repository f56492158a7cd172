#pragma once
// The stock group and the avatar: where the layout's rule puts them, and the avatar giving way to
// the card places.
#include "layout/LayoutGrid.h"

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <vector>

// The avatar's box for a picture of that size (none: the one drawn for a seat without a picture).
QSizeF LayoutGrid_AvatarSize(const QSize& picture);
// The stock where the layout's rule for that screen puts it in a window `width` wide: beside the
// human's hold frame on a narrow screen, else under the avatar's box.
void LayoutGrid_StockByRule(std::vector<GridPlace>& places, const LayoutInputs& in, double width);
// The stock at `stock` in its frame 5 pixels round it, the turn arrows 7 pixels above and below.
void LayoutGrid_StockAt(std::vector<GridPlace>& places, const QRectF& stock);
// The avatar at the top right of a table `width` wide (in a box `side` pixels large, at `top`),
// given way to `places` and `also`, no lower than `bottom`.
void LayoutGrid_Avatar(std::vector<GridPlace>& places, const LayoutInputs& in, double width, double bottom,
                       const std::vector<QRectF>& also = {}, double side = 130, double top = 0);
