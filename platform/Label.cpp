/*
 * Label paints itself through a PaintedWidget painter: a back fill when BackStyle is 1, a
 * one-pixel black frame for BorderStyle 1, then DisplayText in the fore colour, top-aligned and
 * placed horizontally by Alignment. Each setter stores its value, refits the size when AutoSize is
 * on and repaints through ApplyLook.
 */
#include "platform/Label.h"
#include "platform/Form.h"
#include "platform/PaintedWidget.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace platform {

Label::Label(Form* form, QString name, int index) : Control(form, std::move(name), index) {
    // With a form, the widget is a child of the form's client area; without one it has no parent.
    auto* w = new PaintedWidget(this, form ? form->Client() : nullptr);
    w->painter = [this](QPainter& p, const QRect& r) {
        if (backStyle_ == 1) p.fillRect(r, FromBGR(back_));
        if (border_ == 1) {
            p.setPen(QColor(0, 0, 0));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.setFont(font_);
        p.setPen(FromBGR(fore_));
        int flags = Qt::AlignTop;
        flags |= align_ == 1 ? Qt::AlignRight : align_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        // Text also wraps when AutoSize is off, so a fixed-size label keeps its text within its
        // width.
        if (wrap_ || !autoSize_) flags |= Qt::TextWordWrap;
        // Text is inset by one pixel on the left and right.
        p.drawText(r.adjusted(1, 0, -1, 0), flags, DisplayText());
    };
    Attach(w);
}

QString Label::DisplayText() const {
    QString s = caption_;
    // CR LF and a lone CR both become LF, so "A\r\nB\rC" shows as three lines.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    if (!mnemonic_) return s;
    // An ampersand marks an access key; a doubled one is shown.
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QChar('&'));
    s.replace(QChar('\x01'), QChar('&'));
    return s;
}

void Label::SetCaption(const QString& s) {
    caption_ = s;
    if (autoSize_) FitToText();
    ApplyLook();
}

void Label::SetBackStyle(int s) {
    backStyle_ = s;
    ApplyLook();
}
void Label::SetAlignment(int a) {
    align_ = a;
    ApplyLook();
}
void Label::SetWordWrap(bool w) {
    wrap_ = w;
    if (autoSize_) FitToText();
    ApplyLook();
}
void Label::SetUseMnemonic(bool m) {
    mnemonic_ = m;
    if (autoSize_) FitToText();
    ApplyLook();
}
void Label::SetAutoSize(bool a) {
    autoSize_ = a;
    if (autoSize_) FitToText();
    ApplyLook();
}

void Label::FitToText() {
    const QFontMetrics fm(font_);
    // With WordWrap on, the width is kept (at least 1 pixel) and only the height fits the wrapped
    // text; otherwise a large bounding box measures unwrapped text, and the width gets 2 extra
    // pixels for the one-pixel inset on each side.
    if (wrap_) {
        const QRect b = fm.boundingRect(QRect(0, 0, static_cast<int>(std::max(1.0, w_)), 10000),
                                        Qt::TextWordWrap, DisplayText());
        h_ = b.height();
    } else {
        const QRect b = fm.boundingRect(QRect(0, 0, 10000, 10000), 0, DisplayText());
        w_ = b.width() + 2;
        h_ = b.height();
    }
    ApplyGeometry();
}

void Label::CopyFrom(const Control& src) {
    // Control::CopyFrom copies the common properties first; the label's own ones are copied only
    // when the source is a Label.
    Control::CopyFrom(src);
    if (auto* l = dynamic_cast<const Label*>(&src)) {
        backStyle_ = l->backStyle_;
        align_ = l->align_;
        wrap_ = l->wrap_;
        autoSize_ = l->autoSize_;
        mnemonic_ = l->mnemonic_;
    }
    ApplyLook();
}

} // namespace platform
