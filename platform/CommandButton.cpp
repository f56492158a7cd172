/*
 * Wraps a QPushButton for Control: the constructor builds it on the form's client area, routes its
 * clicks to the owning control's FireClick and attaches it. Caption and font reach the widget
 * through ApplyLook.
 */
#include "platform/CommandButton.h"
#include "platform/Connect.h"
#include "platform/EventWidget.h"
#include "platform/Form.h"

#include <QPushButton>

namespace platform {

CommandButton::CommandButton(Form* form, QString name, int index) : Control(form, std::move(name), index) {
    auto* b = new EventWidget<QPushButton>(this, form ? form->Client() : nullptr);
    // The lambda captures the widget, not this; a click that arrives when the widget has no owner
    // does nothing.
    Connect(b, &QPushButton::clicked, "click", [b] {
        if (Control* o = b->Owner()) o->FireClick();
    });
    // The button never takes keyboard focus.
    b->setFocusPolicy(Qt::NoFocus);
    Attach(b);
}

void CommandButton::SetCaption(const QString& s) {
    caption_ = s;
    ApplyLook();
}

void CommandButton::ApplyLook() {
    if (!widget_) return;
    // The cast holds because the constructor always attaches a QPushButton.
    auto* b = static_cast<QPushButton*>(widget_.data());
    b->setText(caption_);
    b->setFont(font_);
}

void CommandButton::CopyFrom(const Control& src) {
    Control::CopyFrom(src);
    ApplyLook();
}

} // namespace platform
