#include "layout/LayoutGridAvatar.h"

#include "layout/Design.h"
#include "layout/Twips.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The stock in its frame 5 pixels round it, with the turn arrows 7 pixels above and below the
// frame: on a narrow screen beside seat 2's hold frame, else under the avatar's box as designed
// (130 pixels square at the top right, whatever shape the picture later gives it). The card's left
// is taken from the frame's half width, so it stands 5 pixels left of the box's middle.
void GridStock(std::vector<GridPlace>& out, const LayoutInputs& in, DisplayMode mode, double width) {
    const bool small = Display_IsSmall(mode), narrow = in.screenWidthTw <= 12000;
    const QSizeF card = small || narrow ? QSizeF(design::kSmallCard.w, design::kSmallCard.h)
                                        : QSizeF(design::kLargeCard.w, design::kLargeCard.h);
    // The small display of two draws the whole table at four fifths, its rows closer on a low screen.
    const double k = small && in.players == 2 ? 0.8 * LayoutGrid_SmallTwoDown(in) : 1;
    QRectF stock(QPointF(0, (narrow ? 192 : 170) * k), card);
    // The avatar's box keeps 10 pixels from the edge of a screen under 13000 twips, else 20.
    const double margin = in.screenWidthTw < 13000 ? 10 : 20;
    if (narrow)
        stock.moveLeft(LayoutGrid_At(out, "Label3", 1).rect.right() + (small ? 59 : 10));
    else
        stock.moveLeft(width - margin - 130 / 2.0 - (card.width() + 10) / 2);
    LayoutGrid_StockAt(out, stock);
}

// The avatar's box for its picture: `side` pixels high, or as wide for a picture much wider than
// high, its other side in the picture's shape (counted in twips, as the platform keeps it).
QSizeF GridAvatarSize(const QSize& picture, double side) {
    if (picture.width() <= 0 || picture.height() <= 0) return {side, side};
    const double tall = double(picture.height()) / picture.width();
    constexpr double tw = units::kTwipsPerPixel;
    if (tall >= 0.82) return {std::nearbyint(side * tw / tall) / tw, side};
    return {side, std::nearbyint(side * tw * tall) / tw};
}

// No room down the window's edge: the avatar at its smallest, `size`, in the free room nearest to
// `from`, clear of `places`.
std::optional<QRectF> GridAvatarAnywhere(const std::vector<QRectF>& places, const QSizeF& size,
                                         const QPointF& from, const QRectF& room) {
    double best = 1e18;
    const auto corner = Layout_NearestFree(
        size, from, room, 4,
        [&](const QPointF& c) {
            const QRectF box(c, size);
            return std::none_of(places.begin(), places.end(),
                                [&](const QRectF& p) { return Layout_Overlap(p, box); });
        },
        best);
    if (!corner) return std::nullopt;
    return QRectF(*corner, size);
}

} // namespace

void LayoutGrid_StockByRule(std::vector<GridPlace>& out, const LayoutInputs& in, double width) {
    GridStock(out, in, Layout_ModeFor(in), width);
}

void LayoutGrid_StockAt(std::vector<GridPlace>& out, const QRectF& stock) {
    const QRectF frame = stock.adjusted(-5, -5, 5, 5);
    const double arrowLeft = frame.center().x() - 16;
    out.push_back({QStringLiteral("PicCenter"), 0, stock});
    out.push_back({QStringLiteral("Label1"), -1, frame});
    out.push_back({QStringLiteral("ImgTurn2"), -1, QRectF(arrowLeft, frame.top() - 7 - 24, 32, 24)});
    out.push_back({QStringLiteral("ImgTurn1"), -1, QRectF(arrowLeft, frame.bottom() + 7, 32, 24)});
}

// The avatar at the top right, 20 pixels in from the edge (10 on a narrow screen); where it would cover a
// card place, a frame or a turn arrow it is made smaller, 4 pixels at a time, then also moved down;
// with no room down the edge, at its smallest in the free room nearest.
void LayoutGrid_Avatar(std::vector<GridPlace>& out, const LayoutInputs& in, double width, double bottom,
                       const std::vector<QRectF>& also, double side, double top) {
    constexpr double smallest = 40, step = 4;
    const QSizeF size = GridAvatarSize(in.avatarPicture, side);
    const double margin = in.screenWidthTw < 13000 ? 10 : 20;
    const QRectF at(width - margin - size.width(), top, size.width(), size.height());
    std::vector<QRectF> places;
    for (const GridPlace& g : out)
        if (g.name != QLatin1String("Stack") && g.name != QLatin1String("StackHold") &&
            !(g.name == QLatin1String("lblHoldCard") && in.players > 2 && g.index <= 4))
            places.push_back(g.rect);
    places.insert(places.end(), also.begin(), also.end());
    // Anywhere else, it keeps off the side stacks too, which show once dealt.
    std::vector<QRectF> every = places;
    for (const GridPlace& g : out)
        if (g.name == QLatin1String("Stack")) every.push_back(g.rect);
    // Every box tried keeps within the first one's width: only what lies across from it counts.
    std::erase_if(places, [&](const QRectF& c) {
        return std::min(c.right(), at.right()) - std::max(c.left(), at.left()) <= 1;
    });
    // A box of one width moves only down: what lies across its columns is picked out once, and
    // each top is tested against that alone (the two halves of `Layout_Overlap`).
    std::vector<QRectF> across;
    auto takeAcross = [&](const QRectF& box) {
        across.clear();
        for (const QRectF& c : places)
            if (std::min(c.right(), box.right()) - std::max(c.left(), box.left()) > 1) across.push_back(c);
        return box;
    };
    auto sized = [&](double k) {
        return takeAcross(QRectF(at.right() - at.width() * k, at.top(), at.width() * k, at.height() * k));
    };
    auto free = [&](const QRectF& box) {
        return std::none_of(across.begin(), across.end(), [&](const QRectF& c) {
            return std::min(c.bottom(), box.bottom()) - std::max(c.top(), box.top()) > 1;
        });
    };
    const double largest = std::max(at.width(), at.height());
    QRectF box = takeAcross(at);
    for (double k = 1; !free(box) && k * largest >= smallest; k -= step / largest)
        box = sized(k);
    for (double k = 1; !free(box) && k * largest >= smallest; k -= step / largest) {
        box = sized(k);
        while (!free(box) && box.bottom() + step <= bottom)
            box.translate(0, step);
    }
    if (!free(box))
        box = GridAvatarAnywhere(every, sized(smallest / largest).size(), at.topLeft(),
                                 QRectF(0, 0, width, bottom))
                  .value_or(at);
    out.push_back({QStringLiteral("ImgAvatar"), -1, box});
}

QSizeF LayoutGrid_AvatarSize(const QSize& picture) {
    // The box the rule gives the avatar: 130 pixels (a table of four on a narrow screen gives a
    // picture of its own 110, table/LayoutGridNarrow.cpp).
    return GridAvatarSize(picture, 130);
}
