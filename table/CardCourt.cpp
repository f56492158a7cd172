/*
 * Paints the court panels of the sheet deck inside a card body already begun by the caller. For
 * the Jack and Queen, a CourtLook gathers the colours. Robe, trim, head and headwear are then
 * layered in that order, clipped to the panel's upper half, and twice repeats them turned half a
 * circle to fill the lower half. A seam line covers the diagonal join, and a double border in suit
 * colour and gold frames the panel. The King instead gets a gold gradient panel, a crown and suit
 * painted twice, a "WILD" ribbon across the middle and a border in dark gold and suit colour.
 */
#include "table/CardCourt.h"

#include <QLinearGradient>
#include <QPolygonF>

namespace cardart {
namespace {

QRectF courtPanel(const Frame& f) {
    // The panel spans 15..56 by 9.5..86.5 design units, symmetric about the card centre (35.5,
    // 48), so the half-turned pass of twice lands on the same panel.
    return f.rect(15, 9.5, 56, 86.5);
}

// One court card's look: the suit's colour, the court's own colours, and the scale.
struct CourtLook {
    Suit suit;
    bool queen;
    // The frame's scale, used for line widths, radii and symbol sizes.
    qreal s;
    // c is the suit colour, second the court's own colour, ink the outline and feature colour.
    QColor c, second, hair, ink;
};

// Half in the suit's colour and half in the court's own colour.
void drawRobe(QPainter& p, const Frame& f, const CourtLook& k) {
    QPainterPath robe;
    robe.moveTo(f.at(20.5, 60));
    robe.cubicTo(f.at(20.5, 41), f.at(26.5, 34), f.at(35.5, 33.5));
    robe.cubicTo(f.at(44.5, 34), f.at(50.5, 41), f.at(50.5, 60));
    robe.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(k.c);
    p.drawPath(robe);
    QPainterPath right;
    // Everything right of the centre line at x 35.5; its intersection with the robe is repainted
    // in the second colour.
    right.addRect(f.rect(35.5, 30, 56, 62));
    p.setBrush(k.second);
    p.drawPath(robe.intersected(right));
}

// A collar, and a line of buttons or a necklace.
void drawTrim(QPainter& p, const Frame& f, const CourtLook& k) {
    p.setBrush(kGold);
    p.setPen(QPen(kGoldDark, 0.4 * k.s));
    QPainterPath collar;
    if (k.queen) {
        collar.moveTo(f.at(28.5, 35));
        collar.quadTo(f.at(35.5, 44), f.at(42.5, 35));
        collar.quadTo(f.at(35.5, 39.5), f.at(28.5, 35));
    } else {
        collar.moveTo(f.at(29.5, 34.2));
        collar.lineTo(f.at(35.5, 41.5));
        collar.lineTo(f.at(41.5, 34.2));
        collar.lineTo(f.at(35.5, 37));
        collar.closeSubpath();
    }
    p.drawPath(collar);
    // The Queen wears the suit in white as a pendant; the Jack gets two gold buttons at 44.5 and
    // 48.5.
    if (k.queen) {
        drawSuit(p, k.suit, f.at(35.5, 43.6), 4.2 * k.s, Qt::white);
    } else {
        for (qreal v : {44.5, 48.5})
            p.drawEllipse(f.at(35.5, v), 0.9 * k.s, 0.9 * k.s);
    }
}

void drawHead(QPainter& p, const Frame& f, const CourtLook& k) {
    // Hair behind the face.
    p.setPen(Qt::NoPen);
    p.setBrush(k.hair);
    if (k.queen) {
        QPainterPath locks;
        // The Queen's hair is a rounded block reaching from above the face to 34, below the chin;
        // the Jack's is a disc set higher than the face.
        locks.addRoundedRect(f.rect(28.3, 17.5, 42.7, 34), 6.5 * k.s, 6.5 * k.s);
        p.drawPath(locks);
    } else {
        p.drawEllipse(f.at(35.5, 23.5), 6.4 * k.s, 6.4 * k.s);
    }
    // Face.
    p.setBrush(kSkin);
    p.setPen(QPen(k.ink, 0.6 * k.s));
    p.drawEllipse(f.at(35.5, 25.5), 5.0 * k.s, 5.9 * k.s);
    p.setPen(Qt::NoPen);
    p.setBrush(k.ink);
    p.drawEllipse(f.at(33.6, 25.0), 0.7 * k.s, 0.7 * k.s);
    p.drawEllipse(f.at(37.4, 25.0), 0.7 * k.s, 0.7 * k.s);
    p.setPen(QPen(k.ink, 0.6 * k.s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.at(34.5, 28.6), f.at(36.5, 28.6));
}

// A tiara for the Queen, a plumed cap for the Jack.
void drawHeadwear(QPainter& p, const Frame& f, const CourtLook& k) {
    p.setPen(QPen(kGoldDark, 0.5 * k.s));
    p.setBrush(kGold);
    if (k.queen) {
        QPainterPath tiara;
        tiara.moveTo(f.at(30, 20.5));
        tiara.lineTo(f.at(30.8, 16));
        tiara.lineTo(f.at(33.1, 18.6));
        tiara.lineTo(f.at(35.5, 13.5));
        tiara.lineTo(f.at(37.9, 18.6));
        tiara.lineTo(f.at(40.2, 16));
        tiara.lineTo(f.at(41, 20.5));
        tiara.closeSubpath();
        p.drawPath(tiara);
    } else {
        QPainterPath cap;
        cap.moveTo(f.at(29, 21.5));
        cap.cubicTo(f.at(29, 14), f.at(42, 14), f.at(42, 21.5));
        cap.closeSubpath();
        // The cap takes the court colour; the band and plume go back to gold.
        p.setBrush(k.second);
        p.drawPath(cap);
        p.setBrush(kGold);
        p.drawRect(f.rect(28.6, 20.2, 42.4, 22.3));
        QPainterPath plume;
        plume.moveTo(f.at(40, 18.5));
        plume.cubicTo(f.at(44, 16.5), f.at(46.5, 13), f.at(49, 11.5));
        plume.cubicTo(f.at(47.5, 15.5), f.at(44.5, 19), f.at(40.5, 20.5));
        plume.closeSubpath();
        p.drawPath(plume);
    }
}

void drawCourtBorder(QPainter& p, const QRectF& panel, QColor c, qreal s) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.0 * s));
    p.drawRect(panel);
    p.setPen(QPen(kGold, 0.8 * s));
    // The gold frame is inset 1.6 units inside the suit-coloured one.
    p.drawRect(panel.adjusted(1.6 * s, 1.6 * s, -1.6 * s, -1.6 * s));
    p.restore();
}

} // namespace

