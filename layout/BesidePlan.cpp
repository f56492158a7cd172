#include "layout/BesidePlan.h"

#include "layout/Design.h"
#include "layout/FrameKept.h"

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Steps across and down the screen at which the window is tried, and between its own size and
// its least.
constexpr int kBesideSteps = 12, kBesideShrinkSteps = 8;
// Room kept between the window and the table's client area when it goes beside it.
constexpr int kBesideGap = 8;
constexpr int kBesideLastOwn = 10, kBesidePanelHeight = 64;

// What the window may cover, worst first: a center pile, where every player plays; the player's
// own places, the DEAL button, the icon menu, the status bar and the notice shown; the rest at a
// cost a pixel (the menu's panel above the other seats' places and the names, the other windows,
// which can be raised, and then the pictures and frames).
enum class BesideTier { Center, Own, Rest };
constexpr qint64 kBesidePanel = 12, kBesideSeat = 4, kBesideWindow = 2, kBesidePicture = 1;

struct BesideCover {
    QRect place; // on the screen
    BesideTier tier;
    qint64 weight = 1;
};

// What a frame costs, tier by tier after what of it lies off the screen: any spot with less of
// an earlier tier is better.
using BesideCost = std::array<qint64, 4>;

qint64 BesideArea(const QRect& r) {
    return r.isEmpty() ? 0 : r.width() * static_cast<qint64>(r.height());
}

// The cost of a frame; once past `bound` the count stops, that much being enough to pass it over.
BesideCost BesideCostOf(const QRect& frame, const QRect& screen, const std::vector<BesideCover>& cover,
                        const BesideCost& bound) {
    BesideCost cost{BesideArea(frame) - BesideArea(frame.intersected(screen)), 0, 0, 0};
    for (const BesideCover& c : cover) {
        cost[static_cast<size_t>(c.tier) + 1] += c.weight * BesideArea(frame.intersected(c.place));
        if (cost > bound) break;
    }
    return cost;
}

bool BesideIsCenter(const PlacedControl& c, const LayoutPlan& plan) {
    return c.name == "PicCenter"_L1 && c.index >= 1 && c.index <= plan.inputs.centers;
}

// The plan's places as the window would cover them: the places a game of this size fills count
// whether or not they show yet.
std::vector<BesideCover> BesideCoverOf(const LayoutPlan& plan, const BesideRoom& room) {
    std::vector<BesideCover> cover;
    auto add = [&](const QRectF& r, BesideTier tier, qint64 weight = 1) {
        if (!r.isEmpty()) cover.push_back({r.toAlignedRect().translated(room.client), tier, weight});
    };
    for (const PlacedControl& c : plan.controls) {
        if (BesideIsCenter(c, plan))
            add(c.rect, BesideTier::Center);
        else if ((c.name == "Picture7"_L1 && c.index >= 1 && c.index <= kBesideLastOwn) ||
                 c.name.In({"cmdDeal"_L1, "imgMenu"_L1}))
            add(c.rect, BesideTier::Own);
        else if (c.name == "StatusMsg"_L1 && !plan.inputs.statusNotice.isEmpty())
            add(c.rect, BesideTier::Own);
        else if (Layout_Shows(c))
            add(c.rect, BesideTier::Rest,
                c.name.In({"Picture1"_L1, "Picture2"_L1, "Picture3"_L1, "Label9"_L1}) ? kBesideSeat
                                                                                      : kBesidePicture);
    }
    const QSize window = plan.window;
    // The panel the icon menu opens across the top of the table: on a small screen the one room
    // clear of the piles and the player's places.
    add(QRectF(0, 0, std::min(int(design::kPanel.w), window.width()), kBesidePanelHeight), BesideTier::Rest,
        kBesidePanel);
    if (plan.inputs.statusBarShown)
        add(QRectF(0, window.height() - plan.inputs.statusBarHeight, window.width(),
                   plan.inputs.statusBarHeight),
            BesideTier::Own);
    for (const QRect& w : room.windows)
        cover.push_back({w, BesideTier::Rest, kBesideWindow});
    return cover;
}

