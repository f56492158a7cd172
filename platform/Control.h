#pragma once
// A control of the kit: its position in the window's scale unit (pixels, or twips
// at 15 to a pixel), its look, and Qt's mouse events turned into handler calls with
// Index, Button, Shift and X, Y.
#include "layout/Twips.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {

using units::kTwipsPerPixel;
using units::PxOfTwips;
using units::TwipsOfPx;
enum ScaleMode : int { vbTwips = 1, vbPixels = 3 };

// Colours are 0x00BBGGRR.
QColor FromBGR(quint32 bgr);
quint32 ToBGR(const QColor& c);

// Mouse buttons 1 left, 2 right, 4 middle; Shift bits 1 Shift, 2 Ctrl, 4 Alt.
int ButtonOf(Qt::MouseButton b);
int ButtonsOf(Qt::MouseButtons b);
int ShiftOf(Qt::KeyboardModifiers m);
// The Windows virtual-key code of a Qt key (0 when it has none); a key of the numeric
// keypad has the keypad's own code.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Handlers shared by all elements of a control array; index is the element's.
struct Handlers {
    std::function<void(int index)> Click, DblClick;
    std::function<void(int index, int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;
};

class Form;

class Control {
  public:
    Control(Form* form, QString name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    int Index() const { return index_; }
    QWidget* Widget() const { return widget_; }
    Form* Owner() const { return form_; }

    // Position and size in the form's scale unit.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // The same in pixels whatever the form's unit.
    double LeftPx() const { return l_; }
    double TopPx() const { return t_; }
    double WidthPx() const { return w_; }
    double HeightPx() const { return h_; }
    void SetGeometryPx(double l, double t, double w, double h);

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    const QString& ToolTipText() const { return tip_; }
    void SetToolTipText(const QString& s);
    const QString& Caption() const { return caption_; }
    virtual void SetCaption(const QString& s);
    quint32 BackColor() const { return back_; }
    virtual void SetBackColor(quint32 bgr);
    quint32 ForeColor() const { return fore_; }
    virtual void SetForeColor(quint32 bgr);
    const QImage& Picture() const { return picture_; }
    virtual void SetPicture(const QImage& img);
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int b);
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& f);
    void SetFontSize(double points);
    void SetFontBold(bool b);
    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void ZOrder(int position = 0);
    void Refresh();

    Handlers& On() { return *handlers_; }
    void ShareHandlers(std::shared_ptr<Handlers> h) { handlers_ = std::move(h); }

    // Copies the design properties of another element, as loading an array element does.
    virtual void CopyFrom(const Control& src);

    // Called by the widget; kept public so the widget classes stay small.
    void FireMouse(int kind, QMouseEvent* e);
    void FireClick();
    void FireDblClick();

  protected:
    void Attach(QWidget* w);
    void ApplyGeometry();
    virtual void ApplyLook();
    double ToUnit(double px) const;
    double FromUnit(double v) const;

    Form* form_;
    QString name_;
    int index_;
    QPointer<QWidget> widget_;
    double l_ = 0, t_ = 0, w_ = 0, h_ = 0;
    bool visible_ = true, enabled_ = true;
    QString tip_, caption_;
    quint32 back_ = 0x8000000F, fore_ = 0;
    QImage picture_;
    int border_ = 0;
    QFont font_;
    std::shared_ptr<Handlers> handlers_;
};

} // namespace platform
