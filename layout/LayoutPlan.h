#pragma once
// The table's layout as one plan: every card place, frame, label, button, notice and the avatar
// worked out from the screen, the game size, the display size and the window's size alone, then
// put on the table in one step. Whatever the table went through before (a tutorial, another game
// size, a display change), the same inputs give the same table.
#include "layout/LayoutInputs.h"
#include "layout/LayoutState.h"

#include <QSize>
#include <memory>
#include <vector>

struct LayoutPlan {
    LayoutInputs inputs;
    std::vector<PlacedControl> controls;
    // The layout's own state: card size, grid, the seats and piles laid out, the display entries.
    LayoutState state;
    DisplayMode mode = DisplayMode::Standard;
    bool fitted = false; // the plan has the window fitted to the screen
    QSize window;        // the client area the plan was made for
    QSize minimum;       // the smallest client area that holds this table
    // The centre frame's and the stock's pictures, which the table draws: none where the plan has
    // no card places; the frame of four piles or of three, the stock's large back or small one.
    bool pictured = false;
    bool imgCenterStretch = false, imgCenterFour = false, stockLarge = false;

    const PlacedControl* Find(const QString& name, int index = -1) const;
};

// More players than the standard display holds on this screen, or a screen too narrow or too low
// for it: the small display is taken, and the menu cannot take it back.
bool Layout_NarrowForStandard(int screenWidthTw, int screenHeightTw, int players, int centers);
// The table's layout for these inputs, worked out by arithmetic alone: no window is made, nothing
// else is read.
LayoutPlan Layout_Plan(const LayoutInputs& in);
// The plan for these inputs, worked out once and kept while they stay the same.
std::shared_ptr<const LayoutPlan> Layout_PlanFor(const LayoutInputs& in);
// The display mode a plan for these inputs gives: the small one where the standard does not fit.
DisplayMode Layout_ModeFor(const LayoutInputs& in);
// The card places, frames, labels and buttons a plan shows, or shows once the cards are dealt.
bool Layout_Shows(const PlacedControl& c);
// The smallest client area that holds the plan's table above the status bar; no larger than the
// window the plan was made for.
QSize Layout_MinimumOf(const LayoutPlan& plan);
// The table window's width fitted to a screen that wide (twips): the screen's own up to 1024
// pixels, 1111 on wider ones.
int Display_FittedWidthTw(int screenWidthTw);
// CenterSnapWidth from CenterSpacing.
int CenterSnapWidthOf(int centerSpacing);