// Where a frame of `frame` size is tried: beside the table's client area (below it, right of it,
// left of it), on a grid over the whole screen, and against the edges of what it must not cover.
std::vector<QPoint> BesideSpots(const QRect& client, const QRect& screen, const QSize& frame,
                                const std::vector<BesideCover>& hard) {
    const int middle = client.center().x() - frame.width() / 2;
    const int below = client.bottom() + 1 + kBesideGap, lowest = screen.bottom() + 1 - frame.height();
    std::vector<QPoint> spots{{middle, below},
                              {client.right() + 1 - frame.width(), below},
                              {client.left(), below},
                              {client.right() + 1 + kBesideGap, client.top()},
                              {client.right() + 1 + kBesideGap, lowest},
                              {client.left() - kBesideGap - frame.width(), client.top()}};
    std::vector<int> xs, ys;
    for (int i = 0; i <= kBesideSteps; ++i) {
        xs.push_back(screen.left() + (screen.width() - frame.width()) * i / kBesideSteps);
        ys.push_back(screen.top() + (screen.height() - frame.height()) * i / kBesideSteps);
    }
    for (const BesideCover& c : hard) {
        xs.insert(xs.end(), {c.place.right() + 1, c.place.left() - frame.width()});
        ys.insert(ys.end(), {c.place.bottom() + 1, c.place.top() - frame.height()});
    }
    for (std::vector<int>* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    for (const int y : ys)
        for (const int x : xs)
            spots.emplace_back(x, y);
    return spots;
}

} // namespace

std::vector<QSize> Window_SizesDown(const QSize& full, const QSize& leastAsked,
                                    const std::function<int(int)>& heightForWidth) {
    const QSize least = leastAsked.boundedTo(full);
    std::vector<QSize> sizes;
    for (int across = 0; across <= kBesideShrinkSteps; ++across) {
        const int width = full.width() - (full.width() - least.width()) * across / kBesideShrinkSteps;
        const int lowest = heightForWidth ? std::clamp(heightForWidth(width), least.height(), full.height())
                                          : least.height();
        for (int down = 0; down <= kBesideShrinkSteps; ++down)
            sizes.emplace_back(width, full.height() - (full.height() - lowest) * down / kBesideShrinkSteps);
    }
    std::stable_sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) {
        return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
    });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

QRect BesidePlan_Place(const LayoutPlan& plan, const BesideRoom& room) {
    std::vector<BesideCover> hard = BesideCoverOf(plan, room), soft;
    const auto firstSoft = std::stable_partition(
        hard.begin(), hard.end(), [](const BesideCover& c) { return c.tier != BesideTier::Rest; });
    soft.assign(firstSoft, hard.end());
    hard.erase(firstSoft, hard.end());
    const QRect client(room.client, plan.window);
    QRect best, last;
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    BesideCost bound{kMost, kMost, kMost, kMost};
    for (const QSize& size : Window_SizesDown(room.full, room.least, room.heightForWidth)) {
        const QSize frame = size.grownBy(room.frame);
        for (const QPoint& at : BesideSpots(client, room.screen, frame, hard)) {
            const QRect kept = placement::FrameKeptIn(room.screen, at, size, room.frame);
            if (kept == last) continue; // spots past the screen's edge come back to the same frame
            last = kept;
            // What it must not cover first; the rest only for a spot as good on that.
            BesideCost cost = BesideCostOf(kept, room.screen, hard, bound);
            if (cost > bound) continue;
            cost[3] = BesideCostOf(kept, room.screen, soft, bound)[3];
            if (cost < bound) {
                bound = cost;
                best = kept.marginsRemoved(room.frame);
            }
        }
        if (bound == BesideCost{}) break;
    }
    return best;
}

bool BesidePlan_CoversCenter(const LayoutPlan& plan, const QPoint& client, const QRect& frame) {
    return std::any_of(plan.controls.begin(), plan.controls.end(), [&](const PlacedControl& c) {
        return BesideIsCenter(c, plan) && frame.intersects(c.rect.toAlignedRect().translated(client));
    });
}
