#include "shell/DisplayKept.h"
#include "common/Records.h"
#include "common/Shared.h"
#include "engine/TableForm.h"
#include "platform/Settings.h"
#include "shell/ShellState.h"
#include "shell/Utilities.h"
#include "table/Display.h"
#include "table/Layout.h"
#include "table/LayoutApply.h"
#include "table/TableState.h"
#include "table/WindowPlaces.h"

#include <algorithm>

namespace {
constexpr int kDisplayModeRecord = 14; // layout mode + 20, placement marker
constexpr int kPlacementRecord = 15;   // height or state, width, left, top (twips)

int KeptClamp16(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -32768, 32767));
}
} // namespace

DisplayKept DisplayKept_Read(platform::RecordFile& scores) {
    DisplayKept k;
    const ScoreRecord mode = ScoreRecord::Decode(scores.Read(kDisplayModeRecord));
    k.LayoutMode = mode.A >= 20 ? mode.A - 20 : 0;
    if (k.LayoutMode > 3) k.LayoutMode = 0;
    k.HasPlacement = mode.B == 20;
    const ScoreRecord place = ScoreRecord::Decode(scores.Read(kPlacementRecord));
    k.First = place.A;
    k.Width = place.B;
    k.Left = place.C;
    k.Top = place.D;
    return k;
}

bool DisplayKept_Usable(const DisplayKept& k, const std::vector<QRect>& areas, int captionTwips) {
    constexpr int kCardWidthTwips = 1065;
    // The narrowest and lowest window the table is laid out for: a 640 x 480 screen's small display.
    constexpr int kLeastWidth = 9600, kLeastHeight = 6000;
    int widest = 0, highest = 0;
    for (const QRect& a : areas) {
        widest = std::max(widest, a.width());
        highest = std::max(highest, a.height());
    }
    if (k.Width < std::min(kLeastWidth, widest) || k.First < std::min(kLeastHeight, highest)) return false;
    // A window kept from a larger screen would run past this one's edge: the table is fitted
    // anew. Its frame's borders may stand just off a screen it fitted.
    if (k.Width > widest + kCardWidthTwips || k.First > highest + kCardWidthTwips) return false;
    const QRect title(k.Left, k.Top, k.Width, captionTwips);
    for (const QRect& a : areas) {
        const QRect seen = a.intersected(title);
        if (seen.width() >= kCardWidthTwips && seen.height() == title.height()) return true;
    }
    return false;
}

void DisplayKept_Write(platform::RecordFile& scores, int layoutMode, int state, int height, int width,
                       int left, int top) {
    ScoreRecord mode = ScoreRecord::Decode(scores.Read(kDisplayModeRecord));
    mode.A = layoutMode + 20;
    mode.B = 20;
    scores.Write(kDisplayModeRecord, mode.Encode());
    ScoreRecord place = ScoreRecord::Decode(scores.Read(kPlacementRecord));
    if (state == 1 || state == 2) {
        place.A = 2;
        place.B = place.C = place.D = 0;
    } else {
        place.A = KeptClamp16(height);
        place.B = KeptClamp16(width);
        place.C = KeptClamp16(left);
        place.D = KeptClamp16(top);
    }
    scores.Write(kPlacementRecord, place.Encode());
}

void KeepFormSize(TableForm& f) {
    f.SetScaleMode(platform::vbTwips);
    Tbl.FormHeight = f.HeightTw();
    Tbl.FormWidth = f.WidthTw();
}

// Where the human's hand ends in the table the kept display mode lays out in the window as it is
// now (twips).
namespace {
double KeptHandBottomTw(const DisplayKept& kept) {
    const auto plan = Layout_PlanFor(Layout_InputsNow(DisplayMode_Of(kept.LayoutMode), false));
    const PlacedControl* hand = plan->Find(QStringLiteral("Picture7"), 2);
    return hand ? hand->rect.bottom() * platform::kTwipsPerPixel : 0;
}
} // namespace

void PlaceWindow(TableForm& f, const DisplayKept& kept, platform::Screen& scr) {
    const bool normal = kept.First != 1 && kept.First != 2;
    if (kept.HasPlacement &&
        !(normal && !DisplayKept_Usable(kept, scr.AreasTwips(), platform::TwipsOfPx(Tbl.TitleBarHeight)))) {
        if (kept.First == 2) {
            Tbl.SavedWindowState = 2;
        } else if (kept.First != 1) {
            Tbl.SavedWindowState = 0;
            // The kept place is the frame's, title bar included.
            f.MoveFrameTw(kept.Left, kept.Top, kept.Width, kept.First);
            // Fitted for the display it was kept in, which start-up enters without fitting again.
            if (kept.LayoutMode < 2 && kept.First < KeptHandBottomTw(kept) + 1068)
                Table_FitScreen(DisplayMode_Of(kept.LayoutMode));
        }
        KeepFormSize(f);
    } else {
        Tbl.SavedWindowState = 0;
        Table_FitScreen(DisplayMode_Of(kept.LayoutMode));
        platform::SaveSetting(kSettingsApp, QStringLiteral("Startup"), QStringLiteral("Path"), Com.AppPath);
    }
}

