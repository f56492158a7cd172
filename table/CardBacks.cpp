/*
 * Paints what stands in for a face: the card back, the empty card place and the thin edge of a
 * face-down card under a side pile. Each starts from newImage and returns the image unpainted when
 * it has no pixels. Back uses the beginCard/endCard bracket and picks light or dark line colours
 * from the deck colour's brightness. It then draws a clipped diagonal lattice, two frames and a
 * star medallion. Placeholder paints a rounded box in one of two looks. StackEdge paints without
 * the antialiasing hints that prepare sets.
 */
#include "table/CardBacks.h"
#include "table/CardDraw.h"

#include <cmath>

namespace cardart {

QImage Back(QSize size, quint32 deckColourBGR, qreal dpr) {
    QImage img = newImage(size, dpr);
    if (img.isNull()) return img;
    QPainter p(&img);
    prepare(p);
    const Frame f(size.width(), size.height());
    const QColor base = FromBGR(deckColourBGR);
    // The pattern must show on any deck colour: light lines on dark colours,
    // dark lines on light ones.
    const int luma = (299 * base.red() + 587 * base.green() + 114 * base.blue()) / 1000;
    const bool dark = luma < 140;
    QColor line = dark ? base.lighter(165) : base.darker(140);
    // Near-black decks get a fixed mid grey for the lines, so the lattice stays visible.
    if (base.lightness() < 30) line = QColor(90, 90, 90);
    const QColor frame = dark ? QColor(255, 255, 255, 220) : QColor(40, 40, 40, 170);

    const QPainterPath outline = beginCard(p, f, base);
    // Inner panel from 5.5 to 65.5 across and 5.5 to 90.5 down in design units; the lattice is
    // clipped to it on top of the card outline clip.
    const QRectF inner = f.rect(5.5, 5.5, 65.5, 90.5);
    p.save();
    p.setClipRect(inner, Qt::IntersectClip);
    // Lattice of fine diagonals.
    line.setAlpha(170);
    p.setPen(QPen(line, 0.8 * f.s));
    const qreal step = 7 * f.s;
    // Two families of diagonals every 7 design units. d runs from −h to w + h so that lines
    // starting left of the card or ending right of it still cover every corner.
    for (qreal d = -f.h; d < f.w + f.h; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + f.h, f.h));
        p.drawLine(QPointF(d, f.h), QPointF(d + f.h, 0));
    }
    // This restore drops only the inner-panel clip; the outline clip set by beginCard before the
    // save stays in force.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frame, 1.2 * f.s));
    p.drawRoundedRect(f.rect(3.5, 3.5, 67.5, 92.5), 2.5 * f.s, 2.5 * f.s);
    p.setPen(QPen(frame, 0.6 * f.s));
    p.drawRect(inner);

    // Central medallion with an eight-pointed star.
    const QPointF c = f.at(35.5, 48);
    p.setPen(QPen(frame, 1.0 * f.s));
    p.setBrush(dark ? base.darker(125) : base.lighter(112));
    p.drawEllipse(c, 15 * f.s, 20 * f.s);
    QPainterPath star;
    // Sixteen points alternate between radius 11.5 and 4.6, every 22.5 degrees from the top. Their
    // x is squeezed by 0.92 and their y stretched by 1.2 to suit the 15 x 20 oval.
    for (int i = 0; i < 16; ++i) {
        const qreal r = (i % 2 == 0 ? 11.5 : 4.6) * f.s;
        const qreal a = i * M_PI / 8 - M_PI / 2;
        const QPointF pt(c.x() + r * std::cos(a) * 0.92, c.y() + r * std::sin(a) * 1.2);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawPath(star);
    p.setBrush(base);
    p.drawEllipse(c, 2.2 * f.s, 2.2 * f.s);
    endCard(p, outline);
    return img;
}

QImage Placeholder(QSize size, int style, qreal dpr) {
    QImage img = newImage(size, dpr);
    if (img.isNull()) return img;
    QPainter p(&img);
    prepare(p);
    const Frame f(size.width(), size.height());
    // The box is inset by a fixed 1.5 pixels at every size, while the pen widths and corner radius
    // scale with s.
    const QRectF box(1.5, 1.5, f.w - 3, f.h - 3);
    const qreal radius = 4.5 * f.s;
    if (style == 0) {
        // A pale sheet with a soft solid outline.
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.4 * f.s));
        p.setBrush(QColor(255, 255, 255, 26));
        p.drawRoundedRect(box, radius, radius);
        p.setPen(QPen(QColor(255, 255, 255, 60), 0.8 * f.s));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(3.5 * f.s, 3.5 * f.s, -3.5 * f.s, -3.5 * f.s), radius * 0.6,
                          radius * 0.6);
    } else {
        // A shaded hollow with a dashed rim and a faint ring in the middle.
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.3 * f.s, Qt::DashLine, Qt::RoundCap));
        p.setBrush(QColor(0, 0, 0, 46));
        p.drawRoundedRect(box, radius, radius);
        p.setPen(QPen(QColor(255, 255, 255, 80), 1.6 * f.s));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(f.at(35.5, 48), 13 * f.s, 13 * f.s);
    }
    return img;
}

QImage StackEdge(QSize size, quint32 deckColourBGR, qreal dpr) {
    QImage img = newImage(size, dpr);
    if (img.isNull()) return img;
    QPainter p(&img);
    // The fill covers the whole image, so the edge has no transparent corners.
    const QRectF all(0, 0, size.width(), size.height());
    p.fillRect(all, FromBGR(deckColourBGR));
    // A very thin edge keeps its colour and shows only one light line on its
    // leading side; anything wider gets a full light border.
    const QColor light(235, 235, 235);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    // Example: a 2 x 80 edge is under 3 wide and taller than wide, so it gets only a one-pixel
    // light stripe down its left side. The 0.5 insets of the full border put a 1-pixel pen on
    // pixel centres.
    if (size.width() >= 3 && size.height() >= 3) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, 1.0));
        p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    } else if (size.width() < size.height()) {
        p.drawRect(QRectF(0, 0, 1, size.height()));
    } else {
        p.drawRect(QRectF(0, 0, size.width(), 1));
    }
    return img;
}

} // namespace cardart
