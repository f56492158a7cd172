#pragma once
// The stock group fitted into free room round the card places.
#include "layout/LayoutGrid.h"

#include <QRectF>
#include <vector>

// The stock group in `places`, where it lies on a card place, a frame, a side pile or one of
// `also`, or leaves `room`, moved to the free room nearest on a grid of 4 pixels; else the frame
// alone where it finds room.
void LayoutGrid_FitStock(std::vector<GridPlace>& places, const LayoutInputs& in, const QRectF& room,
                         const std::vector<QRectF>& also = {});
// True where the stock group in `places` lies in `room` on no card place, frame or side pile.
bool LayoutGrid_StockFree(std::vector<GridPlace>& places, const LayoutInputs& in, const QRectF& room);
