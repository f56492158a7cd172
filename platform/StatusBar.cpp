/*
 * Lays out and draws a status bar whose panels live in a vector and are addressed from 1. A
 * private BarWidget paints each panel at its PanelRect. It maps clicks and tooltip requests to a
 * panel through PanelAt and passes a left click to PanelClick. PanelRect and PanelAt both
 * recompute Widths on every call, so the layout follows the current text, font and bar width
 * without any stored layout. After Detach the widget paints only its background and ignores
 * events.
 */
#include "platform/StatusBar.h"
#include "platform/EventWidget.h"
#include "platform/Guard.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace platform {

namespace {
class BarWidget : public QWidget, public Reporting {
  public:
    BarWidget(StatusBar* bar, QWidget* parent) : QWidget(parent), bar_(bar) {
        // The widget promises to paint every pixel, which paintEvent keeps by filling the whole
        // rectangle first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Detach() override { bar_ = nullptr; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        if (!bar_) return;
        p.setFont(font());
        for (int i = 1; i <= bar_->PanelCount(); ++i) {
            const QRect r = bar_->PanelRect(i);
            p.setPen(palette().color(QPalette::Mid));
            // The frame is drawn inside the panel's right and bottom edges, so the frames of
            // neighbouring panels do not touch.
            p.drawRect(r.adjusted(0, 1, -2, -2));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       bar_->Panels(i).Text);
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!bar_ || e->button() != Qt::LeftButton) return;
        // The fractional pointer position is truncated to a whole pixel before the panel is looked
        // up.
        const int i = bar_->PanelAt(static_cast<int>(e->position().x()));
        if (i > 0 && bar_->PanelClick) Guarded("status bar click", [&] { bar_->PanelClick(i); });
    }
    bool event(QEvent* e) override {
        // A tooltip request is answered here and returns true, so the widget's default tooltip
        // never shows. The tip is hidden over empty space or over a panel without a tip.
        if (e->type() == QEvent::ToolTip && bar_) {
            auto* h = static_cast<QHelpEvent*>(e);
            const int i = bar_->PanelAt(h->pos().x());
            if (i > 0 && !bar_->Panels(i).ToolTipText.isEmpty())
                QToolTip::showText(h->globalPos(), bar_->Panels(i).ToolTipText, this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

  private:
    StatusBar* bar_;
};
} // namespace

StatusBar::StatusBar(Form* form, QString name, int index) : Control(form, std::move(name), index) {
    auto* w = new BarWidget(this, form ? form->Client() : nullptr);
    Attach(w);
}

Panel& StatusBar::Panels(int i) {
    // Only 1..PanelCount is valid; index i maps to panels_[i - 1]. Anything else throws.
    if (i < 1 || i > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
    return panels_[i - 1];
}
const Panel& StatusBar::Panels(int i) const {
    if (i < 1 || i > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
    return panels_[i - 1];
}
Panel& StatusBar::Panels(const QString& key) {
    // When several panels share a key, the first one wins, as in PanelOf.
    for (auto& p : panels_)
        if (p.Key == key) return p;
    throw std::out_of_range(("no status bar panel with key " + key).toStdString());
}

int StatusBar::PanelOf(const QString& key) const {
    for (size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i].Key == key) return static_cast<int>(i) + 1;
    return 0;
}

int StatusBar::AddPanel(const Panel& p) {
    panels_.push_back(p);
    Update();
    // Returns the new panel's index; the first panel added returns 1.
    return PanelCount();
}

void StatusBar::Update() {
    Refresh();
}

// Each panel starts at MinWidth, and a contents panel grows to its text width plus 10. Springs
// share the leftover room equally by integer division. For example, in a 301-pixel bar with panels
// of 40 (none), 40 (spring) and 40 (spring), the leftover is 181. Each spring gets 90, so the
// widths are 40, 130 and 130, and 1 pixel stays unused.
std::vector<int> StatusBar::Widths() const {
    const QFontMetrics fm(font_);
    const int total = static_cast<int>(WidthPx());
    std::vector<int> w(panels_.size());
    int used = 0, springs = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        const Panel& p = panels_[i];
        const int content = fm.horizontalAdvance(p.Text) + 10;
        w[i] = p.AutoSize == 2 ? std::max(p.MinWidth, content) : p.MinWidth;
        if (p.AutoSize == 1) ++springs;
        used += w[i];
    }
    // When the fixed widths already fill the bar, springs keep their MinWidth and panels may run
    // past the bar's right edge.
    if (springs > 0 && total > used) {
        const int extra = (total - used) / springs;
        for (size_t i = 0; i < panels_.size(); ++i)
            if (panels_[i].AutoSize == 1) w[i] += extra;
    }
    return w;
}

QRect StatusBar::PanelRect(int i) const {
    const auto w = Widths();
    int x = 0;
    // The x position is the sum of the earlier widths. With widths 40, 130 and 130, panel 3 starts
    // at x 170 and is 130 wide. An index out of range gives an empty rectangle.
    for (int k = 1; k < i && k <= static_cast<int>(w.size()); ++k)
        x += w[k - 1];
    if (i < 1 || i > static_cast<int>(w.size())) return {};
    return QRect(x, 0, w[i - 1], static_cast<int>(HeightPx()));
}

int StatusBar::PanelAt(int x) const {
    const auto w = Widths();
    int left = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        // Each panel covers [left, left + width), so a boundary pixel belongs to the panel on its
        // right: x 40 gives panel 2. A negative x, or an x past the last panel, gives 0.
        if (x >= left && x < left + w[i]) return static_cast<int>(i) + 1;
        left += w[i];
    }
    return 0;
}

} // namespace platform
