/*
 * Supplies the painting tools the card files share. newImage and prepare set up a transparent
 * premultiplied image and an antialiased painter. suitShape builds the four suit symbols once as
 * pieces in a unit box, and drawSuit maps them to a centre and height. textPath turns text into an
 * outline scaled to a cap height and centred on its ink. beginCard and endCard bracket each card,
 * clipping to the rounded body and then stroking its border last. drawCrown paints the King's
 * crown into a box.
 */
#include "table/CardDraw.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTransform>

#include <array>
#include <vector>

namespace cardart {

QColor suitColour(Suit suit) {
    return (suit == Suit::Hearts || suit == Suit::Diamonds) ? kRed : kSuitBlack;
}

QImage newImage(QSize size, qreal dpr) {
    // The negated test also sends NaN to 1. Example: 71 x 96 at 1.5 gives qRound(106.5) = 107 by
    // 144 pixels.
    if (!(dpr > 0)) dpr = 1.0;
    const QSize physical(qRound(size.width() * dpr), qRound(size.height() * dpr));
    // Callers test isNull and skip painting on this result.
    if (physical.isEmpty()) return {};
    QImage img(physical, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// ---- shapes ---------------------------------------------------------------

// Suit shapes live in a unit box (x and y in -1..1, y down). A shape may consist
// of several overlapping pieces; they are filled one by one because combining
// them with path booleans would flatten the curves.
using Shape = std::vector<QPainterPath>;

QPainterPath heartPiece() {
    QPainterPath p;
    // The outline starts at the bottom point (0, 1), runs up the left lobe to the notch at (0,
    // −0.6) and back down the right lobe.
    p.moveTo(0, 1);
    p.cubicTo(-0.3, 0.66, -0.94, 0.26, -0.94, -0.32);
    p.cubicTo(-0.94, -0.76, -0.64, -0.98, -0.44, -0.98);
    p.cubicTo(-0.2, -0.98, -0.05, -0.82, 0, -0.6);
    p.cubicTo(0.05, -0.82, 0.2, -0.98, 0.44, -0.98);
    p.cubicTo(0.64, -0.98, 0.94, -0.76, 0.94, -0.32);
    p.cubicTo(0.94, 0.26, 0.3, 0.66, 0, 1);
    p.closeSubpath();
    return p;
}

QPainterPath stemPiece() {
    QPainterPath p;
    // A narrow stalk from just above the centre, flaring to a base 0.92 wide on the bottom edge.
    p.moveTo(0.1, -0.05);
    p.cubicTo(0.1, 0.55, 0.22, 0.88, 0.46, 1.0);
    p.lineTo(-0.46, 1.0);
    p.cubicTo(-0.22, 0.88, -0.1, 0.55, -0.1, -0.05);
    p.closeSubpath();
    return p;
}

const Shape& suitShape(Suit suit) {
    // Built on the first call only; later calls return references into this array.
    static const std::array<Shape, 4> shapes = [] {
        std::array<Shape, 4> s;
        QPainterPath circle;
        auto disc = [](qreal cx, qreal cy, qreal r) {
            QPainterPath c;
            c.addEllipse(QPointF(cx, cy), r, r);
            return c;
        };
        // Three lobes of radius 0.43, a smaller centre disc filling the gap between them, and the
        // stem.
        s[int(Suit::Clubs)] = {disc(0, -0.5, 0.43), disc(-0.5, 0.12, 0.43), disc(0.5, 0.12, 0.43),
                               disc(0, -0.02, 0.3), stemPiece()};

        QPainterPath diamond;
        diamond.moveTo(0, -1);
        diamond.quadTo(0.34, -0.44, 0.78, 0);
        diamond.quadTo(0.34, 0.44, 0, 1);
        diamond.quadTo(-0.34, 0.44, -0.78, 0);
        diamond.quadTo(-0.34, -0.44, 0, -1);
        diamond.closeSubpath();
        s[int(Suit::Diamonds)] = {diamond};

        s[int(Suit::Hearts)] = {heartPiece()};

        // A spade is a heart turned over and lifted onto a flared stem.
        QTransform over;
        // The heart is scaled first and then moved: its point (0, 1) goes to (0, −0.7) and then to
        // (0, −1), the spade's tip. The lobe tops at −0.98 end near 0.39, where the stem carries
        // on to 1.
        over.translate(0, -0.3);
        over.scale(1.0, -0.7);
        s[int(Suit::Spades)] = {over.map(heartPiece()), stemPiece()};
        return s;
    }();
    return shapes[int(suit)];
}

QFont fontOf(Face face) {
    QFont f(face == Face::Serif           ? QStringLiteral("DejaVu Serif")
            : face == Face::SansCondensed ? QStringLiteral("DejaVu Sans Condensed")
                                          : QStringLiteral("DejaVu Sans"));
    // Fonts are shaped at 100 pixels without hinting; textPath rescales the outline to any size.
    f.setPixelSize(100);
    f.setBold(true);
    if (face == Face::SansCondensed) f.setStretch(QFont::Condensed);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

void drawSuit(QPainter& p, Suit suit, QPointF c, qreal height, const QColor& colour, bool upsideDown) {
    QTransform t;
    t.translate(c.x(), c.y());
    if (upsideDown) t.rotate(180);
    // The unit box is 2 high, hence half the height: a 13-unit pip at s = 1 is scaled by 6.5.
    t.scale(height / 2, height / 2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPainterPath& piece : suitShape(suit))
        p.drawPath(t.map(piece));
    p.restore();
}

QPainterPath textPath(const QString& text, Face face, QPointF c, qreal capHeight, qreal maxWidth) {
    const QFont f = fontOf(face);
    QPainterPath path;
    // The text's baseline is at y 0, so capitals reach up from 0 to −cap.
    path.addText(0, 0, f, text);
    const qreal cap = QFontMetricsF(f).capHeight();
    const QRectF ink = path.boundingRect();
    // Empty text, or a font without a cap height, gives an empty path.
    if (cap <= 0 || ink.isEmpty()) return {};
    const qreal sy = capHeight / cap;
    qreal sx = sy;
    // Only the width is squeezed: over-wide text keeps its cap height and gets narrower.
    if (maxWidth > 0 && ink.width() * sx > maxWidth) sx = maxWidth / ink.width();
    QTransform t;
    // The baseline goes half a cap height below c, so the capitals span capHeight centred on c; x
    // is centred on the ink, not the advance.
    t.translate(c.x() - ink.center().x() * sx, c.y() + capHeight / 2);
    t.scale(sx, sy);
    return t.map(path);
}

void drawText(QPainter& p, const QString& text, Face face, QPointF c, qreal capHeight, const QColor& fill,
              qreal maxWidth) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(textPath(text, face, c, capHeight, maxWidth));
    p.restore();
}

namespace {

QPainterPath cardOutline(const Frame& f) {
    QPainterPath path;
    // The 0.5 inset keeps a 1-pixel border stroke inside the image; the corner radius is 4 design
    // units.
    path.addRoundedRect(QRectF(0.5, 0.5, f.w - 1, f.h - 1), 4 * f.s, 4 * f.s);
    return path;
}

} // namespace

QPainterPath beginCard(QPainter& p, const Frame& f, const QBrush& fill) {
    const QPainterPath outline = cardOutline(f);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(outline);
    // Everything painted until endCard stays inside the rounded corners, leaving them transparent.
    p.setClipPath(outline);
    return outline;
}

void endCard(QPainter& p, const QPainterPath& outline, const QColor& border) {
    // Clipping is turned off so the whole width of the border stroke shows, not just its inner
    // half.
    p.setClipping(false);
    p.setPen(QPen(border, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void drawCrown(QPainter& p, const QRectF& box, const QColor& jewel, qreal line) {
    const qreal l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), w = box.width();
    // The band takes 26% of the box's height; the balls on the tips have a radius of 6% of its
    // width.
    const qreal band = box.height() * 0.26;
    const qreal ball = w * 0.06;
    QPainterPath body;
    // The outline climbs from the band's left end to the left point, dips to 46% of the height,
    // rises to the middle tip and mirrors that on the right.
    body.moveTo(l + w * 0.04, b - band);
    body.lineTo(l, t + ball * 1.6);
    body.lineTo(l + w * 0.28, t + box.height() * 0.46);
    body.lineTo(l + w * 0.5, t + ball * 0.6);
    body.lineTo(l + w * 0.72, t + box.height() * 0.46);
    body.lineTo(r, t + ball * 1.6);
    body.lineTo(r - w * 0.04, b - band);
    body.closeSubpath();
    QPainterPath bandPath;
    bandPath.addRoundedRect(QRectF(l + w * 0.03, b - band, w * 0.94, band), band * 0.25, band * 0.25);

    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, kGoldLight);
    g.setColorAt(1, kGold);
    p.save();
    p.setPen(QPen(kGoldDark, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);
    p.drawPath(bandPath);
    for (QPointF tip :
         {QPointF(l, t + ball * 1.6), QPointF(l + w * 0.5, t + ball * 0.6), QPointF(r, t + ball * 1.6)})
        p.drawEllipse(tip, ball, ball);
    // Jewels on the band.
    p.setPen(Qt::NoPen);
    p.setBrush(jewel);
    // Three jewels sit on the band's centre line, the middle one larger than the two at 24% and
    // 76% of the width.
    const qreal jy = b - band / 2, jr = band * 0.3;
    p.drawEllipse(QPointF(l + w * 0.5, jy), jr * 1.15, jr * 1.15);
    p.drawEllipse(QPointF(l + w * 0.24, jy), jr * 0.8, jr * 0.8);
    p.drawEllipse(QPointF(l + w * 0.76, jy), jr * 0.8, jr * 0.8);
    p.restore();
}

} // namespace cardart
