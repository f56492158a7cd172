/*
 * Declares the button control, which overrides caption, copying and look so its text and font
 * reach the Qt button.
 */
#pragma once
// The push button control.
#include "platform/Control.h"

namespace platform {

class CommandButton : public Control {
  public:
    CommandButton(Form* form, QString name, int index);
    void SetCaption(const QString& s) override;
    void CopyFrom(const Control& src) override;

  protected:
    void ApplyLook() override;
};

} // namespace platform
