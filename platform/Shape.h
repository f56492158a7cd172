/*
 * Declares the outline control: a Shape keeps its border colour and width, its fill and its kind,
 * and each setter reapplies the look.
 */
#pragma once
// The outline control.
#include "platform/Control.h"

namespace platform {

// A rectangle outline or filled rectangle (0 rectangle, 4 rounded rectangle).
class Shape : public Control {
  public:
    Shape(Form* form, QString name, int index);
    quint32 BorderColor() const { return borderColor_; }
    void SetBorderColor(quint32 c);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    bool Filled() const { return filled_; }
    // The fill colour is stored even when `f` is false. Calling SetFilled(true) without a colour
    // fills with 0.
    void SetFilled(bool f, quint32 fill = 0);
    quint32 FillColor() const { return fillColor_; }
    int Kind() const { return kind_; }
    void SetKind(int k);
    void CopyFrom(const Control& src) override;

  private:
    quint32 borderColor_ = 0, fillColor_ = 0;
    // By default the shape has a 1-pixel border and kind 0, the plain rectangle.
    int borderWidth_ = 1, kind_ = 0;
    bool filled_ = false;
};

} // namespace platform
