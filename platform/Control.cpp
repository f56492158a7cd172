/*
 * Base of the form controls: geometry is kept in pixels and look state in fields, and each setter
 * pushes them to the attached widget. Without a widget the values are only stored, and Attach
 * applies them later. Units become twips when the form's scale mode is vbTwips. Free functions
 * turn Qt colours, buttons, modifiers and keys into numeric codes. Events go through a shared
 * Handlers object that is copied before each call.
 */
#include "platform/Control.h"
#include "platform/EventWidget.h"
#include "platform/Form.h"

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <type_traits>
#include <utility>

namespace platform {

// Colours are 0x00BBGGRR: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF. Any value with the
// top bit set returns the palette's window colour, whatever its low bits are.
QColor FromBGR(quint32 bgr) {
    if (bgr & 0x80000000u) return QApplication::palette().color(QPalette::Window); // system colour
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The inverse for plain colours; alpha is dropped, and the top bit is never set, so a system
// colour comes back as its RGB.
quint32 ToBGR(const QColor& c) {
    return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
           (static_cast<quint32>(c.blue()) << 16);
}

// The single button that changed: left 1, right 2, middle 4, any other 0.
int ButtonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// A mask of the buttons held, so left with right gives 3.
int ButtonsOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

// Shift 1, Control 2, Alt 4; Control with Shift gives 3.
int ShiftOf(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

namespace {
// The keypad's keys have codes of their own, whatever NumLock makes of them: with it
// off the toolkit reports the keypad's digits as the movement keys printed on them.
constexpr int kVkNumpad0 = 0x60;
// Key_5 gives 0x65. The result is 0 for keys outside this set, so the caller falls through to the
// ordinary mapping.
int KeypadKeyOf(int k) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return kVkNumpad0 + (k - Qt::Key_0);
    switch (k) {
    case Qt::Key_Insert:
        return kVkNumpad0;
    case Qt::Key_End:
        return kVkNumpad0 + 1;
    case Qt::Key_Down:
        return kVkNumpad0 + 2;
    case Qt::Key_PageDown:
        return kVkNumpad0 + 3;
    case Qt::Key_Left:
        return kVkNumpad0 + 4;
    case Qt::Key_Clear:
        return kVkNumpad0 + 5;
    case Qt::Key_Right:
        return kVkNumpad0 + 6;
    case Qt::Key_Home:
        return kVkNumpad0 + 7;
    case Qt::Key_Up:
        return kVkNumpad0 + 8;
    case Qt::Key_PageUp:
        return kVkNumpad0 + 9;
    case Qt::Key_Asterisk:
        return 0x6A;
    case Qt::Key_Plus:
        return 0x6B;
    case Qt::Key_Minus:
        return 0x6D;
    case Qt::Key_Period:
    case Qt::Key_Delete:
        return 0x6E;
    case Qt::Key_Slash:
        return 0x6F;
    default:
        return 0;
    }
}

// The keys other than letters, digits and function keys, with their virtual-key codes;
// "=" and "+" share one key of the main block.
constexpr std::pair<int, int> kVirtualKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},     {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},    {Qt::Key_Pause, 0x13},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20},   {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},    {Qt::Key_Left, 0x25},   {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},    {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E},
    {Qt::Key_Equal, 0xBB},     {Qt::Key_Plus, 0xBB},    {Qt::Key_Minus, 0xBD},  {Qt::Key_Period, 0xBE},
    {Qt::Key_Comma, 0xBC},
};
} // namespace

// The keypad is tried first: Key_Plus from the keypad gives 0x6B, and from the main block 0xBB
// through the table. Letters map to upper-case codes whatever Shift is held, F1 maps to 0x70, and
// unknown keys give 0.
int VirtualKeyOf(int k, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (const int pad = KeypadKeyOf(k)) return pad;
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 0x70 + (k - Qt::Key_F1);
    for (const auto& [key, code] : kVirtualKeys)
        if (key == k) return code;
    return 0;
}

namespace {

QFont DefaultFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.25);
    return f;
}

} // namespace

// Each control gets its own Handlers object, and it registers with its form when it has one.
Control::Control(Form* form, QString name, int index)
    : form_(form), name_(std::move(name)), index_(index), font_(DefaultFont()) {
    handlers_ = std::make_shared<Handlers>();
    if (form_) form_->Register(this);
}

// The widget is detached and hidden at once, so nothing more reaches this control while its
// deletion waits.
Control::~Control() {
    if (form_) form_->Unregister(this);
    if (widget_) {
        if (auto* w = dynamic_cast<Reporting*>(widget_.data())) w->Detach();
        widget_->hide();
        // The widget may be in the middle of delivering the event that unloads it.
        widget_->deleteLater();
    }
}

// Hover and mouse tracking are off, so Qt reports moves only while a button is held; the stored
// geometry, look and visibility are then applied.
void Control::Attach(QWidget* w) {
    widget_ = w;
    w->setAttribute(Qt::WA_Hover, false);
    w->setMouseTracking(false);
    ApplyGeometry();
    ApplyLook();
    w->setVisible(visible_);
}

// Pixels are multiplied by kTwipsPerPixel only in twips mode; with no form they pass through
// unchanged.
double Control::ToUnit(double px) const {
    return form_ && form_->ScaleMode() == vbTwips ? px * kTwipsPerPixel : px;
}
double Control::FromUnit(double v) const {
    return form_ && form_->ScaleMode() == vbTwips ? v / kTwipsPerPixel : v;
}

