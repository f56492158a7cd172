// The status bar, the side-pile counts, the filling of the hold-pile viewer, the
// system-information box and the lookup of a player by side card.
#include "table/Status.h"

#include "common/Shared.h"
#include "common/TextForm.h"
#include "engine/GameOnTable.h"
#include "engine/SeatTable.h"
#include "engine/Seats.h"
#include "layout/TableCodes.h"
#include "platform/Control.h"
#include "platform/Services.h"
#include "table/Paint.h"
#include "table/TableState.h"
#include "table/WindowPlaces.h"
#include "table/frmHold.h"

#include <algorithm>

namespace {

// Number of status-bar panels, addressed 1 to 9; Bar() and StatusBar_Init both compare the panel
// count against it.
constexpr int kPanels = 9;

// The bar with its nine panels, made on first use so no caller finds it bare.
platform::StatusBar& Bar() {
    platform::StatusBar& bar = frmGrulm().StatusBar1;
    // StatusBar_Init also rewrites every panel's text, tip and key, so it runs only while the bar
    // is short of panels, not on each use.
    if (bar.PanelCount() < kPanels) StatusBar_Init();
    return bar;
}

// Joins the two counts with a slash, side first: WildPair(3, 1) gives NumStr(3) + "/" + NumStr(1).
QString WildPair(int fromSide, int fromHand) {
    return NumStr(fromSide) + "/" + NumStr(fromHand);
}

// Shows up to ten hidden cards, the one nearest the top first.
template <typename CardAt> void ListCards(FrmHold& view, int n, CardAt cardAt) {
    // Positions run from n down to n - 9, but not below 1, into places 1 upward. For n = 14,
    // positions 14..5 fill places 1..10. For n = 3, positions 3..1 fill places 1..3. For n = 0
    // nothing is shown. HoldViewCards holds ten, which caps the count.
    int place = 1;
    for (int pos = n; pos >= std::max(1, n - 9); --pos, ++place) {
        const int card = cardAt(pos);
        Card_Show(view.Picture8, place, card, kShowSilent);
        Tbl.HoldViewCards(place) = card;
    }
}

// Where the player left the viewer, while that lies on the screen. A viewer never placed (kept
// at 0, 0, the corner over the opponent's cards) opens beside the cards instead, and stays there.
void PlaceViewer(FrmHold& view) {
    // The saved corner is in twips and converted to pixels. The rectangle takes the viewer's
    // current size, so the whole window must fit on the free area, not just its corner.
    const QRect kept(platform::PxOfTwips(Tbl.HoldViewLeft), platform::PxOfTwips(Tbl.HoldViewTop),
                     view.Window()->width(), view.Window()->height());
    // A saved corner of exactly (0, 0) counts as never placed.
    const bool placed = Tbl.HoldViewLeft != 0 || Tbl.HoldViewTop != 0;
    if (placed && platform::FreeAreaAt(kept.center()).contains(kept)) {
        view.MoveFrameTw(Tbl.HoldViewLeft, Tbl.HoldViewTop, view.WidthTw(), view.HeightTw());
        return;
    }
    // The spot chosen here is saved, so the next opening reuses it while it still fits on the
    // screen.
    Window_PlaceOverTable(view, TableSpot::Free);
    Tbl.HoldViewLeft = view.FrameLeftTw();
    Tbl.HoldViewTop = view.FrameTopTw();
}

// What the three kinds of caller have in common; hiddenInPile gives the hidden
// count of hold pile p, holdCard the card at a depth of it, sideCard a side card.
// Counts are kept within the tables (deepest), as a damaged record may hold anything.
template <typename Hidden, typename HoldCard, typename SideCard>
void FillViewer(int count, const QString& name, int deepest, Hidden hiddenInPile, HoldCard holdCard,
                SideCard sideCard) {
    FrmHold& view = frmHold();
    view.Load();
    // A viewer in state 1 is shown and set back to state 0 before it is placed.
    if (view.WindowState() == 1) {
        view.Show();
        view.SetWindowState(0);
    }
    PlaceViewer(view);
    // Places are cleared first, because the caller's pile may list fewer cards than the last one
    // shown.
    view.ClearPlaces();

    const int slot = Tbl.ViewedSlot;
    // Slots 7 to 10 are hold piles 1 to 4, so slot 9 gives p = 3. The slot and pile are recorded
    // in HoldView(2) and HoldViewPile.
    if (slot >= 7 && slot <= 10) {
        const int p = slot - 6;
        Tbl.HoldView(2) = slot;
        Tbl.HoldViewPile = p;
        // For the player's own piles HoldView(1) is set to 1. SideInfo_Show sets it to the other
        // seat before calling.
        if (!Tbl.HoldViewOther) Tbl.HoldView(1) = 1;
        const int n = std::clamp(hiddenInPile(p), 0, deepest);
        const QString who = Tbl.HoldViewOther ? " " + name + "'s" : QStringLiteral(" Your");
        view.lblHold.SetCaption(who + " Hold Cards Hidden:" + NumStr(n) + " ");
        ListCards(view, n, [&](int pos) { return holdCard(p, pos); });
    } else if (slot == 0) {
        // The stock count is kept within the deck table's second bound, the same guard used for
        // the piles.
        const int n = std::clamp(Eng.DeckCount, 0, Eng.Deck.UBound(2));
        view.lblHold.SetCaption(" Stock Cards Hidden:" + NumStr(n) + " ");
        ListCards(view, n, [](int pos) { return Eng.Deck(0, pos); });
    } else if (slot == 1) {
        // Only count - 1 side cards are listed, from position count - 1 down. A count of 5 lists
        // positions 4..1, and a count of 0 clamps to none.
        const int n = std::clamp(count - 1, 0, deepest);
        view.lblHold.SetCaption(" Side Cards Hidden:" + NumStr(n) + " ");
        ListCards(view, n, sideCard);
    }
    // HoldView is zeroed for stock and side views. Other slots (2 to 6, above 10) list nothing,
    // yet the viewer is still loaded, placed and cleared.
    if (slot == 0 || slot == 1) {
        Tbl.HoldView(1) = 0;
        Tbl.HoldView(2) = 0;
    }
}

// Side-card source for the hold-pile overloads: every position reads 0.
int NoCard(int) {
    return 0;
}

} // namespace

