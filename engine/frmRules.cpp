/*
 * Runs the House Rules dialog. When it loads, its controls show the stored rules in Com; each
 * click writes its choice into Pending; Apply hands Pending to HouseRules_Store, while Cancel or
 * Escape only unloads. frmRules() makes the one form on first use and keeps it, so a control state
 * set on one load stays for the next unless Form_Load sets it again. In a network game, the peer's
 * version decides whether the dialog opens and whether four center piles can be chosen.
 */
#include "engine/frmRules.h"
#include "common/NetCodes.h"
#include "engine/Model.h"
#include "engine/RuleMessages.h"

#include "common/Shared.h"
#include "engine/Flow.h"
#include "engine/TableForm.h"
#include "layout/TableCodes.h"
#include "platform/Services.h"

namespace {
// Made on first call of frmRules() and never deleted.
FrmRules* g_rules = nullptr;

// Captions of optSide 0 to 3 in that order; SideSizeOfOption and SideOptionOf convert between an
// option index and a side size.
const QString kSideCaptions[4] = {QStringLiteral("20 cards"), QStringLiteral("26 cards"),
                                  QStringLiteral("15 cards"), QStringLiteral("10 cards")};
// The forced-card boxes by their bit.
constexpr int kForcedBoxes[3] = {kForcedAce, kForcedTwo, kForcedVisible};

// Design sizes, twips: two columns of framed groups.
constexpr double kBoxW = 3000, kFrameW = kBoxW + 240, kCol1 = 120, kCol2 = kCol1 + kFrameW + 120, kRow = 300;
// Cancel and Help are right-aligned with column 2's frames: kCol2 = 120 + 3240 + 120 = 3480, so
// their left edge is 3480 + 3240 - 1500 = 5220 twips.
constexpr double kButtonW = 1500, kButtonH = 375;

// True once a network game is past the connecting stage; only then is Com.PeerVersion checked.
bool NetPeer() {
    return Com.NetGame != 0 && Com.NetGame != kNetGameConnecting;
}
} // namespace

FrmRules& frmRules() {
    // Kept for the whole run: a nested wait may still be using it.
    if (!g_rules) g_rules = new FrmRules;
    return *g_rules;
}

// Handlers store into Pending only; Com changes just in cmdSave_Click through HouseRules_Store.
FrmRules::FrmRules() : platform::Form("frmRules") {
    Window()->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    SetCaption(QStringLiteral("House Rules"));
    fraSideStack.SetCaption(QStringLiteral("Side Piles"));
    for (int i = 0; i <= 3; ++i)
        optSide.Create(i).SetCaption(kSideCaptions[i]);
    fraForced.SetCaption(QStringLiteral("Forced Cards"));
    chkNoForced.SetCaption(QStringLiteral("No Forced cards"));
    chkForced.Create(1).SetCaption(QStringLiteral("Forced Ace"));
    chkForced.Create(2).SetCaption(QStringLiteral("Forced Two"));
    chkForced.Create(4).SetCaption(QStringLiteral("Force visible cards only (V)"));
    FraWild.SetCaption(QStringLiteral("Wild Card"));
    chkWild.SetCaption(QStringLiteral("Can't use Wild card as Ace"));
    fraShuffle.SetCaption(QStringLiteral("Setup Deck Shuffle"));
    optShuffle.Create(0).SetCaption(QStringLiteral("Shuffle decks together"));
    optShuffle.Create(1).SetCaption(QStringLiteral("Shuffle decks separately"));
    fraCenter.SetCaption(QStringLiteral("Number of Center Piles"));
    optCenter.Create(0).SetCaption(QStringLiteral("3"));
    optCenter.Create(1).SetCaption(QStringLiteral("4"));
    cmdSave.SetCaption(QStringLiteral("&Apply"));
    cmdReturn.SetCaption(QStringLiteral("&Cancel"));
    cmdDefault.SetCaption(QStringLiteral("Restore &Defaults"));
    cmdHelp.SetCaption(QStringLiteral("&Help"));

    // Index 0 to 3 maps to a size, so changing kSideCaptions' order also means changing
    // SideSizeOfOption.
    optSide.On().Click = [this](int i) { Pending.Side = SideSizeOfOption(i); };
    optShuffle.On().Click = [this](int i) { Pending.Separate = i == 1; };
    optCenter.On().Click = [this](int i) { optCenter_Click(i); };
    chkWild.On().Click = [this](int) { Pending.NoWildAce = chkWild.Value() == 1; };
    chkForced.On().Click = [this](int i) { chkForced_Click(i); };
    chkNoForced.On().Click = [this](int) { chkNoForced_Click(); };
    cmdDefault.On().Click = [this](int) { cmdDefault_Click(); };
    cmdHelp.On().Click = [](int) { Hooks.ShowHelp(QStringLiteral("Contents"), QStringLiteral("Contents")); };
    cmdReturn.On().Click = [this](int) { Unload(); };
    SetEscapeButton(cmdReturn);
    cmdSave.On().Click = [this](int) { cmdSave_Click(); };
    Design();
}

