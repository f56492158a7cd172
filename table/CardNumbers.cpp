/*
 * Paints the faces of five number-only card decks into images. NumberFace makes the image, wraps
 * the rank into 1 to 13, clamps the style and hands off to one painter per style. Each painter
 * calls beginCard for the background and outline, draws a big centre numeral or, for rank 13, the
 * wild crown and W, and then the corner labels. It finishes with endCard on the outline that
 * beginCard returned, so everything in between lands on the card. The helpers above the painters
 * hold the colour rules and the text placement that the styles share.
 */
#include "table/CardNumbers.h"
#include "table/CardDraw.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace cardart {
namespace {

// Ranks 1 to 4 are blue, 5 to 8 green and everything above red. For example, rank 7 gives green.
// Style 1 handles rank 13 before calling this, so red covers 9 to 12 in practice.
QColor groupColour(int rank) {
    if (rank <= 4) return QColor(26, 86, 200);
    if (rank <= 8) return QColor(22, 138, 62);
    return QColor(204, 30, 42);
}

// The hue steps 30 degrees per rank, starting at 0. Rank 1 gives hue 0, rank 5 gives 120 and rank
// 12 gives 330, so the twelve numbered ranks share the hue circle without repeating.
QColor rainbowColour(int rank) {
    return QColor::fromHsv((rank - 1) * 30 % 360, 190, 225);
}

// Corner numbers; inset moves them inside a frame drawn near the edge.
void drawCornerNumbers(QPainter& p, const Frame& f, const QString& label, const QColor& colour, Face face,
                       qreal inset = 0) {
    // The cap height grows by 8% when f.s is under 0.95. For example, 9.5 becomes 10.26 before f.s
    // scales it, so small cards keep readable corners.
    const qreal cap = 9.5 * f.s * (f.s < 0.95 ? 1.08 : 1.0);
    twice(p, f, [&] {
        // Half a cap height is added to the top offset, so the text point sits that far below the
        // inset corner.
        drawText(p, label, face, QPointF(f.x(8.5 + inset), f.y(4 + inset) + cap / 2), cap, colour,
                 12.5 * f.s);
    });
}

void drawBigNumber(QPainter& p, const Frame& f, int rank, const QColor& fill, Face face, const QPen& outline,
                   qreal cap = 36) {
    const QString label = QString::number(rank);
    // Only the two-digit labels 10, 11 and 12 in the Sans face switch to the condensed face so
    // they fit. Serif numerals stay as they are.
    const Face use = (label.size() > 1 && face == Face::Sans) ? Face::SansCondensed : face;
    const QPainterPath path = textPath(label, use, f.at(35.5, 48), cap * f.s, 50 * f.s);
    // Save and restore keep this outline pen and fill brush from leaking into the caller's later
    // drawing.
    p.save();
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// The wild card of a number deck: a crown over a bold "W", readable at a glance in
// every look.
void drawWild(QPainter& p, const Frame& f, const QColor& letter, const QColor& jewel, Face face,
              const QPen& outline = Qt::NoPen) {
    // The crown fills the upper band and the W is centred lower, at 56. The small WILD caption
    // goes at 78, always in Sans whatever face the deck uses.
    drawCrown(p, f.rect(21, 15, 50, 35), jewel, 0.9 * f.s);
    const QPainterPath w = textPath(QStringLiteral("W"), face, f.at(35.5, 56), 24 * f.s, 48 * f.s);
    p.save();
    p.setPen(outline);
    p.setBrush(letter);
    p.drawPath(w);
    p.restore();
    drawText(p, QStringLiteral("WILD"), Face::Sans, f.at(35.5, 78), 7 * f.s, letter, 36 * f.s);
}

void paintNumberStyle1(QPainter& p, const Frame& f, int rank) {
    // Clean white card, numbers coloured by group of four.
    if (rank == 13) {
        QLinearGradient g(0, 0, 0, f.h);
        g.setColorAt(0, QColor(255, 250, 228));
        g.setColorAt(1, QColor(255, 214, 120));
        const QPainterPath outline = beginCard(p, f, g);
        drawWild(p, f, QColor(196, 76, 0), QColor(26, 86, 200), Face::Sans);
        drawCornerNumbers(p, f, QStringLiteral("W"), QColor(196, 76, 0), Face::Sans);
        endCard(p, outline);
        return;
    }
    const QColor c = groupColour(rank);
    const QPainterPath outline = beginCard(p, f, Qt::white);
    QColor halo = c;
    // The halo is the group colour at alpha 34 of 255, about 13%. It is ringed by the same colour
    // at full strength.
    halo.setAlpha(34);
    p.setPen(QPen(c, 1.6 * f.s));
    p.setBrush(halo);
    p.drawEllipse(f.at(35.5, 48), 26 * f.s, 32 * f.s);
    drawBigNumber(p, f, rank, c, Face::Sans, Qt::NoPen, 34);
    drawCornerNumbers(p, f, QString::number(rank), c, Face::Sans);
    endCard(p, outline);
}

void paintNumberStyle2(QPainter& p, const Frame& f, int rank) {
    // Midnight: deep blue card with gold numerals and a fine gold frame.
    const QColor gold(238, 198, 92);
    QLinearGradient g(0, 0, f.w, f.h);
    g.setColorAt(0, QColor(34, 50, 108));
    g.setColorAt(1, QColor(14, 22, 54));
    const QPainterPath outline = beginCard(p, f, g);
    p.setPen(QPen(gold, 0.9 * f.s));
    p.setBrush(Qt::NoBrush);
    // The fine gold frame sits 4 units in from every edge, which is why the corner labels here get
    // an inset of 3.
    p.drawRoundedRect(f.rect(4, 4, 67, 92), 2.5 * f.s, 2.5 * f.s);
    if (rank == 13) {
        // The glow fades from alpha 150 at the centre to 0 at radius 34. It is painted over the
        // whole card rectangle so only the glow shows.
        QRadialGradient glow(f.at(35.5, 44), 34 * f.s);
        glow.setColorAt(0, QColor(255, 220, 120, 150));
        glow.setColorAt(1, QColor(255, 220, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRect(f.rect(0, 0, 71, 96));
        drawWild(p, f, gold, QColor(200, 40, 60), Face::Sans);
        drawCornerNumbers(p, f, QStringLiteral("W"), gold, Face::Sans, 3);
    } else {
        drawBigNumber(p, f, rank, gold, Face::Sans, Qt::NoPen, 38);
        drawCornerNumbers(p, f, QString::number(rank), gold, Face::Sans, 3);
    }
    // This is the only style that passes its own colour to endCard.
    endCard(p, outline, QColor(10, 14, 30));
}

void paintNumberStyle3(QPainter& p, const Frame& f, int rank) {
    // Rainbow: every rank its own colour around a white window.
    const QRectF window = f.rect(9, 15, 62, 81);
    if (rank == 13) {
        QConicalGradient g(f.at(35.5, 48), 90);
        // Seven stops give hues 0, 60 … 300 and then 360 % 360 = 0 at stop 1, so the conical wheel
        // closes without a seam.
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, QColor::fromHsv(i * 60 % 360, 200, 235));
        const QPainterPath outline = beginCard(p, f, g);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(window, 6 * f.s, 6 * f.s);
        drawWild(p, f, QColor(40, 40, 48), QColor(220, 40, 120), Face::Sans);
        drawCornerNumbers(p, f, QStringLiteral("W"), Qt::white, Face::Sans);
        endCard(p, outline);
        return;
    }
    const QColor c = rainbowColour(rank);
    const QPainterPath outline = beginCard(p, f, c);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(window, 6 * f.s, 6 * f.s);
    // The numeral is the rank colour darkened to 150% so it stands out on the white window. The
    // corner labels stay white on the coloured band.
    drawBigNumber(p, f, rank, c.darker(150), Face::Sans, Qt::NoPen, 36);
    drawCornerNumbers(p, f, QString::number(rank), Qt::white, Face::Sans);
    endCard(p, outline);
}

void paintNumberStyle4(QPainter& p, const Frame& f, int rank) {
    // Parchment: cream card, serif numerals, a double brown frame.
    const QColor brown(104, 52, 24);
    const QPainterPath outline = beginCard(p, f, QColor(247, 238, 212));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(brown, 1.2 * f.s));
    p.drawRect(f.rect(4.5, 4.5, 66.5, 91.5));
    p.setPen(QPen(brown, 0.6 * f.s));
    p.drawRect(f.rect(6.5, 6.5, 64.5, 89.5));
    p.setPen(Qt::NoPen);
    p.setBrush(brown);
    // A small diamond with half-diagonal 2.2 × f.s marks each corner of the outer frame rectangle.
    for (QPointF u : {QPointF(4.5, 4.5), QPointF(66.5, 4.5), QPointF(4.5, 91.5), QPointF(66.5, 91.5)}) {
        QPainterPath d;
        const QPointF c = f.at(u.x(), u.y());
        const qreal r = 2.2 * f.s;
        d.moveTo(c + QPointF(0, -r));
        d.lineTo(c + QPointF(r, 0));
        d.lineTo(c + QPointF(0, r));
        d.lineTo(c + QPointF(-r, 0));
        d.closeSubpath();
        p.drawPath(d);
    }
    if (rank == 13) {
        drawWild(p, f, brown, QColor(30, 110, 60), Face::Serif);
        // An inset of 4.5 moves the corner labels inside the double frame.
        drawCornerNumbers(p, f, QStringLiteral("W"), brown, Face::Serif, 4.5);
    } else {
        drawBigNumber(p, f, rank, brown, Face::Serif, Qt::NoPen, 36);
        drawCornerNumbers(p, f, QString::number(rank), brown, Face::Serif, 4.5);
    }
    endCard(p, outline);
}

void paintNumberStyle5(QPainter& p, const Frame& f, int rank) {
    // Pop: two-tone diagonal card with outlined black numerals.
    if (rank == 13) {
        const QPainterPath outline = beginCard(p, f, QColor(24, 24, 28));
        const QColor yellow(255, 214, 0);
        drawWild(p, f, yellow, QColor(230, 40, 140), Face::Sans);
        drawCornerNumbers(p, f, QStringLiteral("W"), yellow, Face::Sans);
        endCard(p, outline);
        return;
    }
    const QPainterPath outline = beginCard(p, f, QColor(255, 216, 40));
    // The lower quadrilateral runs from 72% of the height on the left edge to 28% on the right
    // edge, then down to both bottom corners. The orange below this diagonal leaves yellow above
    // it.
    QPainterPath lower;
    lower.moveTo(0, f.h * 0.72);
    lower.lineTo(f.w, f.h * 0.28);
    lower.lineTo(f.w, f.h);
    lower.lineTo(0, f.h);
    lower.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 128, 24));
    p.drawPath(lower);
    // A white outline keeps the black numeral readable over both the yellow and the orange half.
    drawBigNumber(p, f, rank, QColor(20, 20, 20), Face::Sans, QPen(Qt::white, 2.2 * f.s), 38);
    drawCornerNumbers(p, f, QString::number(rank), QColor(20, 20, 20), Face::Sans);
    endCard(p, outline);
}

} // namespace

// Returns the face as an image of the given size and device pixel ratio. Either newImage's result
// or the painted card is returned.
QImage NumberFace(int deckStyle, int rank, QSize size, qreal dpr) {
    QImage img = newImage(size, dpr);
    // An image that could not be made, or a rank of 0 or below, is returned unpainted.
    if (img.isNull() || rank < 1) return img;
    // Ranks wrap by thirteen: 14 becomes 1, 26 becomes 13 and 27 becomes 1.
    rank = (rank - 1) % 13 + 1;
    QPainter p(&img);
    prepare(p);
    const Frame f(size.width(), size.height());
    // Out-of-range styles are clamped: 0 or less paints style 1 and 9 paints style 5, so the
    // default branch serves only style 5.
    switch (std::clamp(deckStyle, 1, 5)) {
    case 1:
        paintNumberStyle1(p, f, rank);
        break;
    case 2:
        paintNumberStyle2(p, f, rank);
        break;
    case 3:
        paintNumberStyle3(p, f, rank);
        break;
    case 4:
        paintNumberStyle4(p, f, rank);
        break;
    default:
        paintNumberStyle5(p, f, rank);
        break;
    }
    return img;
}

} // namespace cardart