// Adds panels up to nine, then writes each panel's design. The keys "OppName" and "Undo" are what
// StatusBar1_PanelClick dispatches on.
void StatusBar_Init() {
    TableForm& f = frmGrulm();
    platform::StatusBar& bar = f.StatusBar1;
    while (bar.PanelCount() < kPanels)
        bar.AddPanel(platform::Panel{});
    struct Design {
        const char *text, *tip, *key;
        int autoSize;
    };
    static const Design panels[kPanels] = {
        {"Player:", "", "", 1},
        {"", "Last Hand ", "", 2},
        {"", "Best Run", "", 2},
        {"Wild: ", "Side/Hand", "", 2},
        {"Opponent:", "", "OppName", 2},
        {"", "Last Hand", "", 2},
        {"", "Best Run", "", 2},
        {"Wild:", "Side/Hand", "", 2},
        {"Undo Move", "Undo Move", "Undo", 2},
    };
    for (int i = 1; i <= kPanels; ++i) {
        platform::Panel& p = bar.Panels(i);
        // Panels are numbered from 1, the design table from 0.
        const Design& d = panels[i - 1];
        p.Text = QString::fromLatin1(d.text);
        p.ToolTipText = QString::fromLatin1(d.tip);
        p.Key = QString::fromLatin1(d.key);
        p.AutoSize = d.autoSize;
    }
    bar.PanelClick = [](int panel) { StatusBar1_PanelClick(panel); };
    bar.Update();
}

namespace {

// Panel 5 and the tooltip of panel 8 name the seat of `rec`.
void ShowSeatName(const SeatRecord& rec) {
    platform::StatusBar& bar = Bar();
    // Panel 5 shows the record's name as it is. The level tooltip is set only outside network
    // games, and panel 8's tooltip is always set.
    bar.Panels(5).Text = rec.RecName;
    // A level from a damaged record names no level rather than reading past the list.
    if (Com.NetGame == 0)
        bar.Panels(5).ToolTipText = rec.RecLevel >= 0 && rec.RecLevel <= 2
                                        ? QString::fromLatin1(kLevelNames[rec.RecLevel])
                                        : QString();
    bar.Panels(8).ToolTipText = rec.RecName + ": Side/Hand";
}

} // namespace

void StatusBar_Player(SeatRecord& rec) {
    platform::StatusBar& bar = Bar();
    QString text;
    int total = 0;
    // Six stats are joined with dashes and summed. For 2,0,1,0,0,3 the text is "2-0-1-0-0-3-" (in
    // NumStr form) with a bracketed total of 6.
    for (int i = 0; i <= 5; ++i) {
        const int v = rec.RecStats(1, i);
        total += v;
        text += NumStr(v) + "-";
    }
    bar.Panels(7).Text = text + " [" + NumStr(total) + " ]";
    bar.Panels(6).Text = QString();
    // The record is matched to seats 2 to 4 by address, not by name. A record of no seat leaves 0,
    // which makes StatusBar_Names fall back to the person's name.
    Tbl.StatusSeatShown = 0;
    for (int seat = 2; seat <= 4; ++seat)
        if (&SeatRecordOf(seat) == &rec) Tbl.StatusSeatShown = seat;
    ShowSeatName(rec);
    // The "Wild: " prefix appears only from 9601 twips wide, the same threshold as WildUpdate's ">
    // 9600".
    bar.Panels(8).Text = (Tbl.ScreenWidthTwips >= 9601 ? QStringLiteral("Wild: ") : QString()) +
                         WildPair(rec.RecWildsFromSide, rec.RecWildsFromHand);
    bar.Update();
}

