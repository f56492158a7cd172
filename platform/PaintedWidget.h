#pragma once
// The widget of the controls that paint themselves: pictures, labels and outlines.
#include "platform/EventWidget.h"
#include "platform/Guard.h"

#include <QPainter>
#include <QWidget>

#include <functional>

namespace platform {

class PaintedWidget : public EventWidget<QWidget> {
  public:
    using EventWidget<QWidget>::EventWidget;
    std::function<void(QPainter&, const QRect&)> painter;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (painter)
            Guarded(
                "paint", [&] { painter(p, rect()); }, true);
    }
};

} // namespace platform
