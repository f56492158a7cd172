#pragma once
// The table window's display mode and place kept between runs, in the score file's settings area.
#include "platform/RecordFile.h"
#include "platform/Services.h"

#include <QRect>
#include <vector>

class TableForm;

struct DisplayKept {
    int LayoutMode = 0;
    bool HasPlacement = false;
    int First = 0, Width = 0, Left = 0, Top = 0; // first: 2 maximized, 1 minimized, else the height
};
DisplayKept DisplayKept_Read(platform::RecordFile& scores);
// Whether a stored normal window placement leaves the window usable: at least its title over a card's
// width on one of the monitors, and no smaller than the table can be laid out in.
bool DisplayKept_Usable(const DisplayKept& k, const std::vector<QRect>& areas, int captionTwips);
void DisplayKept_Write(platform::RecordFile& scores, int layoutMode, int state, int height, int width,
                       int left, int top);

// Keeps the window's size as the table sees it.
void KeepFormSize(TableForm& f);
// Puts the window where the last run left it, when that place is still on a screen.
void PlaceWindow(TableForm& f, const DisplayKept& kept, platform::Screen& scr);
