/*
 * Implements the game window: each Form owns a FormWindow widget that paints the form's back
 * colour and background picture and turns Qt key, mouse, resize and close events into calls of the
 * form's handlers, each run inside Guarded. Every Form adds itself to a process-wide list when
 * built and removes itself when destroyed, and Find, IsLoaded and All search that list. Load runs
 * Form_Load once. Show loads first and, when modal, runs nested event processing until the window
 * is hidden. Unload asks Form_QueryUnload, then runs Form_Unload and hides the window; the close
 * box goes through the same Unload.
 */
#include "platform/Form.h"
#include "platform/CommandButton.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace platform {

namespace {
// A function-local static is built on first use, so the list exists whatever order static objects
// are constructed in.
std::vector<Form*>& AllForms() {
    static std::vector<Form*> forms;
    return forms;
}
} // namespace

class FormWindow : public QWidget {
  public:
    explicit FormWindow(Form* f) : form_(f) { setFocusPolicy(Qt::StrongFocus); }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), FromBGR(form_->back_));
        if (!form_->background_.isNull()) p.drawImage(QPointF(0, 0), form_->background_);
    }
    void closeEvent(QCloseEvent* e) override {
        // The window stays; unloading only hides it.
        e->ignore();
        // userClosing_ is true only for the span of this Unload, so Form_QueryUnload and
        // Form_Unload can tell a close-box unload through UserClosing; if the unload is cancelled
        // the window stays visible, since the close event was ignored.
        Guarded("close", [this] {
            form_->userClosing_ = true;
            form_->Unload();
            form_->userClosing_ = false;
        });
    }
    void keyPressEvent(QKeyEvent* e) override {
        Guarded("key down", [&] { KeyDown(e); });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        Guarded("key up", [&] {
            if (!form_->KeyUp) return;
            // A key with no virtual-key code (VirtualKeyOf gives 0) reaches no KeyUp handler.
            const int vk = VirtualKeyOf(e->key(), e->modifiers());
            if (vk) form_->KeyUp(vk, ShiftOf(e->modifiers()));
        });
    }
    void mousePressEvent(QMouseEvent* e) override {
        Guarded("mouse down", [&] { Mouse(0, e); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        Guarded("mouse move", [&] { Mouse(1, e); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Guarded("mouse up", [&] { Mouse(2, e); });
    }
    void resizeEvent(QResizeEvent*) override {
        if (form_->Resize) Guarded("resize", [this] { form_->Resize(); });
    }

  private:
    void KeyDown(QKeyEvent* e) {
        // When Escape is set it takes the Esc key entirely: neither KeyDown nor KeyPress sees it.
        if (e->key() == Qt::Key_Escape && form_->Escape) {
            form_->Escape();
            return;
        }
        if (form_->KeyDown) {
            const int vk = VirtualKeyOf(e->key(), e->modifiers());
            if (vk) form_->KeyDown(vk, ShiftOf(e->modifiers()));
        }
        // KeyPress gets the first UTF-16 unit of the key's text, so keys that produce no text,
        // such as arrows, fire KeyDown only.
        if (form_->KeyPress && !e->text().isEmpty()) form_->KeyPress(e->text().at(0).unicode());
    }
    void Mouse(int kind, QMouseEvent* e) {
        // Positions are given in the form's unit: in twips, a press at pixel (10, 4) reports x
        // 150, y 60.
        const double k = form_->ScaleMode() == vbTwips ? kTwipsPerPixel : 1.0;
        const int shift = ShiftOf(e->modifiers());
        // A move reports every button held; a press or release reports only the button that
        // changed.
        const int button = kind == 1 ? ButtonsOf(e->buttons()) : ButtonOf(e->button());
        const double x = e->position().x() * k, y = e->position().y() * k;
        auto& h = kind == 0 ? form_->MouseDown : kind == 1 ? form_->MouseMove : form_->MouseUp;
        if (h) h(button, shift, x, y);
    }
    Form* form_;
};

Form::Form(QString name) : name_(std::move(name)) {
    // The window has no parent widget, so it is a top-level window.
    window_ = new FormWindow(this);
    window_->setObjectName(name_);
    AllForms().push_back(this);
}

Form::~Form() {
    auto& all = AllForms();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Nothing else owns the parentless window, so the form deletes it.
    delete window_;
}

double Form::ScaleWidth() const {
    // For example, a 400 pixel wide window reads 6000 in twips and 400 in pixels.
    return window_->width() * (scale_ == vbTwips ? kTwipsPerPixel : 1.0);
}
double Form::ScaleHeight() const {
    return window_->height() * (scale_ == vbTwips ? kTwipsPerPixel : 1.0);
}
// Placement is of the client area: it reads back exactly what was set, whatever
// frame the window manager adds.
int Form::LeftTw() const {
    return TwipsOfPx(window_->geometry().x());
}
int Form::TopTw() const {
    return TwipsOfPx(window_->geometry().y());
}
int Form::WidthTw() const {
    return TwipsOfPx(window_->geometry().width());
}
int Form::HeightTw() const {
    return TwipsOfPx(window_->geometry().height());
}

void Form::MoveTw(int left, int top, int width, int height) {
    // A zero or negative size becomes one pixel.
    window_->setGeometry(PxOfTwips(left), PxOfTwips(top), std::max(1, PxOfTwips(width)),
                         std::max(1, PxOfTwips(height)));
}

void Form::MoveFrameTw(int left, int top, int width, int height) {
    // A window's position given by move() is its frame's, as the window manager adds it.
    window_->resize(std::max(1, PxOfTwips(width)), std::max(1, PxOfTwips(height)));
    // Resize sets the client size, and move then places the frame's corner at left, top.
    window_->move(PxOfTwips(left), PxOfTwips(top));
}

int Form::FrameLeftTw() const {
    // frameGeometry includes the title bar and borders, so this reads back the corner MoveFrameTw
    // set.
    return TwipsOfPx(window_->frameGeometry().x());
}
int Form::FrameTopTw() const {
    return TwipsOfPx(window_->frameGeometry().y());
}

void Form::SetClientSizePx(int w, int h) {
    window_->resize(w, h);
}

void Form::SetCaption(const QString& s) {
    caption_ = s;
    window_->setWindowTitle(s);
}
void Form::SetBackColor(quint32 bgr) {
    back_ = bgr;
    window_->update();
}
void Form::SetBackground(const QImage& img) {
    background_ = img;
    window_->update();
}

void Form::Load() {
    // Setting loaded_ before Form_Load means the form already counts as loaded while Form_Load
    // runs; inLoad_ makes a Load or Show called from inside Form_Load return at once instead of
    // recursing.
    if (loaded_ || inLoad_) return;
    inLoad_ = true;
    loaded_ = true;
    Form_Load();
    inLoad_ = false;
}

void Form::Show(bool modal) {
    Load();
    // loaded_ is false here only if Form_Load unloaded the form, and then nothing is shown.
    if (!loaded_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (!modal) return;
    // A modal window keeps the caller waiting until it is hidden. The wait sleeps until an event
    // comes (a time limit would make it return at once and spin). The toolkit's own modality is
    // not used: the game's waits nest, and a window reopened while an older wait of it is still
    // pending would stay registered as modal after it closed, leaving every other window dead.
    ++waits_;
    // The loop ends as soon as anything hides the window (Hide, Unload or the close box); waits_
    // counts nested waits, so Waiting stays true until the outermost one returns.
    QEventLoop loop;
    while (window_->isVisible()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    --waits_;
}

void Form::SetEscapeButton(CommandButton& button) {
    // The button is captured by reference, so it must outlive this handler; Esc does nothing while
    // the button is disabled or hidden.
    Escape = [&button] {
        if (button.Enabled() && button.Visible()) button.FireClick();
    };
}

void Form::Hide() {
    window_->hide();
}

bool Form::Unload() {
    // This returns true when the form was already unloaded or the unload finished, and false when
    // Form_QueryUnload cancels it, which leaves loaded_ and the window as they were.
    if (!loaded_) return true;
    if (Form_QueryUnload()) return false;
    Form_Unload();
    loaded_ = false;
    window_->hide();
    return true;
}

bool Form::IsVisible() const {
    return window_->isVisible();
}

int Form::WindowState() const {
    const Qt::WindowStates st = window_->windowState();
    // Minimized wins over maximized; full screen also reads as 2.
    if (st & Qt::WindowMinimized) return 1;
    if (st & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

void Form::SetWindowState(int state) {
    switch (state) {
    case 1:
        window_->setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        window_->setWindowState(Qt::WindowMaximized);
        break;
    // Any value other than 1 or 2 restores the normal state.
    default:
        window_->setWindowState(Qt::WindowNoState);
        break;
    }
}

void Form::Unregister(Control* c) {
    // Every entry equal to c is removed.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

std::vector<Form*> Form::All() {
    // The caller gets a copy, so forms built or destroyed while it iterates leave its list intact.
    return AllForms();
}

Form* Form::Find(const QString& name) {
    // The first form with that name, in construction order, is returned.
    for (Form* f : AllForms())
        if (f->name_ == name) return f;
    return nullptr;
}

bool Form::IsLoaded(const QString& name) {
    const Form* f = Find(name);
    // An unknown name reads as not loaded.
    return f && f->loaded_;
}

} // namespace platform
