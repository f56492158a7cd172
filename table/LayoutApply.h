#pragma once
// The layout plan read from the table as it stands and put on it in one step.
#include "layout/LayoutPlan.h"

// The inputs the table has now, asking for display size `mode`.
LayoutInputs Layout_InputsNow(DisplayMode mode, bool fit);
// Puts every control where the plan has it, creates and removes the elements of the seats and
// piles it lays out; `repaint` paints the cards again at their size.
void Layout_Apply(const LayoutPlan& plan, bool repaint);
// The plan for the table as it stands, asking for `mode`, applied.
void Layout_Relay(DisplayMode mode, bool fit = false, bool repaint = false);