// Jack and Queen: a framed, double-ended bust of our own design, the two ends
// split by a diagonal as on classic court cards.
void drawCourt(QPainter& p, const Frame& f, int rank, Suit suit) {
    const bool queen = rank == 12;
    const CourtLook k{.suit = suit,
                      .queen = queen,
                      .s = f.s,
                      .c = suitColour(suit),
                      .second = queen ? QColor(34, 120, 86) : QColor(44, 84, 168),
                      .hair = queen ? QColor(96, 60, 32) : QColor(122, 84, 40),
                      .ink = kEdge};
    const QRectF panel = courtPanel(f);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(queen ? QColor(250, 236, 242) : QColor(228, 236, 250));
    p.drawRect(panel);

    QPolygonF upperHalf;
    // The diagonal runs from (15, 54) to (56, 42). Turned half a circle about the centre, (15, 54)
    // goes to (71 − 15, 96 − 54) = (56, 42), so both passes share one seam and the halves meet
    // exactly.
    upperHalf << f.at(15, 9.5) << f.at(56, 9.5) << f.at(56, 42) << f.at(15, 54);
    twice(p, f, [&] {
        p.save();
        // IntersectClip keeps the card outline clip and adds the panel and the half; the inner
        // save and restore drop them again for the next pass.
        p.setClipRect(panel, Qt::IntersectClip);
        QPainterPath clip;
        clip.addPolygon(upperHalf);
        p.setClipPath(clip, Qt::IntersectClip);
        drawRobe(p, f, k);
        drawTrim(p, f, k);
        drawHead(p, f, k);
        drawHeadwear(p, f, k);
        // The suit, in the panel's corner.
        drawSuit(p, suit, f.at(20.5, 16), 8 * f.s, k.c);
        p.restore();
    });
    // Drawn after both halves so it covers their meeting edge.
    p.setPen(QPen(k.c, 0.8 * f.s));
    p.drawLine(f.at(15, 54), f.at(56, 42));
    p.restore();
    // Painted after the restore, so it lies over the seam and the bust.
    drawCourtBorder(p, panel, k.c, f.s);
}

// The King is the wild card: gold panel, crown, suit and a "WILD" ribbon, in a
// colour scheme no other card uses.
void drawKing(QPainter& p, const Frame& f, Suit suit) {
    const QColor c = suitColour(suit);
    const QRectF panel = courtPanel(f);
    const qreal s = f.s;
    p.save();
    // The colour runs light, dark, light along the panel's diagonal.
    QLinearGradient g(panel.topLeft(), panel.bottomRight());
    g.setColorAt(0, QColor(255, 246, 214));
    g.setColorAt(0.5, QColor(250, 222, 140));
    g.setColorAt(1, QColor(255, 246, 214));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(panel);
    // This replaces the card outline clip with the panel rectangle, which lies inside the outline;
    // the restore at the end brings the outline clip back.
    p.setClipRect(panel);
    twice(p, f, [&] {
        // Crown and suit belong to the upper half, and twice mirrors them into the lower half.
        drawCrown(p, f.rect(22, 13, 49, 29), c, 0.7 * s);
        drawSuit(p, suit, f.at(35.5, 35.5), 8.5 * s, c);
    });
    // Ribbon across the middle.
    const QRectF ribbon = f.rect(15, 41.5, 56, 54.5);
    p.setBrush(kRoyal);
    p.drawRect(ribbon);
    p.setPen(QPen(kGold, 0.8 * s));
    p.drawLine(ribbon.topLeft() + QPointF(0, 0.9 * s), ribbon.topRight() + QPointF(0, 0.9 * s));
    p.drawLine(ribbon.bottomLeft() - QPointF(0, 0.9 * s), ribbon.bottomRight() - QPointF(0, 0.9 * s));
    // The word is squeezed to fit within the ribbon less 6 units.
    drawText(p, QStringLiteral("WILD"), Face::Sans, ribbon.center(), 6.6 * s, kGoldLight,
             ribbon.width() - 6 * s);
    p.restore();

    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDark, 1.4 * s));
    p.drawRect(panel);
    p.setPen(QPen(c, 0.7 * s));
    p.drawRect(panel.adjusted(2 * s, 2 * s, -2 * s, -2 * s));
    p.restore();
}

} // namespace cardart
