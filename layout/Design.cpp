/*
 * Holds the built-in design table of the game window's controls and looks entries up by control
 * name and index. Each Entry gives a control's kind, its index range, and its position, size,
 * colours, tooltip and text style, written in the struct's designated-initializer form. Table()
 * builds the list once through four adders, and Find keeps a name-to-entries hash that points into
 * that list and returns the entry whose range covers the asked index. Entries of one name can
 * split its indexes into ranges with different positions or visibility.
 */
#include "layout/Design.h"
#include "layout/TableCodes.h"

#include <QHash>

namespace design {

namespace {

// Tooltips used by several entries below.
const QString kYourHold = QStringLiteral("Your HOLD piles -right click to see hidden cards");
const QString kGrulmHold = QStringLiteral("Grulm's HOLD piles -right click to see hidden cards");
const QString kCenterTip = QStringLiteral("Play to the CENTER piles");
const QString kGrulmCards = QStringLiteral("Grulm's cards");
constexpr quint32 kDeckBlue = 0x00800000; // the default deck colour

// The two HOLD frames: index 0 (yours) is at top 265 and index 1 (Grulm's) at top 120, both 324
// wide from x 295. Hold card labels 1–4 sit inside Grulm's frame (top 126) and 5–8 inside yours
// (top 271), each starting at x 299 and stepping 80 right. Label1 at 679,165, which is W + 10 by H
// + 10, frames the stock at 684,170 with 5 pixels on each side.
void AddFramesAndStacks(std::vector<Entry>& t) {
    const double W = kLargeCard.w, H = kLargeCard.h;
    // clang-format off
    t.push_back({.name = "imgCenter", .kind = Kind::Image, .left = 18, .top = 186, .width = kCenterFrameH.w,
                 .height = kCenterFrameH.h});
    t.push_back({.name = "Label3", .kind = Kind::Label, .first = 0, .last = 0, .left = 295, .top = 265,
                 .width = 324, .height = 112, .tooltip = kYourHold, .border = 1, .backStyle = 0});
    t.push_back({.name = "Label3", .kind = Kind::Label, .first = 1, .last = 1, .left = 295, .top = 120,
                 .width = 324, .height = 112, .tooltip = kGrulmHold, .border = 1, .backStyle = 0});
    t.push_back({.name = "lblHoldCard", .kind = Kind::Label, .first = 1, .last = 4, .left = 299, .top = 126,
                 .width = W + 2, .height = H + 3, .visible = true, .border = 1, .backStyle = 0, .stepX = 80});
    t.push_back({.name = "lblHoldCard", .kind = Kind::Label, .first = 5, .last = 8, .left = 299, .top = 271,
                 .width = W + 2, .height = H + 3, .visible = false, .border = 1, .backStyle = 0, .stepX = 80});
    t.push_back({.name = "Label1", .kind = Kind::Label, .left = 679, .top = 165, .width = W + 10,
                 .height = H + 10, .border = 1, .backStyle = 0});
    // Same size as Label1 but with no position given.
    t.push_back({.name = "lblHighlight", .kind = Kind::Label, .width = W + 10, .height = H + 10,
                 .visible = false, .back = kYellow});
    t.push_back({.name = "StackHold", .kind = Kind::Shape, .first = 0, .last = 8, .width = W, .height = H,
                 .visible = false, .back = kDeckBlue});
    // Indexes 0–50, all hidden in the design.
    t.push_back({.name = "Stack", .kind = Kind::Picture, .first = 0, .last = 50, .width = W, .height = H,
                 .visible = false, .back = kDeckBlue, .border = 1});
    t.push_back({.name = "ImgHold", .kind = Kind::Image, .left = 74.25, .top = 392, .width = W, .height = H,
                 .visible = false});
    // clang-format on
}

// PicCenter 0 is the stock; center piles 1–3 start at x 33 and step 80, giving x 33, 113 and 193
// at top 202. Picture1's cards 7–10 at 300,128 fall inside Grulm's HOLD frame, and Picture7's
// cards 7–10 at 300,273 fall inside yours. Hidden index-0 entries give the other index 0 controls
// a size and colour.
void AddCardPlaces(std::vector<Entry>& t) {
    const double W = kLargeCard.w, H = kLargeCard.h;
    // clang-format off
    t.push_back({.name = "PicCenter", .kind = Kind::Picture, .first = 0, .last = 0, .left = 684, .top = 170,
                 .width = W, .height = H, .tooltip = QStringLiteral("STOCK"), .back = kDeckBlue, .border = 1});
    t.push_back({.name = "PicCenter", .kind = Kind::Picture, .first = 1, .last = 3, .left = 33, .top = 202,
                 .width = W, .height = H, .tooltip = kCenterTip, .back = kCenterEmpty, .border = 1, .stepX = 80});
    t.push_back({.name = "Picture3", .kind = Kind::Picture, .first = 0, .last = 1, .width = kSmallCard.w,
                 .height = kSmallCard.h, .visible = false, .back = kDeckBlue});
    t.push_back({.name = "Picture2", .kind = Kind::Picture, .first = 0, .last = 1, .width = kSmallCard.w,
                 .height = kSmallCard.h, .visible = false, .back = kDeckBlue});
    t.push_back({.name = "Picture1", .kind = Kind::Picture, .first = 0, .last = 0, .width = W, .height = H,
                 .visible = false, .back = kDeckBlue});
    t.push_back({.name = "Picture1", .kind = Kind::Picture, .first = 1, .last = 1, .left = 151, .top = 6,
                 .width = W, .height = H, .tooltip = kGrulmCards, .back = kDeckBlue});
    t.push_back({.name = "Picture1", .kind = Kind::Picture, .first = 2, .last = 6, .left = 240, .top = 6,
                 .width = W, .height = H, .visible = false, .tooltip = kGrulmCards, .back = kDeckBlue,
                 .stepX = 80});
    t.push_back({.name = "Picture1", .kind = Kind::Picture, .first = 7, .last = 10, .left = 300, .top = 128,
                 .width = W, .height = H, .tooltip = kGrulmCards, .back = kDeckBlue, .border = 1, .stepX = 80});
    t.push_back({.name = "Picture7", .kind = Kind::Picture, .first = 0, .last = 0, .width = W, .height = H,
                 .visible = false, .back = kDeckBlue});
    // Your first card at x 77.25; cards 2–6 run from x 166 in steps of 80 up to 486 and are hidden
    // at first.
    t.push_back({.name = "Picture7", .kind = Kind::Picture, .first = 1, .last = 1, .left = 77.25, .top = 392,
                 .width = W, .height = H, .back = kDeckBlue});
    t.push_back({.name = "Picture7", .kind = Kind::Picture, .first = 2, .last = 6, .left = 166, .top = 392,
                 .width = W, .height = H, .visible = false, .back = kDeckBlue, .stepX = 80});
    t.push_back({.name = "Picture7", .kind = Kind::Picture, .first = 7, .last = 10, .left = 300, .top = 273,
                 .width = W, .height = H, .back = kDeckBlue, .border = 1, .stepX = 80});
    // clang-format on
}

// Each Label9 entry covers a single index named by a kLbl constant, so Find chooses it by exact
// index. The LblWild labels use the same 80-pixel step as the center piles, at top 170, above the
// piles' top of 202.
void AddLabels(std::vector<Entry>& t) {
    // clang-format off
    t.push_back({.name = "LblWild", .kind = Kind::Label, .first = 1, .last = 3, .left = 56.5, .top = 170,
                 .width = kWildLabel.w, .height = kWildLabel.h, .visible = false, .back = kPaleYellow,
                 .border = 1, .align = 2, .fontSize = 9, .bold = true, .stepX = 80});
    t.push_back({.name = "Label9", .kind = Kind::Label, .first = kLblNotice, .last = kLblNotice,
                 .left = 113, .top = 327, .width = 150, .height = 2 * kLabelLine, .fore = kWhite,
                 .backStyle = 0});
    t.push_back({.name = "Label9", .kind = Kind::Label, .first = kLblMessage, .last = kLblMessage,
                 .left = 6, .top = 321, .width = 260, .height = 26, .fore = kPaleYellow, .backStyle = 0,
                 .wrap = true, .bold = true});
    // The label frmRules writes its "Start a New game." text into after an Apply in a network
    // game; it wraps and is 80 pixels high, so it can hold several lines.
    t.push_back({.name = "Label9", .kind = Kind::Label, .first = kLblComment, .last = kLblComment,
                 .left = 20, .top = 117, .width = 258, .height = 80, .fore = kLightYellow, .backStyle = 0,
                 .wrap = true, .fontSize = 9});
    // Left edge 77.25, the same as your first card, Picture7(1).
    t.push_back({.name = "Label9", .kind = Kind::Label, .first = kLblHumanName, .last = kLblHumanName,
                 .left = 77.25, .top = 494, .width = kNameLabel.w, .height = kNameLabel.h, .fore = kWhite,
                 .backStyle = 0, .bold = true});
    t.push_back({.name = "Label9", .kind = Kind::Label, .first = kLblSeat2Name, .last = kLblSeat2Name,
                 .left = 94, .top = 102, .width = kNameLabel.w, .height = kNameLabel.h, .fore = kWhite,
                 .backStyle = 0, .bold = true});
    t.push_back({.name = "LabelPeek", .kind = Kind::Label, .left = 557, .top = 392, .width = 120, .height = 16,
                 .visible = false, .fore = kYellow, .backStyle = 0, .bold = true});
    // clang-format on
}

// ImgTurn2 (top 134) lines up with Grulm's row and ImgTurn1 (top 278) with yours, both at x 703.5.
// imgIcon's left is the menu icon's width.
void AddButtonsAndMarkers(std::vector<Entry>& t) {
    // clang-format off
    t.push_back({.name = "cmdDeal", .kind = Kind::Button, .left = 193, .top = 352, .width = kDealButton.w,
                 .height = kDealButton.h, .visible = false, .caption = QStringLiteral("DEAL"), .bold = true});
    t.push_back({.name = "ImgTurn2", .kind = Kind::Image, .left = 703.5, .top = 134, .width = kTurnMarker.w,
                 .height = kTurnMarker.h, .visible = false,
                 .tooltip = QStringLiteral("It's your opponent's turn.")});
    t.push_back({.name = "ImgTurn1", .kind = Kind::Image, .left = 703.5, .top = 278, .width = kTurnMarker.w,
                 .height = kTurnMarker.h, .visible = false, .tooltip = QStringLiteral("It's your turn!")});
    t.push_back({.name = "ImgAvatar", .kind = Kind::Image, .left = 660, .top = 0, .width = kAvatar.w,
                 .height = kAvatar.h, .stretch = true});
    t.push_back({.name = "imgIcon", .kind = Kind::Image, .left = kMenuIcon.w, .top = 85, .width = kEmoteIcon.w,
                 .height = kEmoteIcon.h, .visible = false, .stretch = true});
    // Stretched: the small display scales the icon's box, and the picture goes with it.
    t.push_back({.name = "imgMenu", .kind = Kind::Image, .width = kMenuIcon.w, .height = kMenuIcon.h,
                 .stretch = true});
    t.push_back({.name = "imgTip", .kind = Kind::Image, .width = kTipArrow.w, .height = kTipArrow.h,
                 .visible = false});
    t.push_back({.name = "imgTipUp", .kind = Kind::Image, .width = kTipArrow.w, .height = kTipArrow.h,
                 .visible = false});
    t.push_back({.name = "StatusMsg", .kind = Kind::Label, .left = 150, .top = 240, .width = 500, .height = 40,
                 .visible = false, .back = kLightYellow, .border = 1, .align = 2, .wrap = true, .fontSize = 10,
                 .bold = true});
    t.push_back({.name = "picPanel", .kind = Kind::Picture, .width = kPanel.w, .height = kPanel.h, .visible = false,
                 .back = kPanelGrey});
    t.push_back({.name = "lblLevel", .kind = Kind::Label, .left = 555, .top = 44, .width = 100, .height = 14,
                 .visible = false, .fore = kBlack, .backStyle = 0, .align = 1});
    // The bar's top is 20 above the design client height and its height is 20, so it fills the
    // bottom of the client area.
    t.push_back({.name = "StatusBar1", .kind = Kind::Bar, .top = kClient.h - 20, .width = kClient.w,
                 .height = 20});
    // clang-format on
}

// Find returns the first matching entry in this order, so the adders' order decides between
// entries of one name whose ranges overlap.
std::vector<Entry> MakeTable() {
    // Positions are those of the two-player table with three piles on an
    // 800-pixel screen, so the window looks right even before the first layout.
    std::vector<Entry> t;
    AddFramesAndStacks(t);
    AddCardPlaces(t);
    AddLabels(t);
    AddButtonsAndMarkers(t);
    return t;
}

} // namespace

const std::vector<Entry>& Table() {
    // Built on first call by the thread-safe initialisation of local statics and never changed, so
    // the pointers Find keeps into it stay valid.
    static const std::vector<Entry> table = MakeTable();
    return table;
}

const Entry* Find(const QString& name, int index) {
    // The entries of each name in table order: the layout looks controls up by name all the time.
    static const QHash<QString, std::vector<const Entry*>> byName = [] {
        QHash<QString, std::vector<const Entry*>> out;
        for (const Entry& e : Table())
            out[QString::fromLatin1(e.name)].push_back(&e);
        return out;
    }();
    const auto named = byName.constFind(name);
    if (named == byName.cend()) return nullptr;
    // An entry that is not an array matches any index. Otherwise the first range that holds the
    // index wins; for example, Picture1 with index 8 skips the 0, 1 and 2–6 entries and returns
    // the 7–10 entry. When no range holds the index, nullptr is returned, just as for an unknown
    // name.
    for (const Entry* e : *named)
        if (!e->array() || (index >= e->first && index <= e->last)) return e;
    return nullptr;
}

} // namespace design
