/*
 * The engine drives the table window through this TableForm. The constructor registers the object
 * as the table form and applies its design. Most overrides pass straight on to the free functions
 * of the same name in the table modules. The few with logic of their own first check that a side
 * window is loaded, or visible, before touching it. That lets the game flow call them at any
 * moment of a game.
 */
#include "table/frmGrulm.h"
#include "common/Shared.h"
#include "platform/RegularFile.h"
#include "table/Animate.h"
#include "table/Backgrounds.h"
#include "table/Design.h"
#include "table/Drag.h"
#include "table/LayoutApply.h"
#include "table/LayoutGameSize.h"
#include "table/Paint.h"
#include "table/Piles.h"
#include "table/Redraw.h"
#include "table/Status.h"
#include "table/frmCounter.h"
#include "table/frmHold.h"

#include <QFileInfo>
#include <QImageReader>

FrmGrulm::FrmGrulm() {
    SetTableForm(this);
    SetCaption(QStringLiteral("Grulm and Torvek"));
    Design_Apply(*this);
}

FrmGrulm::~FrmGrulm() = default;

void FrmGrulm::Piles_Enable(bool value) {
    // Places 1 through 10 are visited. An index with no control in the array is skipped, so a
    // table laid out with fewer places is handled.
    for (int i = 1; i <= 10; ++i) {
        if (!Picture7.Exists(i)) continue;
        // Hold places stay live in a tutorial so its steps can point at them.
        if (i >= 7 && Com.TutorialMode)
            Picture7(i).SetEnabled(true);
        else
            Picture7(i).SetEnabled(value);
    }
}

void FrmGrulm::Avatar_Show(const QString& name) {
    // The name is recorded before the picture is checked.
    ShownAvatar = name;
    // Com.UserPath is joined without a separator, so it is expected to end with one.
    const QString path = Com.UserPath + "Avatars/" + name;
    const QImage img = platform::RegularFile_Image(path);
    // A picture that cannot be read, or has no area, leaves the one shown before.
    if (!Picture_Usable(img)) return;
    // Stretching makes the picture fill the avatar box whatever the picture's own size.
    ImgAvatar.SetStretch(true);
    ImgAvatar.SetPicture(img);
    // The avatar's box takes the picture's shape: the table's plan, for another picture size.
    Layout_Relay(Layout_ModeAsked());
}

// The game flow reaches the table through these.
void FrmGrulm::Card_Show(ControlArray<PictureBox>& places, int index, int card, int kind) {
    ::Card_Show(places, index, card, kind);
}
// Returns the PauseAnswer of the free function unchanged, so the game flow can act on how the
// deal's pauses ended.
PauseAnswer FrmGrulm::Card_Deal(ControlArray<PictureBox>& places, BArray<int, 2>& cards, int slot, int kind,
                                const GameOnTable& mine) {
    return ::Card_Deal(places, cards, slot, kind, mine);
}
PauseAnswer FrmGrulm::Card_Animate(ControlArray<PictureBox>& source, int i, ControlArray<PictureBox>& target,
                                   int j, const GameOnTable& mine) {
    return ::Card_Animate(source, i, target, j, mine);
}
void FrmGrulm::Piles_EnableRange(ControlArray<PictureBox>& places, bool value, int first, int last) {
    ::Piles_EnableRange(places, value, first, last);
}
void FrmGrulm::Table_Clear() {
    ::Table_Clear();
}

void FrmGrulm::Drag_End() {
    ::Drag_End();
}
void FrmGrulm::Table_Redraw() {
    ::Table_Redraw();
}
void FrmGrulm::Stacks_ShowCounts(bool show) {
    ::Stacks_ShowCounts(show);
}
void FrmGrulm::StatusBar_Clear() {
    ::StatusBar_Clear();
}
void FrmGrulm::WildUpdate() {
    ::WildUpdate();
}
void FrmGrulm::Counter_Refresh() {
    // Nothing happens while frmCounter is not loaded.
    if (platform::Form::IsLoaded("frmCounter")) Counter_ShowDeck();
}
void FrmGrulm::DebugShowDeck() {
    ::DebugShowDeck();
}
void FrmGrulm::HoldView_Hide() {
    // Hiding is skipped when frmHold is not loaded.
    if (platform::Form::IsLoaded("frmHold")) frmHold().Hide();
}
void FrmGrulm::HoldView_Refresh(const QString& name) {
    ::HoldView_Refresh(name);
}
void FrmGrulm::Layout_SetGameSize(int prevPlayers, int prevCenters) {
    ::Layout_SetGameSize(prevPlayers, prevCenters);
}
void FrmGrulm::Hold_Highlight(ControlArray<PictureBox>& places, bool show, int pile) {
    ::Hold_Highlight(places, show, pile);
}
void FrmGrulm::HoldView_Follow(int slot) {
    // The viewer follows the human's pile it shows.
    if (!platform::Form::IsLoaded("frmHold") || !frmHold().IsVisible() || Tbl.HoldViewOther) return;
    // Only the slot the viewer shows is followed. A change to any other slot leaves it as it is.
    if (Tbl.ViewedSlot != slot) return;
    // Slots 7 to 10 are the hold places, as in Piles_Enable. The viewer is redrawn from the
    // engine's player hold with an empty name.
    if (slot >= 7 && slot <= 10) HoldInfo(Eng.PlayerHold, Eng.PlayerHoldCount, 0, QString());
}
void FrmGrulm::StatusBar_Player(SeatRecord& rec) {
    ::StatusBar_Player(rec);
}
QString FrmGrulm::BlockedPlayerName(int rank) {
    return PlayerNameOf(rank);
}
