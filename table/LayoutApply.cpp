#include "table/LayoutApply.h"

#include "common/Shared.h"
#include "engine/Model.h"
#include "layout/KeepClear.h"
#include "layout/TableCodes.h"
#include "platform/Services.h"
#include "table/Avatar.h"
#include "table/Design.h"
#include "table/Display.h"
#include "table/Layout.h"
#include "table/NoticeText.h"
#include "table/Paint.h"
#include "table/Pictures.h"
#include "table/Piles.h"
#include "table/Redraw.h"
#include "table/WindowPlaces.h"
#include "table/frmGrulm.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The chrome the plan does not place: the status bar keeps to the window's bottom, the panel and
// the level label in it go where the panel's own code puts them for its look.
bool PlanLeavesAlone(const QString& name) {
    return name == QLatin1String("StatusBar1") || name == QLatin1String("picPanel") ||
           name == QLatin1String("lblLevel");
}

// Shown or hidden by the layout itself; every other control shows as the game has it.
bool PlanOwnsVisibility(const PlacedControl& c) {
    static const QString owned[] = {QStringLiteral("PicCenter"), QStringLiteral("imgCenter"),
                                    QStringLiteral("Label1"), QStringLiteral("Label3"),
                                    QStringLiteral("lblHoldCard")};
    if (std::find(std::begin(owned), std::end(owned), c.name) != std::end(owned))
        return c.name != QLatin1String("PicCenter") || c.index >= 1;
    if (c.name == QLatin1String("Label9")) return c.index >= SeatNameLabel(1);
    // A seat that left the table takes its side place with it.
    return (c.name == QLatin1String("Picture2") || c.name == QLatin1String("Picture3")) && c.index == 1 &&
           !c.visible;
}

} // namespace

LayoutInputs Layout_InputsNow(DisplayMode mode, bool fit) {
    TableForm& f = frmGrulm();
    LayoutInputs in;
    in.screenWidthTw = Tbl.ScreenWidthTwips;
    in.screenHeightTw = Tbl.ScreenHeightTwips;
    in.players = Com.NumPlayers;
    in.centers = Com.NumCenters;
    in.mode = mode;
    in.window = f.Client()->size();
    in.frame = Table_FrameMargins();
    in.fit = fit;
    const QImage& avatar = f.ImgAvatar.Picture();
    if (!avatar.isNull()) in.avatarPicture = avatar.size();
    in.avatarShown = f.ImgAvatar.Visible();
    in.statusBarHeight = int(std::lround(f.StatusBar1.HeightPx()));
    in.statusBarShown = f.StatusBar1.Visible();
    // The sizes chosen, before a small screen or a scaled table showed them otherwise.
    in.messageFontSize = Notice_ChosenFontSize(f.Label9(kLblMessage), Tbl) / Tbl.FontScale;
    in.commentFontSize = Com.CommentFontSize;
    in.placeholderStyle = Com.PlaceholderStyle;
    in.deckColour = Com.DeckColour;
    in.backStyle = Com.BackStyle;
    in.pixelRatio = Paint_PixelRatio();
    in.largeFonts = Tbl.LargeFonts;
    in.ruleMessage = Notice_RuleReserved();
    in.seatNames = {Eng.Seat2Rec.RecName, Eng.Seat3Rec.RecName, Eng.Seat4Rec.RecName};
    if (f.StatusMsg.Visible()) in.statusNotice = f.StatusMsg.Caption();
    return in;
}

