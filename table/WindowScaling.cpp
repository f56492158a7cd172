/*
 * Tool windows are scaled for the large-fonts setting. ToolWindow_Lay keeps the window on top and
 * runs its design, then scales it through ScaleFormControls only when Tbl.LargeFonts is set.
 * ScaleFormControls turns a mode and step into x and y factors, and for mode 5 it also writes
 * Tbl.CenterSpacing. ScaleWindowBy multiplies the window's frame, each control's geometry and
 * font, and its other direct children by those factors. Tbl.CenterSpacing is shared table state,
 * so a caller that scales a tool window has to put the old value back.
 */
#include "table/WindowScaling.h"

#include "common/Shared.h"
#include "layout/TableCodes.h"
#include "platform/OnTop.h"
#include "table/TableState.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

// Returns whether the window was scaled. The design runs in every case, and false means it is left
// as designed.
bool ToolWindow_Lay(platform::Form& window, const std::function<void()>& design) {
    platform::WindowOnTop top;
    top.SetOnTop(true);
    top.TopForm(window.Window());
    design();
    if (!Tbl.LargeFonts) return false;
    // Scaling a tool window must leave the table's pile spacing alone.
    const int spacing = Tbl.CenterSpacing;
    // Mode 5 with step 3 shrinks the window by 0.8 and writes 66 into Tbl.CenterSpacing, which the
    // saved value then overwrites.
    ScaleFormControls(window, 5, 3);
    Tbl.CenterSpacing = spacing;
    return true;
}

void ScaleFormControls(platform::Form& window, int mode, int step) {
    const int state = window.WindowState();
    // A window whose state is 1 or 2 keeps its size, and no factor is applied.
    if (state == 1 || state == 2) return;
    double x = 1, y = 1;
    if (mode == 5 && step == 2) {
        x = y = 1.25;
        Tbl.CenterSpacing = 102;
    } else if (mode == 5 && step == 3) {
        x = y = 0.8;
        Tbl.CenterSpacing = 66;
    } else if (mode == 4) {
        // Example: a screen 14400 twips wide and 10800 high gives x = 1.2 and y = 1.2. A wider
        // screen uses one factor for both axes, chosen by the screen's height.
        if (Tbl.ScreenWidthTwips <= 17280) {
            x = Tbl.ScreenWidthTwips / 12000.0;
            y = Tbl.ScreenHeightTwips / 9000.0;
        } else {
            x = y = Tbl.ScreenHeightTwips < 12960 ? 15360 / 12000.0 : 17280 / 12000.0;
        }
    } else {
        return;
    }
    // The table window is laid out by its plan, never scaled.
    if (window.Name() != QLatin1String("frmGrulm")) ScaleWindowBy(window, x, y);
}

void ScaleWindowBy(platform::Form& window, double x, double y) {
    const int oldScale = window.ScaleMode();
    window.SetScaleMode(platform::vbTwips);
    // Left and top stay as they are, so the window grows or shrinks from its top-left corner. The
    // new sizes are rounded to whole twips.
    window.MoveTw(window.LeftTw(), window.TopTw(), static_cast<int>(std::lround(window.WidthTw() * x)),
                  static_cast<int>(std::lround(window.HeightTw() * y)));
    // Every control's widget is recorded, including skipped images, so the loop over children
    // below leaves them alone.
    std::vector<const QWidget*> controls;
    for (platform::Control* c : window.Controls()) {
        const bool isImage = dynamic_cast<platform::Image*>(c) != nullptr;
        controls.push_back(c->Widget());
        if (window.Name() == QLatin1String("frmCounter") && isImage) continue;
        c->SetGeometryPx(c->LeftPx() * x, c->TopPx() * y, c->WidthPx() * x, c->HeightPx() * y);
        // Fonts follow x only. Images have no font to scale.
        if (!isImage) c->SetFontSize(c->Font().pointSizeF() * x);
    }
    // A child the window holds besides its controls (a menu bar) goes with them.
    for (QWidget* w : window.Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Separate top-level windows parented here are skipped, since only children laid inside
        // the window move with it.
        if (std::find(controls.begin(), controls.end(), w) != controls.end() || w->isWindow()) continue;
        const QRect r = w->geometry();
        w->setGeometry(QRect(QPoint(qRound(r.x() * x), qRound(r.y() * y)),
                             QSize(qRound(r.width() * x), qRound(r.height() * y))));
        QFont font = w->font();
        // A font set in pixels reports a point size of -1 and is left as it is.
        if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * x);
        w->setFont(font);
    }
    // The design scale accumulates: two scalings by 0.8 leave it at 0.64.
    window.SetDesignScale(window.DesignScale() * x);
    window.SetScaleMode(oldScale);
}