// Run both at construction and at each load. Frames are stacked so the groups below start 120
// twips clear: a 5-row frame at top 120 is 5 × 300 + 120 = 1620 high and ends at 1740, and the
// next groups start at 1860.
void FrmRules::Design() {
    SetScaleMode(platform::vbTwips);
    // Frames are bordered, transparent labels with rows × kRow + 120 height, so a frame with n
    // rows has room for its caption plus n − 1 choices.
    auto frame = [](platform::Label& l, double left, double top, int rows) {
        l.SetBorderStyle(1);
        l.SetBackStyle(0);
        l.Move(left, top, kFrameW, rows * kRow + 120);
    };
    // Each choice sits one row below its frame's top, the caption's row.
    auto row = [](platform::Control& c, double left, double top, int n) {
        c.Move(left + 120, top + n * kRow, kBoxW, kRow);
    };
    frame(fraSideStack, kCol1, 120, 5);
    for (int i = 0; i <= 3; ++i)
        row(optSide(i), kCol1, 120, i + 1);
    frame(fraForced, kCol2, 120, 5);
    row(chkNoForced, kCol2, 120, 1);
    for (int b = 0; b < 3; ++b)
        row(chkForced(kForcedBoxes[b]), kCol2, 120, b + 2);
    frame(FraWild, kCol1, 1860, 2);
    row(chkWild, kCol1, 1860, 1);
    frame(fraShuffle, kCol2, 1860, 3);
    for (int i = 0; i <= 1; ++i)
        row(optShuffle(i), kCol2, 1860, i + 1);
    frame(fraCenter, kCol1, 2700, 2);
    for (int i = 0; i <= 1; ++i)
        optCenter(i).Move(kCol1 + 120 + i * 900, 2700 + kRow, 800, kRow);
    cmdSave.Move(kCol2, 3000, kButtonW, kButtonH);
    cmdReturn.Move(kCol2 + kFrameW - kButtonW, 3000, kButtonW, kButtonH);
    cmdDefault.Move(kCol1, 3540, kFrameW, kButtonH);
    cmdHelp.Move(kCol2 + kFrameW - kButtonW, 3540, kButtonW, kButtonH);
    // The form is sized in twips and converted to pixels: 6840 × 4095 twips, through
    // kTwipsPerPixel.
    SetClientSizePx(qRound((kCol2 + kFrameW + 120) / platform::kTwipsPerPixel),
                    qRound((3540 + kButtonH + 180) / platform::kTwipsPerPixel));
}

// Version_AtMost on the connected peer's version string; `gate` is one of the version constants.
bool FrmRules::PeerAtMost(const char* gate) const {
    return Version_AtMost(Com.PeerVersion, gate);
}

void FrmRules::Form_Load() {
    // A peer at or below kVersionDefaultRules cannot take part, so the form unloads before any
    // control is set.
    if (NetPeer() && PeerAtMost(kVersionDefaultRules)) {
        platform::MsgBox(QStringLiteral("This feature is not available with this opponent."),
                         platform::vbInformation, QStringLiteral("Playing older version."));
        Unload();
        return;
    }
    Design();
    optSide(SideOptionOf(Com.SideSize)).SetValue(true);
    optShuffle(Com.DecksSeparate ? 1 : 0).SetValue(true);
    // A damaged stored value means no forced card.
    if (Com.ForcedCards > kForcedMax || Com.ForcedCards < 0) Com.ForcedCards = 0;
    // Each forced-card box is enabled only while some forced card is stored; chkNoForced_Click and
    // ForcedFromBoxes change this afterwards.
    chkNoForced.SetValue(Com.ForcedCards == 0 ? 1 : 0);
    for (int bit : kForcedBoxes)
        chkForced(bit).SetEnabled(Com.ForcedCards != 0);
    if (Com.ForcedCards == 0) Eng.RulesText.clear();
    CheckForcedCards();
    chkWild.SetValue(Com.NoWildAce ? 1 : 0);
    // Re-enabled on every load because the form is kept and an earlier load for an old peer may
    // have disabled it.
    optCenter(1).SetEnabled(true);
    if (NetPeer() && PeerAtMost(kOldPeerVersion)) {
        // Older peers know only three piles.
        optCenter(0).SetValue(true);
        optCenter(1).SetEnabled(false);
    } else {
        optCenter(HouseRules_CentersChosen() == 3 ? 0 : 1).SetValue(true);
    }
    // The clicks above stored their own values; the rules in force win.
    Pending = HouseRules_Current();
    // Forced is taken from the boxes as CheckForcedCards just set them, so Pending matches what
    // the player sees.
    Pending.Forced = Forced_FromBoxes(chkForced(kForcedAce).Value() == 1, chkForced(kForcedTwo).Value() == 1,
                                      chkForced(kForcedVisible).Value() == 1);
}

