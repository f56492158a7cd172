#include "layout/LayoutPlan.h"

#include "layout/LayoutGridPlan.h"
#include "layout/Rounding.h"
#include "layout/Twips.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

const PlacedControl* LayoutPlan::Find(const QString& name, int index) const {
    for (const PlacedControl& c : controls)
        if (c.name == name && c.index == index) return &c;
    return nullptr;
}

bool Layout_NarrowForStandard(int screenWidthTw, int screenHeightTw, int players, int centers) {
    // The standard table of two needs 670 pixels across with three piles, for seat 2's hold frame
    // and the avatar at its smallest right of it, and 720 with four, to its hold frames' right
    // edges; every standard table needs 560 pixels down for the human's row, its name, the status
    // bar and the window's title.
    constexpr int kThreePilesWidthTw = 10050, kFourPilesWidthTw = 10800, kStandardHeightTw = 8400;
    return screenWidthTw < (centers == 4 ? kFourPilesWidthTw : kThreePilesWidthTw) ||
           (players > 2 && screenWidthTw < 13000) || screenHeightTw < kStandardHeightTw;
}

DisplayMode Layout_ModeFor(const LayoutInputs& in) {
    // A forced small display cannot have its cards moved either.
    return Layout_NarrowForStandard(in.screenWidthTw, in.screenHeightTw, in.players, in.centers)
               ? DisplayMode::Small
               : in.mode;
}

bool Layout_Shows(const PlacedControl& c) {
    static const QSet<QString> kept = {"Picture1", "Picture2",  "Picture3", "Picture7",    "PicCenter",
                                       "Label1",   "Label3",    "Label9",   "lblHoldCard", "LblWild",
                                       "cmdDeal",  "imgCenter", "ImgAvatar"};
    if (c.rect.isEmpty() || !kept.contains(c.name)) return false;
    // A seat's places 1 to 10 show once dealt; the rest shows as the layout has it.
    if (c.name.startsWith(QLatin1String("Picture"))) return c.index >= 1 && c.index <= 10;
    return c.visible || c.name == QLatin1String("PicCenter") || c.name == QLatin1String("LblWild") ||
           c.name == QLatin1String("cmdDeal");
}

QSize Layout_MinimumOf(const LayoutPlan& plan) {
    // On a wide screen the stock and the avatar keep to the window's right edge: they need their
    // column right of the rest, the avatar at its own size.
    const bool column = plan.inputs.screenWidthTw > 12000;
    auto inColumn = [column](const PlacedControl& c) {
        return column &&
               c.name.In({"Label1"_L1, "PicCenter"_L1, "ImgTurn1"_L1, "ImgTurn2"_L1, "ImgAvatar"_L1}) &&
               (c.name != QLatin1String("PicCenter") || c.index == 0);
    };
    QRectF table, edge;
    for (const PlacedControl& c : plan.controls) {
        if (!Layout_Shows(c) && c.name != QLatin1String("ImgTurn1") && c.name != QLatin1String("ImgTurn2"))
            continue;
        (inColumn(c) ? edge : table) |= c.rect;
    }
    if (column && plan.state.AvatarRule.isValid()) edge |= plan.state.AvatarRule;
    const double margin = plan.inputs.screenWidthTw < 13000 ? 10 : 20;
    const double width = table.right() + (edge.isEmpty() ? 0 : 2 * margin + edge.width());
    const double height = std::max(table.bottom(), edge.bottom()) + 2 +
                          (plan.inputs.statusBarShown ? plan.inputs.statusBarHeight : 0);
    // Never more than the window the plan was made for, nor than the screen holds.
    const QMargins& frame = plan.inputs.frame;
    const int screenW = int(plan.inputs.screenWidthTw / units::kTwipsPerPixel) - frame.left() - frame.right();
    const int screenH =
        int(plan.inputs.screenHeightTw / units::kTwipsPerPixel) - frame.top() - frame.bottom();
    return QSize(std::min({int(std::ceil(width)), plan.window.width(), screenW}),
                 std::min({int(std::ceil(height)), plan.window.height(), screenH}));
}

LayoutPlan Layout_Plan(const LayoutInputs& in) {
    return LayoutGrid_Plan(in);
}

std::shared_ptr<const LayoutPlan> Layout_PlanFor(const LayoutInputs& in) {
    // Shared: applying a plan may resize the window, which asks for another one meanwhile. A few
    // are kept, the last used first: the seats' avatars of other shapes take turns on the table.
    static std::array<std::shared_ptr<const LayoutPlan>, 4> kept;
    auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& p) { return p && p->inputs == in; });
    if (found == kept.end()) {
        // Made before a place is taken: a plan asks for the plan of its table's fitted window.
        auto made = std::make_shared<const LayoutPlan>(Layout_Plan(in));
        found = kept.end() - 1;
        *found = std::move(made);
    }
    std::rotate(kept.begin(), found, found + 1);
    return kept.front();
}

int Display_FittedWidthTw(int screenWidthTw) {
    return screenWidthTw <= 15360 ? screenWidthTw : 16665;
}

int CenterSnapWidthOf(int spacing) {
    return RoundEven(71 - (71 - (spacing - 71)) / 2.0);
}
