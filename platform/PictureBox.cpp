/*
 * PictureBox and Image both paint through a PaintedWidget painter. A PictureBox fills its back
 * colour, draws Picture at its top-left and outlines itself for BorderStyle 1, except when the
 * picture is a card. PaintPicture uses Picture as a lasting canvas sized to the box and draws into
 * it, and Cls clears that canvas. Image draws its picture at natural size or stretched to its
 * bounds, with no background.
 */
#include "platform/PictureBox.h"
#include "platform/Form.h"
#include "platform/PaintedWidget.h"

#include <QPainter>
#include <cmath>

namespace platform {

PictureBox::PictureBox(Form* form, QString name, int index) : Control(form, std::move(name), index) {
    back_ = 0x008000; // the table's green until told otherwise
    auto* w = new PaintedWidget(this, form ? form->Client() : nullptr);
    w->painter = [this](QPainter& p, const QRect& r) {
        // A card with rounded corners covers its place and draws its own edge: the table shows
        // at the corners instead of a square of the place's colour and border.
        const QSizeF size = picture_.deviceIndependentSize();
        // A picture counts as a card when it has an alpha channel and its device-independent size
        // covers the whole widget: a 71 by 96 picture with alpha in a 71 by 96 box skips fill and
        // border, but in an 80 by 100 box it does not.
        const bool card = !picture_.isNull() && picture_.hasAlphaChannel() && size.width() >= r.width() &&
                          size.height() >= r.height();
        if (!card) p.fillRect(r, FromBGR(back_));
        if (!picture_.isNull()) p.drawImage(QPointF(0, 0), picture_);
        if (border_ == 1 && !card) {
            p.setPen(QColor(0, 0, 0));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    };
    Attach(w);
}

void PictureBox::SetBackColor(quint32 bgr) {
    back_ = bgr;
    ApplyLook();
}

void PictureBox::SetPicture(const QImage& img) {
    picture_ = img;
    ApplyLook();
}

void PictureBox::CopyFrom(const Control& src) {
    Control::CopyFrom(src);
    if (auto* p = dynamic_cast<const PictureBox*>(&src)) AutoRedraw = p->AutoRedraw;
}

void PictureBox::PaintPicture(const QImage& src, double dx, double dy, double dw, double dh, double sx,
                              double sy, double sw, double sh) {
    // A device pixel ratio of zero or less is treated as 1.
    const qreal dpr = src.devicePixelRatio() > 0 ? src.devicePixelRatio() : 1.0;
    const int pw = static_cast<int>(std::lround(w_)), ph = static_cast<int>(std::lround(h_));
    // The box size is rounded to whole pixels, and a box with no area is left as it is.
    if (pw <= 0 || ph <= 0) return;
    // The canvas is in physical pixels: a 100 by 50 box at ratio 2 gets a 200 by 100 image.
    const QSize phys(static_cast<int>(std::lround(pw * dpr)), static_cast<int>(std::lround(ph * dpr)));
    // When the canvas is missing or of another size, a new one is filled with the back colour and
    // the old picture is drawn at its top-left, so earlier drawing is kept, cropped or padded.
    if (picture_.isNull() || picture_.size() != phys) {
        QImage fresh(phys, QImage::Format_ARGB32_Premultiplied);
        fresh.setDevicePixelRatio(dpr);
        fresh.fill(FromBGR(back_));
        if (!picture_.isNull()) {
            QPainter q(&fresh);
            q.drawImage(QPointF(0, 0), picture_);
        }
        picture_ = fresh;
    }
    QPainter p(&picture_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source composition replaces the covered pixels, alpha included, instead of blending with
    // them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The destination is in the box's logical pixels; the source rectangle is given in src's
    // logical units and scaled by the ratio to its physical pixels.
    p.drawImage(QRectF(dx, dy, dw, dh), src, QRectF(sx * dpr, sy * dpr, sw * dpr, sh * dpr));
    p.end();
    ApplyLook();
}

void PictureBox::Cls() {
    // After clearing, the next PaintPicture starts from a canvas of the back colour.
    picture_ = QImage();
    ApplyLook();
}

// ---------------------------------------------------------------- Image

Image::Image(Form* form, QString name, int index) : Control(form, std::move(name), index) {
    auto* w = new PaintedWidget(this, form ? form->Client() : nullptr);
    w->painter = [this](QPainter& p, const QRect& r) {
        // Without a picture an Image draws nothing, so whatever lies beneath it shows through.
        if (picture_.isNull()) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_)
            p.drawImage(QRectF(r), picture_);
        else
            p.drawImage(QPointF(0, 0), picture_);
    };
    Attach(w);
}

void Image::SetStretch(bool s) {
    stretch_ = s;
    ApplyLook();
}

void Image::CopyFrom(const Control& src) {
    Control::CopyFrom(src);
    // Stretch is copied only when the source is an Image.
    if (auto* i = dynamic_cast<const Image*>(&src)) stretch_ = i->stretch_;
}

} // namespace platform
