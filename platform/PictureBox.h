#pragma once
// Controls that show a picture: the card places and the plain pictures.
#include "platform/Control.h"

namespace platform {

// A card place or picture holder: background colour, a picture drawn at (0, 0)
// unscaled, an optional single-line border.
class PictureBox : public Control {
  public:
    PictureBox(Form* form, QString name, int index);
    void SetBackColor(quint32 bgr) override;
    void SetPicture(const QImage& img) override;
    void CopyFrom(const Control& src) override;
    // Draws part of an image into the picture, as a block copy.
    void PaintPicture(const QImage& src, double dx, double dy, double dw, double dh, double sx, double sy,
                      double sw, double sh);
    void Cls();
    bool AutoRedraw = true;
};

// A picture, optionally stretched to the control's size.
class Image : public Control {
  public:
    Image(Form* form, QString name, int index);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool s);
    void CopyFrom(const Control& src) override;

  private:
    bool stretch_ = false;
};

} // namespace platform
