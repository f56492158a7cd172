/*
 * Draws the faces of the built-in sheet deck. A card number is split into rank and suit, the
 * rounded body is begun, and the centre is filled by the ace emblem, a pip layout, a court bust or
 * the King. The corner index goes on next, and the border is stroked last by endCard. SheetFace
 * paints one card at any size into a fresh image. BuiltinSheet paints all 52 at the 71 x 96 design
 * size into one 13 x 4 image, moving the painter to each card's SheetCell. Both first fold the
 * number into 1..52 with normalisedCard, so they agree on which face a number shows.
 */
#include "table/CardArt.h"
#include "table/CardCourt.h"
#include "table/CardDraw.h"

#include <vector>

namespace cardart {
namespace {

// Ranks 2 to 10 fall through to their digits; only 1 and 11 to 13 get letters.
QString rankLabel(int rank) {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

void drawIndex(QPainter& p, const Frame& f, int rank, Suit suit) {
    const QColor c = suitColour(suit);
    const QString label = rankLabel(rank);
    // Ten is the only two-character label, so it uses the condensed face and a width limit of 12
    // design units instead of 11.
    const bool ten = rank == 10;
    // Small cards get a slightly larger index: it is what identifies them.
    const qreal boost = f.s < 0.95 ? 1.08 : 1.0;
    const qreal cap = 10.5 * f.s * boost;
    const qreal cx = f.x(7.8);
    const qreal top = f.y(4);
    // The second pass, turned half a circle, puts the same index upside down in the bottom-right
    // corner.
    twice(p, f, [&] {
        drawText(p, label, ten ? Face::SansCondensed : Face::Sans, QPointF(cx, top + cap / 2), cap, c,
                 (ten ? 12 : 11) * f.s * boost);
        // The suit's centre lies below the label by the cap height, a gap of 2.6 and half its own
        // 8.4 height (4.2).
        drawSuit(p, suit, QPointF(cx, top + cap + 2.6 * f.s + 4.2 * f.s * boost), 8.4 * f.s * boost, c);
    });
}

// Pip positions of 2..10 in the classic arrangement, on the 71 x 96 design.
std::vector<QPointF> pipLayout(int rank) {
    // Columns sit at 23, 35.5 and 48. q1 and q2 split top to bottom in thirds (about 37.83 and
    // 58.17) for 9 and 10; upper and lower lie halfway between the middle and an end (32.75 and
    // 63.25) for 7 and 8.
    const qreal L = 23, C = 35.5, R = 48;
    const qreal top = 17.5, bottom = 78.5, mid = 48;
    const qreal q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    const qreal upper = (top + mid) / 2, lower = (mid + bottom) / 2;
    switch (rank) {
    case 2:
        return {{C, top}, {C, bottom}};
    case 3:
        return {{C, top}, {C, mid}, {C, bottom}};
    case 4:
        return {{L, top}, {R, top}, {L, bottom}, {R, bottom}};
    case 5:
        return {{L, top}, {R, top}, {C, mid}, {L, bottom}, {R, bottom}};
    case 6:
        return {{L, top}, {R, top}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
    case 7:
        return {{L, top}, {R, top}, {C, upper}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
    case 8:
        return {{L, top}, {R, top}, {C, upper}, {L, mid}, {R, mid}, {C, lower}, {L, bottom}, {R, bottom}};
    case 9:
        return {{L, top}, {R, top}, {L, q1}, {R, q1}, {C, mid}, {L, q2}, {R, q2}, {L, bottom}, {R, bottom}};
    case 10:
        // The two centre pips of the ten sit halfway between the outer rows and the thirds.
        return {{L, top}, {R, top}, {C, (top + q1) / 2},    {L, q1},     {R, q1},
                {L, q2},  {R, q2},  {C, (q2 + bottom) / 2}, {L, bottom}, {R, bottom}};
    default:
        return {};
    }
}

void drawPips(QPainter& p, const Frame& f, int rank, Suit suit) {
    const QColor c = suitColour(suit);
    // Pips below 48.5 are turned upside down; a centre pip at 48 (ranks 3, 5, 9) stays upright.
    for (QPointF u : pipLayout(rank))
        drawSuit(p, suit, f.at(u.x(), u.y()), 13 * f.s, c, u.y() > 48.5);
}

void drawAce(QPainter& p, const Frame& f, Suit suit) {
    const QColor c = suitColour(suit);
    const QPointF centre = f.at(35.5, 48);
    // A faint ring sets the single symbol off as the card's centrepiece.
    p.save();
    QColor ring = c;
    ring.setAlpha(60);
    p.setPen(QPen(ring, 1.0 * f.s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 22 * f.s, 22 * f.s);
    p.restore();
    drawSuit(p, suit, centre, (suit == Suit::Diamonds ? 34 : 30) * f.s, c);
}

void paintSheetFace(QPainter& p, const Frame& f, int card) {
    // Example: card 27 gives rank 26 % 13 + 1 = 1 and suit 26 / 13 = 2, Hearts, so the ace of
    // hearts.
    const int rank = (card - 1) % 13 + 1;
    const Suit suit = static_cast<Suit>((card - 1) / 13);
    // beginCard clips all the painting below to the rounded outline; endCard removes that clip and
    // strokes the border over the index.
    const QPainterPath outline = beginCard(p, f, Qt::white);
    if (rank == 1)
        drawAce(p, f, suit);
    else if (rank <= 10)
        drawPips(p, f, rank, suit);
    else if (rank <= 12)
        drawCourt(p, f, rank, suit);
    else
        drawKing(p, f, suit);
    drawIndex(p, f, rank, suit);
    endCard(p, outline);
}

int normalisedCard(int card) {
    // Example: 60 gives 59 % 52 + 1 = 8; any number below 1 gives 0, which the callers treat as no
    // card.
    return card < 1 ? 0 : (card - 1) % 52 + 1;
}

} // namespace

QColor FromBGR(quint32 bgr) {
    // The low byte is red: 0x00FF0000 gives pure blue.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QRect SheetCell(int card) {
    const int n = normalisedCard(card);
    if (n == 0) return {};
    // Example: card 14 gives row 13 / 13 + 1 = 2 and column 14 − 13 = 1, so the cell at (0, 96) of
    // size 71 x 96.
    const int row = (n - 1) / kSheetCols + 1;
    const int col = n - kSheetCols * (row - 1);
    return QRect(kLargeW * (col - 1), kLargeH * (row - 1), kLargeW, kLargeH);
}

QImage SheetFace(int card, QSize size, qreal dpr) {
    QImage img = newImage(size, dpr);
    const int n = normalisedCard(card);
    // A picture with no pixels, or a number below 1, comes back unpainted.
    if (img.isNull() || n == 0) return img;
    QPainter p(&img);
    prepare(p);
    paintSheetFace(p, Frame(size.width(), size.height()), n);
    return img;
}

QImage BuiltinSheet(qreal dpr) {
    QImage img = newImage(QSize(kLargeW * kSheetCols, kLargeH * kSheetRows), dpr);
    QPainter p(&img);
    prepare(p);
    const Frame f(kLargeW, kLargeH);
    for (int n = 1; n <= kSheetCols * kSheetRows; ++n) {
        // save and restore keep each cell's translation and clip from carrying over to the next
        // card.
        p.save();
        p.translate(SheetCell(n).topLeft());
        paintSheetFace(p, f, n);
        p.restore();
    }
    return img;
}

} // namespace cardart
