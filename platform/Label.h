#pragma once
// The text control.
#include "platform/Control.h"

namespace platform {

// Text; CR LF in the caption is a line break. BackStyle 0 is transparent.
class Label : public Control {
  public:
    Label(Form* form, QString name, int index);
    void SetCaption(const QString& s) override;
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int s);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return align_; }
    void SetAlignment(int a);
    bool WordWrap() const { return wrap_; }
    void SetWordWrap(bool w);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    // An ampersand marks an access key; off, every ampersand is shown as written.
    bool UseMnemonic() const { return mnemonic_; }
    void SetUseMnemonic(bool m);
    void CopyFrom(const Control& src) override;
    QString DisplayText() const;

  private:
    void FitToText();
    int backStyle_ = 1, align_ = 0;
    bool wrap_ = false, autoSize_ = false, mnemonic_ = true;
};

} // namespace platform