void StatusBar_Names() {
    StatusBar_Human();
    platform::StatusBar& bar = Bar();
    // A remembered seat is used only while it is within the current player count.
    if (Tbl.StatusSeatShown >= 2 && Tbl.StatusSeatShown <= Com.NumPlayers)
        ShowSeatName(SeatRecordOf(Tbl.StatusSeatShown));
    else
        bar.Panels(5).Text = Tbl.PersonName + ":";
    bar.Update();
}

void StatusBar_Clear() {
    platform::StatusBar& bar = Bar();
    // Resetting the shown seat makes a later StatusBar_Names show the person's name in panel 5.
    Tbl.StatusSeatShown = 0;
    for (int i = 2; i <= 8; ++i)
        bar.Panels(i).Text = QString();
    bar.Panels(1).AutoSize = 1;
    bar.Panels(1).Text = Com.PlayerName + ":";
    bar.Panels(5).Text = Tbl.PersonName + ":";
    bar.Panels(4).ToolTipText = Com.PlayerName + ": Side/Hand";
    bar.Panels(8).ToolTipText = QStringLiteral(" Opponent: Side/Hand");
    bar.Update();
}

void StatusBar_Human() {
    platform::StatusBar& bar = Bar();
    bar.Panels(1).Text = Com.PlayerName + ":";
    bar.Panels(4).ToolTipText = Com.PlayerName + ": Side/Hand";
    bar.Update();
}

void StatusBar1_PanelClick(int panel) {
    platform::StatusBar& bar = Bar();
    // Out-of-range panel numbers are ignored before the key is read.
    if (panel < 1 || panel > bar.PanelCount()) return;
    const QString key = bar.Panels(panel).Key;
    if (key == "OppName") {
        if (Com.NumPlayers < 3) return;
        // OppShown cycles 1 to NumPlayers - 1, showing seat OppShown + 1. With four players the
        // seats go 2, 3, 4, 2. Fewer than three players leaves nothing to cycle.
        if (++Tbl.OppShown > Com.NumPlayers - 1) Tbl.OppShown = 1;
        StatusBar_Player(SeatRecordOf(Tbl.OppShown + 1));
    } else if (key == "Undo") {
        // Undo is requested only during a game, on seat 1's turn, after at least one move.
        if (Game_OnTable() && Com.Pturn == 1 && Com.MoveCounter != 0) {
            Com.UndoRequested = true;
            RestartTurnHook();
        }
    }
}

void WildUpdate() {
    platform::StatusBar& bar = Bar();
    const QString human = WildPair(Eng.WildsFromSide, Eng.WildsFromHand);
    if (Tbl.ScreenWidthTwips > 9600) {
        bar.Panels(4).Text = "Wild: " + human;
        QString opp;
        if (Com.NumPlayers == 2) {
            opp = WildPair(Eng.SeatWildsFromSide, Eng.SeatWildsFromHand);
        } else {
            // Panel 5's text is matched against seat names. Seat 3 is checked before seat 2, so
            // seat 2 wins a tie. Text like "Name:" after StatusBar_Clear matches no seat and so
            // falls to seat 4.
            const QString shown = bar.Panels(5).Text;
            // The seat the panel names; the last seat when no other matches.
            const SeatRecord* rec = Seat(4).record;
            for (int seat = 3; seat >= 2; --seat)
                if (Seat(seat).record->RecName == shown) rec = Seat(seat).record;
            opp = WildPair(rec->RecWildsFromSide, rec->RecWildsFromHand);
        }
        bar.Panels(8).Text = "Wild: " + opp;
    } else {
        bar.Panels(4).Text = human;
        // On a narrow screen the opponent panel always takes the engine's seat counts, whatever
        // the player count.
        bar.Panels(8).Text = WildPair(Eng.SeatWildsFromSide, Eng.SeatWildsFromHand);
    }
    bar.Update();
}

