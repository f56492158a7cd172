/*
 * Lays out the table window from its design table. Design_Apply goes through the entries of
 * Table() in order, finding each single control by name or creating array elements first through
 * last. For each control, ApplyLook sets geometry, font, tooltip, the properties of its kind and
 * visibility, then raises it. After that, the turn and tip arrows and the menu icon are drawn as
 * images, and the window gets its back colour and client size. Design_ForEachControl visits the
 * same controls without changing them. A name the tables cannot resolve throws std::logic_error.
 */
#include "table/Design.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <stdexcept>

namespace design {

namespace {

// The image is sized in device pixels, the logical size times the primary screen's ratio, and
// carries that ratio so it still paints at the logical size. For example, 20 by 16 at ratio 2
// gives 40 by 32 pixels. Without a screen the ratio stays 1.
QImage Canvas(Size s) {
    qreal dpr = 1.0;
    if (auto* scr = QGuiApplication::primaryScreen()) dpr = scr->devicePixelRatio();
    QImage img(static_cast<int>(s.w * dpr), static_cast<int>(s.h * dpr), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    return img;
}

// A fat arrow pointing up or down, filling the marker's box.
QImage Arrow(Size s, bool up, QColor fill) {
    QImage img = Canvas(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.w, h = s.h;
    QPainterPath path;
    // The tip sits 1 pixel from the top centre, the head spans the full width at half the height,
    // and the shaft runs between 32% and 68% of the width. The down arrow is the same outline
    // mirrored top to bottom.
    if (up) {
        path.moveTo(w / 2, 1);
        path.lineTo(w - 2, h / 2);
        path.lineTo(w * 0.68, h / 2);
        path.lineTo(w * 0.68, h - 1);
        path.lineTo(w * 0.32, h - 1);
        path.lineTo(w * 0.32, h / 2);
        path.lineTo(2, h / 2);
    } else {
        path.moveTo(w / 2, h - 1);
        path.lineTo(w - 2, h / 2);
        path.lineTo(w * 0.68, h / 2);
        path.lineTo(w * 0.68, 1);
        path.lineTo(w * 0.32, 1);
        path.lineTo(w * 0.32, h / 2);
        path.lineTo(2, h / 2);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(40, 30, 0), 1.2));
    p.setBrush(fill);
    p.drawPath(path);
    return img;
}

QImage MenuIcon() {
    QImage img = Canvas(kMenuIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 40, 20), 1));
    p.setBrush(QColor(235, 225, 170));
    // The frame is offset by half a pixel so its 1-pixel pen falls on whole pixels. The three bars
    // lie at y 5, 9 and 13, each 4 pixels in from the sides.
    p.drawRoundedRect(QRectF(0.5, 0.5, kMenuIcon.w - 1, kMenuIcon.h - 1), 3, 3);
    p.setPen(QPen(QColor(40, 60, 40), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = 5 + i * 4;
        p.drawLine(QPointF(4, y), QPointF(kMenuIcon.w - 4, y));
    }
    return img;
}

// Maps a design name to its picture array, or returns null for any other name. StackHold is
// created separately in Design_Apply.
ControlArray<PictureBox>* PictureArray(TableForm& f, const QString& n) {
    if (n == "Picture7") return &f.Picture7;
    if (n == "Picture1") return &f.Picture1;
    if (n == "Picture2") return &f.Picture2;
    if (n == "Picture3") return &f.Picture3;
    if (n == "PicCenter") return &f.PicCenter;
    if (n == "Stack") return &f.Stack;
    return nullptr;
}

ControlArray<Label>* LabelArray(TableForm& f, const QString& n) {
    if (n == "Label3") return &f.Label3;
    if (n == "Label9") return &f.Label9;
    if (n == "LblWild") return &f.LblWild;
    if (n == "lblHoldCard") return &f.lblHoldCard;
    return nullptr;
}

// This is a linear search by Name() over the same seventeen controls that Design_ForEachControl
// visits as singles. A single control missing from this list makes Design_Apply throw.
platform::Control* Single(TableForm& f, const QString& n) {
    platform::Control* all[] = {&f.Label1,    &f.lblHighlight, &f.lblLevel,  &f.ImgTurn1, &f.ImgTurn2,
                                &f.imgCenter, &f.ImgHold,      &f.ImgAvatar, &f.imgTip,   &f.imgTipUp,
                                &f.imgMenu,   &f.imgIcon,      &f.LabelPeek, &f.picPanel, &f.StatusMsg,
                                &f.cmdDeal,   &f.StatusBar1};
    for (auto* c : all)
        if (c->Name() == n) return c;
    return nullptr;
}

void ApplyLook(platform::Control& c, const Entry& e, int index) {
    // Array elements move right by (index − first) × stepX. For example, left 100, first 1 and
    // step 80 put index 3 at 260. Singles pass −1, but array() is false for them, so no offset
    // applies.
    c.SetGeometryPx(e.left + (e.array() ? (index - e.first) * e.stepX : 0), e.top, e.width, e.height);
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPointSizeF(e.fontSize);
    font.setBold(e.bold);
    c.SetFont(font);
    c.SetToolTipText(e.tooltip);
    switch (e.kind) {
    case Kind::Picture:
        c.SetBackColor(e.back);
        c.SetBorderStyle(e.border);
        break;
    case Kind::Image:
        // If the control is not of the expected type, the cast fails and the type-specific setters
        // are skipped without error.
        if (auto* img = dynamic_cast<Image*>(&c)) img->SetStretch(e.stretch);
        break;
    case Kind::Label:
        if (auto* l = dynamic_cast<Label*>(&c)) {
            l->SetBackStyle(e.backStyle);
            l->SetAlignment(e.align);
            l->SetWordWrap(e.wrap);
            // The table's labels show names and comments the players write; none has an access key.
            l->SetUseMnemonic(false);
        }
        // These common setters run for label entries even when the cast to Label fails.
        c.SetBackColor(e.back);
        c.SetForeColor(e.fore);
        c.SetBorderStyle(e.border);
        c.SetCaption(e.caption);
        break;
    case Kind::Shape:
        if (auto* s = dynamic_cast<Shape*>(&c)) {
            s->SetBorderColor(kBlack);
            s->SetBorderWidth(1);
            s->SetFilled(true, e.back);
            s->SetKind(4);
        }
        break;
    case Kind::Button:
        c.SetCaption(e.caption);
        break;
    case Kind::Bar:
        break;
    }
    c.SetVisible(e.visible);
    // The table order is the stacking order: each control goes above those before it.
    c.ZOrder(0);
}

} // namespace
} // namespace design

