#include "layout/LayoutGridStock.h"
#include "layout/LayoutGridShrink.h"

#include "layout/FreeGrid.h"

#include <algorithm>
#include <vector>

// The stock group fitted into free room: where it lies on a card place, a frame, a side pile or
// a wild-card label, it goes to the nearest room that holds it, its arrows beside it if need be.

namespace {

// What the stock keeps clear of: the card places, frames and side piles but those within the
// stock's group `all`, and the wild-card labels.
std::vector<QRectF> Stock_Obstacles(std::vector<GridPlace>& out, const LayoutInputs& in, const QRectF& all,
                                    const std::vector<QRectF>& wild) {
    std::vector<QRectF> obstacles;
    for (const GridPlace& g : out)
        if (g.name != QLatin1String("Stack") && g.name != QLatin1String("StackHold") &&
            !(g.name == QLatin1String("lblHoldCard") && in.players > 2 && g.index <= 4))
            obstacles.push_back(g.rect);
    for (int seat = 1; seat <= in.players; ++seat)
        obstacles.push_back(LayoutGrid_SidePile(out, seat));
    std::erase_if(obstacles, [&](const QRectF& o) { return all.contains(o); });
    obstacles.insert(obstacles.end(), wild.begin(), wild.end());
    return obstacles;
}

// True when none of `parts`, moved `by`, lies on any of `obstacles`.
bool Stock_FreeOf(const std::vector<QRectF>& parts, const std::vector<QRectF>& obstacles,
                  const QPointF& by = {}) {
    return std::none_of(parts.begin(), parts.end(), [&](const QRectF& p) {
        const QRectF moved = p.translated(by);
        return std::any_of(obstacles.begin(), obstacles.end(),
                           [&](const QRectF& o) { return Layout_Overlap(moved, o); });
    });
}

// The stock's frame and its turn arrows, and what they keep off.
struct StockGroup {
    std::vector<QRectF> group, obstacles;
    QRectF all;
    bool FreeIn(const QRectF& room) const { return room.contains(all) && Stock_FreeOf(group, obstacles); }
};

StockGroup Stock_Group(std::vector<GridPlace>& out, const LayoutInputs& in, const std::vector<QRectF>& also) {
    StockGroup s;
    for (const char* n : {"Label1", "ImgTurn1", "ImgTurn2"})
        s.group.push_back(LayoutGrid_At(out, n, -1).rect);
    s.all = s.group[0] | s.group[1] | s.group[2];
    s.obstacles = Stock_Obstacles(out, in, s.all, also);
    return s;
}

} // namespace

bool LayoutGrid_StockFree(std::vector<GridPlace>& out, const LayoutInputs& in, const QRectF& room) {
    return Stock_Group(out, in, {}).FreeIn(room);
}

void LayoutGrid_FitStock(std::vector<GridPlace>& out, const LayoutInputs& in, const QRectF& room,
                         const std::vector<QRectF>& also) {
    const StockGroup stock = Stock_Group(out, in, also);
    if (stock.FreeIn(room)) return;
    // Where no room is as high as the frame with an arrow above and below, the arrows stand
    // beside it, seat 2's at its top and the player's at its bottom, on whichever side is nearer;
    // with no room for that either, the frame alone.
    const QRectF frame = stock.group[0];
    const QSizeF arrow = stock.group[1].size();
    auto beside = [&](double left) {
        return std::vector<QRectF>{frame, QRectF(QPointF(left, frame.bottom() - arrow.height()), arrow),
                                   QRectF(QPointF(left, frame.top()), arrow)};
    };
    const std::vector<std::vector<QRectF>> shapes[] = {
        {stock.group}, {beside(frame.right() + 7), beside(frame.left() - 7 - arrow.width())}, {{frame}}};
    for (const auto& tries : shapes) {
        double best = 1e18;
        const std::vector<QRectF>* found = nullptr;
        QPointF by;
        for (const std::vector<QRectF>& moving : tries) {
            QRectF box;
            for (const QRectF& p : moving)
                box |= p;
            FreeGrid grid(room, box.size(), kFreeRoomStep);
            for (const QRectF& p : moving)
                grid.TakeNear(p.translated(-box.topLeft()), stock.obstacles, box.topLeft(), best);
            if (const auto corner = grid.Nearest(box.topLeft(), best)) {
                found = &moving;
                by = *corner - box.topLeft();
            }
        }
        if (!found) continue;
        LayoutGrid_At(out, "PicCenter", 0).rect.translate(by);
        LayoutGrid_At(out, "Label1", -1).rect.translate(by);
        const std::vector<QRectF>& parts = found->size() == 3 ? *found : stock.group;
        LayoutGrid_At(out, "ImgTurn1", -1).rect = parts[1].translated(by);
        LayoutGrid_At(out, "ImgTurn2", -1).rect = parts[2].translated(by);
        return;
    }
}
