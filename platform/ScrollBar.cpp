/*
 * Wraps a QScrollBar as a kit control, passing its value changes to Change and reading or setting
 * value and range through the widget.
 */
#include "platform/ScrollBar.h"
#include "platform/Connect.h"
#include "platform/Form.h"

#include <QScrollBar>

namespace platform {

ScrollBar::ScrollBar(Form* form, QString name, int index, Qt::Orientation orientation)
    : Control(form, std::move(name), index) {
    auto* bar = new QScrollBar(orientation, form ? form->Client() : nullptr);
    // With a page step of 1, a click in the trough moves the value by one.
    bar->setPageStep(1);
    moved_ = Connect(bar, &QScrollBar::valueChanged, bar, "change", [this] { Change(); });
    Attach(bar);
}

ScrollBar::~ScrollBar() {
    // The widget is deleted later; its signals must not reach this control meanwhile.
    QObject::disconnect(moved_);
}

QScrollBar* ScrollBar::Bar() const {
    // Each accessor checks Bar() for null and answers 0 without a widget.
    return static_cast<QScrollBar*>(widget_.data());
}

int ScrollBar::Value() const {
    return Bar() ? Bar()->value() : 0;
}

void ScrollBar::SetValue(int v) {
    if (Bar()) Bar()->setValue(v);
}

int ScrollBar::Max() const {
    return Bar() ? Bar()->maximum() : 0;
}

void ScrollBar::SetRange(int min, int max) {
    if (Bar()) Bar()->setRange(min, max);
}

} // namespace platform
