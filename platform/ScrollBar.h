#pragma once
// The scroll bar control of the kit.
#include "platform/Control.h"

#include <QMetaObject>

#include <functional>

class QScrollBar;

namespace platform {

class Form;

// A scroll bar; Change fires when the value moves, by the player or in code.
class ScrollBar : public Control {
  public:
    ScrollBar(Form* form, QString name, int index, Qt::Orientation orientation = Qt::Horizontal);
    ~ScrollBar() override;
    int Value() const;
    void SetValue(int v);
    int Max() const;
    void SetRange(int min, int max);
    std::function<void()> Change = [] {};

  private:
    QScrollBar* Bar() const;
    QMetaObject::Connection moved_;
};

} // namespace platform