// Each box is indexed by its bit, so `ForcedCards & bit` gives its tick directly.
void FrmRules::CheckForcedCards() {
    for (int bit : kForcedBoxes)
        chkForced(bit).SetValue((Com.ForcedCards & bit) != 0 ? 1 : 0);
    Rules_WildText();
}

// Choosing three piles with more than two players is refused: the message shows, option 1 is
// selected again, and Pending.Centers is not set to 3.
void FrmRules::optCenter_Click(int index) {
    if (index == 1) {
        Pending.Centers = 4;
    } else if (Com.NumPlayers > 2) {
        platform::MsgBox(QStringLiteral("4 Center Piles are required for more than 2 players"),
                         platform::vbExclamation, QStringLiteral("Number of Centers"));
        optCenter(1).SetValue(true);
    } else {
        Pending.Centers = 3;
    }
}

void FrmRules::ForcedFromBoxes() {
    const bool ace = chkForced(kForcedAce).Value() == 1, two = chkForced(kForcedTwo).Value() == 1;
    platform::CheckBox& visible = chkForced(kForcedVisible);
    // The Visible box stays disabled until Ace or Two is ticked.
    visible.SetEnabled(ace || two);
    // "Visible cards only" means nothing without Ace or Two.
    if (!ace && !two) visible.SetValue(0);
    Pending.Forced = Forced_FromBoxes(ace, two, visible.Value() == 1);
}

// The index is unused; the whole bit set is rebuilt from all three boxes.
void FrmRules::chkForced_Click(int) {
    ForcedFromBoxes();
}

void FrmRules::chkNoForced_Click() {
    if (chkNoForced.Value() == 1) {
        for (int bit : kForcedBoxes) {
            chkForced(bit).SetEnabled(false);
            chkForced(bit).SetValue(0);
        }
        Pending.Forced = 0;
    } else {
        // Only Ace and Two are enabled again; Visible waits for one of them through
        // ForcedFromBoxes, and Pending.Forced stays 0 until a box is ticked.
        chkForced(kForcedAce).SetEnabled(true);
        chkForced(kForcedTwo).SetEnabled(true);
    }
}

// Pending.Centers and Pending.Forced are not assigned here directly; they follow the click
// handlers of the options and boxes being set.
void FrmRules::cmdDefault_Click() {
    optSide(0).SetValue(true);
    Pending.Side = kSideDefault;
    optShuffle(0).SetValue(true);
    Pending.Separate = false;
    optCenter(0).SetValue(true);
    chkWild.SetValue(0);
    Pending.NoWildAce = false;
    // Ticking No Forced Cards makes its click handler clear and disable the three boxes and zero
    // Pending.Forced.
    if (Pending.Forced != 0) chkNoForced.SetValue(1);
}

void FrmRules::cmdSave_Click() {
    // Kept so that a cancelled prompt leaves RulesChanged as it was before Apply.
    const bool before = Rul.RulesChanged;
    if (HouseRules_DealChanges(Pending)) Rul.RulesChanged = true;
    // In any network game, Apply always counts as a rule change and the table's comment label asks
    // for a new game.
    if (Com.NetGame != 0) {
        Rul.RulesChanged = true;
        if (HasTableForm())
            frmGrulm().Label9(kLblComment).SetCaption(QStringLiteral("\r\nStart a New game."));
    }
    if (Rul.RulesChanged) {
        // While still connecting, no game is running, so the player is only told; the rules are
        // stored.
        if (Com.NetGame == kNetGameConnecting) {
            platform::MsgBox(QStringLiteral("The new rules will take effect when you start a new game."),
                             platform::vbInformation);
        } else if (platform::MsgBox(QStringLiteral("Start a new game for the changed rules to take effect."),
                                    platform::vbOKCancel,
                                    QStringLiteral("New Rules")) == platform::vbCancel) {
            // Nothing is applied, so the flag keeps what it said before.
            Rul.RulesChanged = before;
            return;
        }
    }
    // Reached unless the player cancelled the prompt; a cancel returns with the dialog still open
    // and nothing stored.
    HouseRules_Store(Pending);
    Unload();
}