void SideInfo_Show(SeatRecord& rec, int seat) {
    // The seat on turn keeps its live piles in the working set.
    const bool live = Com.Pturn == seat;
    const QString name = live ? Eng.SeatName : rec.RecName;
    const int slot = Tbl.ViewedSlot;
    // For hold slots the seat's info table goes to HoldInfo with count 0; only side views use the
    // count.
    if (slot >= 7 && slot <= 10) {
        Tbl.HoldViewOther = true;
        Tbl.HoldView(1) = seat;
        if (live)
            HoldInfo(Eng.SeatHold, Eng.SeatHoldInfo, 0, name);
        else
            HoldInfo(rec.RecHold, rec.RecHoldInfo, 0, name);
        frmHold().Show();
    } else if (slot == 1) {
        const int sideCount = live ? Eng.SeatSideCount : rec.RecSideCount;
        // While both the seat and the player have side cards, outside debug mode, only the count
        // is reported in the message label and no viewer opens.
        if (sideCount != 0 && Eng.PlayerSideCount != 0 && !Com.DebugMode) {
            frmGrulm().Label9(kLblMessage).SetCaption(name + " SIDE : " + NumStr(sideCount));
            return;
        }
        Tbl.HoldViewOther = true;
        HoldInfo(live ? Eng.SeatSide : rec.RecSide, sideCount, QString());
        frmHold().Show();
    }
}

// Each pile's hidden count is info(p, 1) - 1, so an entry of 4 lists three cards. The depth limit
// is the cards table's third bound.
void HoldInfo(const BArray<int, 3>& cards, const BArray<int, 2>& info, int count, const QString& name) {
    FillViewer(
        count, name, cards.UBound(3), [&](int p) { return info(p, 1) - 1; },
        [&](int p, int pos) { return cards(0, p, pos); }, NoCard);
}

void HoldInfo(const BArray<int, 3>& cards, const BArray<int, 1>& counts, int count, const QString& name) {
    // Here each pile's count is read as it is, with no subtraction.
    FillViewer(
        count, name, cards.UBound(3), [&](int p) { return counts(p); },
        [&](int p, int pos) { return cards(0, p, pos); }, NoCard);
}

void HoldInfo(const BArray<int, 2>& cards, int count, const QString& name) {
    // Only the side-card reader is real here; the hold-pile readers return 0 and the limit is the
    // second bound.
    FillViewer(
        count, name, cards.UBound(2), [](int) { return 0; }, [](int, int) { return 0; },
        [&](int pos) { return cards(0, pos); });
}

void DisplayStats() {
    platform::Screen& screen = *platform::Svc().screen;
    const int wTw = screen.WidthTwips(), hTw = screen.HeightTwips();
    const int depth = screen.ColourDepth();
    Tbl.TitleBarHeight = screen.CaptionHeightPixels();
    QString colours;
    // Colour depths other than 4, 8, 16, 24 and 32 leave the label empty.
    switch (depth) {
    case 4:
        colours = "(16 Color)";
        break;
    case 8:
        colours = "(256 Color)";
        break;
    case 16:
        colours = "(High Color)";
        break;
    case 24:
    case 32:
        colours = "(True Color)";
        break;
    default:
        break;
    }
    // Without a table form the window size reads 0 x 0.
    int winW = 0, winH = 0;
    if (HasTableForm()) {
        winW = platform::PxOfTwips(frmGrulm().WidthTw());
        winH = platform::PxOfTwips(frmGrulm().HeightTw());
    }
    const QString nl = "\r\n";
    // The twips sizes are printed with QString::number, the pixel sizes with NumStr.
    const QString text =
        "Resolution: " + nl + NumStr(platform::PxOfTwips(wTw)) + " X " + NumStr(platform::PxOfTwips(hTw)) +
        " pixels" + nl + NumStr(depth) + " bits per pixel  " + colours + nl + nl + QString::number(wTw) +
        " X " + QString::number(hTw) + nl + (Tbl.LargeFonts ? "Large Fonts" : "Normal (small fonts)") + nl +
        nl + "This window:" + nl + NumStr(winW) + " x " + NumStr(winH) + nl +
        "Titlebar height: " + NumStr(Tbl.TitleBarHeight) + nl +
        "CPU Speed: " + QString::number(Com.CpuSpeed) + " MHz";
    platform::MsgBox(text, platform::vbInformation);
}

QString PlayerNameOf(int rank) {
    // The player is matched first, on PlayerCards(1, 1).
    if (Eng.PlayerCards(1, 1) == rank) return Com.PlayerName;
    if (Com.NumPlayers > 2) {
        // Seats 2 and up are searched only with more than two players. A record named like
        // Eng.SeatName is skipped, and no match gives an empty string.
        for (int seat = 2; seat <= Com.NumPlayers; ++seat) {
            const SeatRecord& rec = SeatRecordOf(seat);
            if (rec.RecCards(1, 1) == rank && rec.RecName != Eng.SeatName) return rec.RecName;
        }
    }
    return QString();
}
