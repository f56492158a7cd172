#pragma once
// A window of the game and the controls it holds.
#include "platform/Control.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace platform {

class CommandButton;

// A window of the game. One instance each; Unload hides it and marks it unloaded,
// nothing is deleted while a nested wait may still be using it.
class Form {
  public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return name_; }
    QWidget* Window() const { return window_; }
    QWidget* Client() const { return window_; }

    int ScaleMode() const { return scale_; }
    void SetScaleMode(int m) { scale_ = m; }
    // Inner size in the current unit.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Position and size of the client area in twips, as window placement is stored.
    int LeftTw() const;
    int TopTw() const;
    int WidthTw() const;
    int HeightTw() const;
    void MoveTw(int left, int top, int width, int height);
    // The same placement for the whole window, title bar and borders included: its frame's
    // top-left corner goes to left, top; width and height stay the client area's.
    void MoveFrameTw(int left, int top, int width, int height);
    int FrameLeftTw() const;
    int FrameTopTw() const;
    void SetClientSizePx(int w, int h);
    // How far the window and its controls were scaled from their design (1: as designed).
    double DesignScale() const { return designScale_; }
    void SetDesignScale(double k) { designScale_ = k; }

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& s);
    quint32 BackColor() const { return back_; }
    void SetBackColor(quint32 bgr);
    // A picture painted under every control (the table's background).
    void SetBackground(const QImage& img);
    const QImage& Background() const { return background_; }

    bool Loaded() const { return loaded_; }
    // Creates the window's controls the first time; calls Form_Load.
    void Load();
    void Show(bool modal = false);
    void Hide();
    // Runs QueryUnload (which may cancel) and Form_Unload; hides the window.
    bool Unload();
    bool IsVisible() const;
    // True while a modal Show waits for the window to close.
    bool Waiting() const { return waits_ > 0; }
    // True while an unload asked for by the user (the window's close box) runs.
    bool UserClosing() const { return userClosing_; }

    // Keys reach the window's key handlers as virtual-key codes.
    std::function<void(int keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int ascii)> KeyPress;
    std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;
    std::function<void()> Resize;
    // Esc runs this, wherever in the window it is typed: the window's Cancel or Close button.
    std::function<void()> Escape;
    void SetEscapeButton(CommandButton& button);

    // 0 normal, 1 minimized, 2 maximized.
    int WindowState() const;
    void SetWindowState(int state);

    // Every control of the window, in creation order.
    const std::vector<Control*>& Controls() const { return controls_; }
    void Register(Control* c) { controls_.push_back(c); }
    void Unregister(Control* c);

    static Form* Find(const QString& name);
    static bool IsLoaded(const QString& name);
    static std::vector<Form*> All();

  protected:
    virtual void Form_Load() {}
    // Return true to cancel the unload.
    virtual bool Form_QueryUnload() { return false; }
    virtual void Form_Unload() {}

  private:
    friend class FormWindow;
    QString name_;
    QWidget* window_ = nullptr;
    int scale_ = vbTwips;
    double designScale_ = 1;
    QString caption_;
    quint32 back_ = 0x8000000F;
    QImage background_;
    bool loaded_ = false;
    bool inLoad_ = false;
    bool userClosing_ = false;
    int waits_ = 0;
    std::vector<Control*> controls_;
};

} // namespace platform