double Control::Left() const {
    return ToUnit(l_);
}
double Control::Top() const {
    return ToUnit(t_);
}
double Control::Width() const {
    return ToUnit(w_);
}
double Control::Height() const {
    return ToUnit(h_);
}
void Control::SetLeft(double v) {
    l_ = FromUnit(v);
    ApplyGeometry();
}
void Control::SetTop(double v) {
    t_ = FromUnit(v);
    ApplyGeometry();
}
void Control::SetWidth(double v) {
    // Negative sizes clamp to 0.
    w_ = std::max(0.0, FromUnit(v));
    ApplyGeometry();
}
void Control::SetHeight(double v) {
    h_ = std::max(0.0, FromUnit(v));
    ApplyGeometry();
}
void Control::Move(double left, double top) {
    l_ = FromUnit(left);
    t_ = FromUnit(top);
    ApplyGeometry();
}
void Control::Move(double left, double top, double width, double height) {
    l_ = FromUnit(left);
    t_ = FromUnit(top);
    w_ = std::max(0.0, FromUnit(width));
    h_ = std::max(0.0, FromUnit(height));
    ApplyGeometry();
}
void Control::SetGeometryPx(double l, double t, double w, double h) {
    l_ = l;
    t_ = t;
    w_ = std::max(0.0, w);
    h_ = std::max(0.0, h);
    ApplyGeometry();
}

// The edges are rounded, not the sizes: left 10.4 and width 10.4 give x 10 and right lround(20.8)
// = 21, so width 11. Controls that touch in fractions therefore touch on screen.
void Control::ApplyGeometry() {
    if (!widget_) return;
    const int x = static_cast<int>(std::lround(l_)), y = static_cast<int>(std::lround(t_));
    const int r = static_cast<int>(std::lround(l_ + w_)), b = static_cast<int>(std::lround(t_ + h_));
    widget_->setGeometry(x, y, std::max(0, r - x), std::max(0, b - y));
}

void Control::SetVisible(bool v) {
    visible_ = v;
    if (widget_) widget_->setVisible(v);
}
void Control::SetEnabled(bool v) {
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
}
void Control::SetToolTipText(const QString& s) {
    tip_ = s;
    if (widget_) widget_->setToolTip(s);
}
void Control::SetCaption(const QString& s) {
    caption_ = s;
    ApplyLook();
}
void Control::SetBackColor(quint32 bgr) {
    back_ = bgr;
    ApplyLook();
}
void Control::SetForeColor(quint32 bgr) {
    fore_ = bgr;
    ApplyLook();
}
void Control::SetPicture(const QImage& img) {
    picture_ = img;
    ApplyLook();
}
void Control::SetBorderStyle(int b) {
    border_ = b;
    ApplyLook();
}
void Control::SetFont(const QFont& f) {
    font_ = f;
    ApplyLook();
}
// Sizes of 0 or below become 1 point.
void Control::SetFontSize(double points) {
    font_.setPointSizeF(points > 0 ? points : 1.0);
    ApplyLook();
}
void Control::SetFontBold(bool b) {
    font_.setBold(b);
    ApplyLook();
}
void Control::ZOrder(int position) {
    if (!widget_) return;
    // 0 raises the widget to the top; any other value lowers it to the bottom.
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}
void Control::Refresh() {
    if (widget_) widget_->update();
}

// The base look sets only the font and repaints; subclasses override it to show more.
void Control::ApplyLook() {
    if (!widget_) return;
    widget_->setFont(font_);
    widget_->update();
}

// Copies geometry and look, but not visibility, name, index, form or handlers.
void Control::CopyFrom(const Control& src) {
    w_ = src.w_;
    h_ = src.h_;
    l_ = src.l_;
    t_ = src.t_;
    enabled_ = src.enabled_;
    tip_ = src.tip_;
    caption_ = src.caption_;
    back_ = src.back_;
    fore_ = src.fore_;
    picture_ = src.picture_;
    border_ = src.border_;
    font_ = src.font_;
    if (widget_) {
        widget_->setEnabled(enabled_);
        widget_->setToolTip(tip_);
    }
    ApplyGeometry();
    ApplyLook();
}

// kind 0 is down, 1 move, 2 up. A move reports the buttons held, down and up report the button
// that changed, and positions are in the form's units.
void Control::FireMouse(int kind, QMouseEvent* e) {
    const int shift = ShiftOf(e->modifiers());
    const int button = kind == 1 ? ButtonsOf(e->buttons()) : ButtonOf(e->button());
    const double x = ToUnit(e->position().x());
    const double y = ToUnit(e->position().y());
    // A control outside an array (index -1) reports index 0.
    const int idx = index_ < 0 ? 0 : index_;
    auto h = handlers_; // the handler may unload this control
    if (kind == 0 && h->MouseDown) h->MouseDown(idx, button, shift, x, y);
    if (kind == 1 && h->MouseMove) h->MouseMove(idx, button, shift, x, y);
    if (kind == 2 && h->MouseUp) h->MouseUp(idx, button, shift, x, y);
}

void Control::FireClick() {
    auto h = handlers_;
    // Uses the same index rule as FireMouse, and the copied pointer keeps the handlers alive
    // during the call.
    if (h->Click) h->Click(index_ < 0 ? 0 : index_);
}

void Control::FireDblClick() {
    auto h = handlers_;
    if (h->DblClick) h->DblClick(index_ < 0 ? 0 : index_);
}

} // namespace platform