namespace {

using ControlMap = std::map<std::pair<QString, int>, platform::Control*>;

ControlMap PlanApply_Controls(TableForm& f) {
    ControlMap m;
    Design_ForEachControl(f, [&](platform::Control& c) { m[{c.Name(), c.Index()}] = &c; });
    return m;
}

// The elements of one array the plan lays out: those it has not are removed, those it has are
// made, looking as the layout made them; the new ones are listed in `made`.
template <typename T>
void PlanApply_Elements(ControlArray<T>& arr, const LayoutPlan& plan, std::vector<platform::Control*>& made) {
    std::vector<const PlacedControl*> wanted;
    for (const PlacedControl& c : plan.controls)
        if (c.name == arr.Name()) wanted.push_back(&c);
    std::vector<int> gone;
    arr.ForEach([&](int i, platform::Control&) {
        if (std::none_of(wanted.begin(), wanted.end(), [i](const PlacedControl* c) { return c->index == i; }))
            gone.push_back(i);
    });
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        arr.Unload(*it);
    for (const PlacedControl* c : wanted) {
        if (arr.Exists(c->index)) continue;
        T& e = arr.Load(c->index);
        e.SetToolTipText(c->tip);
        e.SetBackColor(c->back);
        e.SetForeColor(c->fore);
        e.SetBorderStyle(c->border);
        e.SetFont(c->font);
        e.SetCaption(c->caption);
        made.push_back(&e);
    }
}

void PlanApply_AllElements(TableForm& f, const LayoutPlan& plan, std::vector<platform::Control*>& made) {
    PlanApply_Elements(f.Picture2, plan, made);
    PlanApply_Elements(f.Picture3, plan, made);
    PlanApply_Elements(f.PicCenter, plan, made);
    PlanApply_Elements(f.Stack, plan, made);
    PlanApply_Elements(f.StackHold, plan, made);
    PlanApply_Elements(f.Label3, plan, made);
    PlanApply_Elements(f.Label9, plan, made);
    PlanApply_Elements(f.LblWild, plan, made);
    PlanApply_Elements(f.lblHoldCard, plan, made);
    // A new center pile looks and behaves as the others, not as the stock it was copied from.
    if (f.PicCenter.Exists(4) &&
        std::find(made.begin(), made.end(), static_cast<platform::Control*>(&f.PicCenter(4))) != made.end()) {
        f.PicCenter(4).AutoRedraw = true;
        f.PicCenter(4).SetPicture(f.EmptyPlaceLarge);
    }
}

void PlanApply_Places(TableForm& f, const LayoutPlan& plan, const std::vector<platform::Control*>& made) {
    const ControlMap live = PlanApply_Controls(f);
    std::vector<const PlacedControl*> order;
    for (const PlacedControl& c : plan.controls) {
        const auto it = live.find({c.name, c.index});
        if (it == live.end() || PlanLeavesAlone(c.name)) continue;
        platform::Control& w = *it->second;
        const QRectF& r = c.rect;
        w.SetGeometryPx(r.left(), r.top(), r.width(), r.height());
        const bool text = dynamic_cast<Label*>(&w) || dynamic_cast<CommandButton*>(&w);
        if (text && c.fontSize > 0 && w.Font().pointSizeF() != c.fontSize) w.SetFontSize(c.fontSize);
        if (PlanOwnsVisibility(c) || std::find(made.begin(), made.end(), &w) != made.end())
            w.SetVisible(c.visible);
        order.push_back(&c);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const PlacedControl* a, const PlacedControl* b) { return a->stack < b->stack; });
    for (const PlacedControl* c : order)
        if (QWidget* w = live.at({c->name, c->index})->Widget()) w->raise();
}

// The slap picture sits on the avatar's bottom edge, just left of it, wherever the plan put it.
void PlanApply_Slap(TableForm& f) {
    constexpr double kSlapLeftTw = 6, kSlapAbove = 2;
    const Image& a = f.ImgAvatar;
    Image& slap = f.imgSlap;
    slap.SetGeometryPx(a.LeftPx() - kSlapLeftTw / platform::kTwipsPerPixel,
                       a.TopPx() + a.HeightPx() - slap.HeightPx() - kSlapAbove, slap.WidthPx(),
                       slap.HeightPx());
}