// Arrays come first, in a fixed order, and only elements that exist now are visited. Then the
// singles follow in the same order that Single searches.
void Design_ForEachControl(TableForm& f, const std::function<void(platform::Control&)>& fn) {
    auto each = [&](auto& arr) { arr.ForEach([&](int, platform::Control& c) { fn(c); }); };
    each(f.Picture7);
    each(f.Picture1);
    each(f.Picture2);
    each(f.Picture3);
    each(f.PicCenter);
    each(f.Stack);
    each(f.StackHold);
    each(f.Label3);
    each(f.Label9);
    each(f.LblWild);
    each(f.lblHoldCard);
    platform::Control* singles[] = {&f.Label1,    &f.lblHighlight, &f.lblLevel,  &f.ImgTurn1, &f.ImgTurn2,
                                    &f.imgCenter, &f.ImgHold,      &f.ImgAvatar, &f.imgTip,   &f.imgTipUp,
                                    &f.imgMenu,   &f.imgIcon,      &f.LabelPeek, &f.picPanel, &f.StatusMsg,
                                    &f.cmdDeal,   &f.StatusBar1};
    for (auto* c : singles)
        fn(*c);
}

void Design_Apply(TableForm& f) {
    using namespace design;
    // The entries' order fixes both creation order and stacking order, since ApplyLook raises each
    // control in turn.
    for (const Entry& e : Table()) {
        const QString name = QString::fromLatin1(e.name);
        if (!e.array()) {
            platform::Control* c = Single(f, name);
            if (!c) throw std::logic_error(("no control " + name).toStdString());
            ApplyLook(*c, e, -1);
            continue;
        }
        // The element range is inclusive, so first through last creates last − first + 1 elements.
        for (int i = e.first; i <= e.last; ++i) {
            platform::Control* c = nullptr;
            // Names are tried as picture arrays first, then label arrays, then StackHold.
            if (auto* a = PictureArray(f, name))
                c = &a->Create(i);
            else if (auto* l = LabelArray(f, name))
                c = &l->Create(i);
            else if (name == QLatin1String("StackHold"))
                c = &f.StackHold.Create(i);
            if (!c) throw std::logic_error(("no control array " + name).toStdString());
            ApplyLook(*c, e, i);
        }
    }
    // The turn markers are a yellow down arrow and an orange up arrow, and the tip pair share one
    // yellow. These images are set once every control exists.
    f.ImgTurn1.SetPicture(Arrow(kTurnMarker, false, QColor(250, 210, 40)));
    f.ImgTurn2.SetPicture(Arrow(kTurnMarker, true, QColor(230, 120, 60)));
    f.imgTipUp.SetPicture(Arrow(kTipArrow, true, QColor(255, 240, 120)));
    f.imgTip.SetPicture(Arrow(kTipArrow, false, QColor(255, 240, 120)));
    f.imgMenu.SetPicture(MenuIcon());
    f.SetBackColor(kTableGreen);
    // The client size is truncated to whole pixels.
    f.SetClientSizePx(static_cast<int>(kClient.w), static_cast<int>(kClient.h));
}
