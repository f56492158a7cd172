/*
 * Draws a shape control on a painted child widget of the form's client area. Each setter stores
 * one property and then calls ApplyLook. The paint callback reads the fields each time it paints,
 * so the widget never has to be rebuilt when a property changes.
 */
#include "platform/Shape.h"
#include "platform/Form.h"
#include "platform/PaintedWidget.h"

#include <QPainter>

namespace platform {

Shape::Shape(Form* form, QString name, int index) : Control(form, std::move(name), index) {
    auto* w = new PaintedWidget(this, form ? form->Client() : nullptr);
    // Mouse events pass to whatever lies beneath, so the shape never takes clicks away from the
    // controls it outlines.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->painter = [this](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is centred on the path, so the box is inset by half the border width to keep the
        // stroke inside the widget. For example, a width of 4 insets the box by 2 and the stroke
        // covers the outer 4 pixels.
        const double half = borderWidth_ / 2.0;
        const QRectF box = QRectF(r).adjusted(half, half, -half, -half);
        if (filled_) p.setBrush(FromBGR(fillColor_));
        // A border width of 0 or less draws no outline, so a filled shape then shows only its
        // fill.
        p.setPen(borderWidth_ > 0 ? QPen(FromBGR(borderColor_), borderWidth_) : QPen(Qt::NoPen));
        // Any kind other than 4 draws a plain rectangle.
        if (kind_ == 4)
            p.drawRoundedRect(box, 5, 5);
        else
            p.drawRect(box);
    };
    Attach(w);
}

void Shape::SetBorderColor(quint32 c) {
    borderColor_ = c;
    ApplyLook();
}
void Shape::SetBorderWidth(int w) {
    borderWidth_ = w;
    ApplyLook();
}
void Shape::SetFilled(bool f, quint32 fill) {
    filled_ = f;
    fillColor_ = fill;
    ApplyLook();
}
void Shape::SetKind(int k) {
    kind_ = k;
    ApplyLook();
}
// The shape's own fields are copied only when the source is also a Shape; otherwise only the
// Control part is copied. ApplyLook runs in both cases.
void Shape::CopyFrom(const Control& src) {
    Control::CopyFrom(src);
    if (auto* s = dynamic_cast<const Shape*>(&src)) {
        borderColor_ = s->borderColor_;
        fillColor_ = s->fillColor_;
        borderWidth_ = s->borderWidth_;
        kind_ = s->kind_;
        filled_ = s->filled_;
    }
    ApplyLook();
}

} // namespace platform