// The layout's part of the table state, as the plan left it.
void PlanApply_State(const LayoutPlan& plan) {
    const LayoutState& s = plan.state;
    Tbl.CardWidth = s.CardWidth;
    Tbl.CardHeight = s.CardHeight;
    Tbl.Seat2Top = s.Seat2Top, Tbl.Seat2SideLeft = s.Seat2SideLeft, Tbl.HumanTop = s.HumanTop;
    Tbl.Seat2HandTop = s.Seat2HandTop, Tbl.HumanHandLeft = s.HumanHandLeft,
    Tbl.Seat2HandLeft = s.Seat2HandLeft;
    Tbl.HumanHoldTop = s.HumanHoldTop, Tbl.OppHoldTop = s.OppHoldTop, Tbl.HumanHoldLeft = s.HumanHoldLeft;
    Tbl.Seat2HoldLeft = s.Seat2HoldLeft, Tbl.CenterTop = s.CenterTop, Tbl.CenterLeft = s.CenterLeft;
    Tbl.UpSideTop = s.UpSideTop, Tbl.UpHoldTop = s.UpHoldTop, Tbl.UpSeat2HoldTop = s.UpSeat2HoldTop;
    Tbl.FourthCenterLoaded = s.FourthCenterLoaded;
    Tbl.Seat3Loaded = s.Seat3Loaded;
    Tbl.Seat4Loaded = s.Seat4Loaded;
    Tbl.SmallDisplay = s.SmallDisplay;
    Tbl.DisplayForced = s.DisplayForced;
    Tbl.TableShrink = s.TableShrink;
    Tbl.TableShrinkDown = s.TableShrinkDown;
    Tbl.FontScale = s.FontScale;
    Tbl.HoldFramesMade = s.HoldFramesMade;
    Tbl.CenterSpacing = s.CenterSpacing;
    Tbl.CenterSnapWidth = s.CenterSnapWidth;
    for (int i = 0; i < 2; ++i) {
        Tbl.DisplayEntryEnabled[i] = s.DisplayEntryEnabled[i];
    }
    Tbl.AvatarRule = s.AvatarRule;
    Tbl.NameMoves = s.NameMoves;
    Tbl.NoticeFont = s.NoticeFont;
    Com.LayoutMode = int(plan.mode);
}

} // namespace

void Layout_Apply(const LayoutPlan& plan, bool repaint) {
    TableForm& f = frmGrulm();
    const int scale = f.ScaleMode();
    f.SetScaleMode(platform::vbPixels);
    // The last table's least size does not hold the window at it while this one is put in place.
    f.Window()->setMinimumSize(0, 0);
    if (plan.inputs.fit && plan.fitted) {
        const QPoint home = Table_HomeTw();
        f.MoveFrameTw(home.x(), home.y(), int(plan.window.width() * platform::kTwipsPerPixel),
                      int(plan.window.height() * platform::kTwipsPerPixel));
        Tbl.FormWidth = plan.state.FormWidth;
        Tbl.FormHeight = plan.state.FormHeight;
        StatusBar_Place();
    }
    std::vector<platform::Control*> made;
    PlanApply_AllElements(f, plan, made);
    PlanApply_Places(f, plan, made);
    PlanApply_Slap(f);
    PlanApply_State(plan);
    f.imgCenter.SetStretch(plan.imgCenterStretch);
    const LayoutInputs& in = plan.inputs;
    f.imgCenter.SetPicture(
        plan.pictured ? Pictures_CenterFrame(plan.imgCenterFour, in.placeholderStyle != 0, in.pixelRatio)
                      : QImage());
    f.PicCenter(0).SetPicture(plan.pictured
                                  ? Pictures_Back(in.backStyle, plan.stockLarge, in.deckColour, in.pixelRatio)
                                  : QImage());
    HoldImages_Set();
    if (repaint) {
        Cards_ShowAll();
        Table_Redraw();
    }
    if (DispHooks.BackgroundChosen()) DispHooks.Background_Load();
    if (Tbl.ScreenWidthTwips <= 12000) DispHooks.Rules_ShowCaption();
    DispHooks.LaidOut();
    f.SetScaleMode(scale);
    // Last: a window smaller than this table grows to it, and is laid out again for its new size.
    // While the layout is locked (start-up puts the stored window back) the window is left free.
    if (!Tbl.ResizeLock) f.Window()->setMinimumSize(plan.minimum);
}

namespace {

// The plan last put on the table, the table it went on and whether its least size was held: a
// relay that finds the same plan for the same table leaves the table as it stands.
struct AppliedPlan {
    QPointer<QWidget> table;
    std::shared_ptr<const LayoutPlan> plan;
    bool locked = false;
};

AppliedPlan& LastApplied() {
    static AppliedPlan applied;
    return applied;
}

} // namespace

void Layout_Relay(DisplayMode mode, bool fit, bool repaint) {
    const std::shared_ptr<const LayoutPlan> plan = Layout_PlanFor(Layout_InputsNow(mode, fit));
    AppliedPlan& last = LastApplied();
    QWidget* table = frmGrulm().Window();
    if (!repaint && last.plan == plan && last.table == table && last.locked == Tbl.ResizeLock) return;
    Layout_Apply(*plan, repaint);
    last = {table, plan, Tbl.ResizeLock};
}
