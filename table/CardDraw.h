#pragma once
// The drawing kit every card picture is made with: the design frame, the suit
// symbols, outlined text, the rounded card body and the crown.
#include "table/CardArt.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <algorithm>

namespace cardart {

// All layouts are designed on the 71 x 96 card and mapped onto the requested
// size, so the small cards keep exactly the same arrangement.
struct Frame {
    qreal w, h;
    qreal s; // uniform scale for sizes: line widths, pips, text
    Frame(qreal width, qreal height) : w(width), h(height), s(std::min(width / kLargeW, height / kLargeH)) {}
    qreal x(qreal u) const { return u * w / kLargeW; }
    qreal y(qreal v) const { return v * h / kLargeH; }
    QPointF at(qreal u, qreal v) const { return {x(u), y(v)}; }
    QRectF rect(qreal u0, qreal v0, qreal u1, qreal v1) const { return QRectF(at(u0, v0), at(u1, v1)); }
};

enum class Suit { Clubs, Diamonds, Hearts, Spades };

inline const QColor kRed(200, 20, 38);
inline const QColor kSuitBlack(20, 20, 24);
inline const QColor kEdge(48, 48, 54);
inline const QColor kGold(226, 178, 48);
inline const QColor kGoldLight(255, 232, 140);
inline const QColor kGoldDark(128, 90, 18);
inline const QColor kSkin(248, 224, 196);
inline const QColor kRoyal(78, 38, 128);

QColor suitColour(Suit suit);

// A transparent picture of the logical size at the device pixel ratio (1 when dpr is not
// positive); a null image when it would have no pixels.
QImage newImage(QSize size, qreal dpr);
void prepare(QPainter& p);

// Fills a suit symbol of the given height centred on c; upside-down pips are the
// ones in the lower half of a card.
void drawSuit(QPainter& p, Suit suit, QPointF c, qreal height, const QColor& colour, bool upsideDown = false);

enum class Face { Sans, SansCondensed, Serif };

// Text as an outline: it scales to fractional sizes, can be squeezed to fit, and is
// centred on its ink rather than on the font's advance box. capHeight is the height
// of the capitals and digits; the box of the capitals is centred on c.
QPainterPath textPath(const QString& text, Face face, QPointF c, qreal capHeight, qreal maxWidth = 0);
void drawText(QPainter& p, const QString& text, Face face, QPointF c, qreal capHeight, const QColor& fill,
              qreal maxWidth = 0);

// Fills the rounded card, clips further painting to it and returns the outline so
// the caller can stroke the border last, over everything else.
QPainterPath beginCard(QPainter& p, const Frame& f, const QBrush& fill);
void endCard(QPainter& p, const QPainterPath& outline, const QColor& border = kEdge);

// Runs paint once as is and once turned half a circle about the card's centre,
// which gives the double-ended designs and the bottom-right index.
template <typename F> void twice(QPainter& p, const Frame& f, F paint) {
    paint();
    p.save();
    p.translate(f.w, f.h);
    p.rotate(180);
    paint();
    p.restore();
}

// A crown with three points; box is the area it fills.
void drawCrown(QPainter& p, const QRectF& box, const QColor& jewel, qreal line);

} // namespace cardart
