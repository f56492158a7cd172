#pragma once
// What a layout works out besides the controls' places: the card size, the grid, which seats and
// piles it lays out and how the small display was scaled. The table keeps the applied one.
#include <QRectF>
#include <array>

struct LayoutState {
    int CardWidth = 71;
    int CardHeight = 96;
    static constexpr int CardStep = 80;
    int ScreenWidthTwips = 12000;
    int ScreenHeightTwips = 9000;
    bool LargeFonts = false;

    // The layout grid (pixels).
    int Seat2Top = 0, Seat2SideLeft = 0, HumanTop = 0, Seat2HandTop = 0, HumanHandLeft = 0, Seat2HandLeft = 0;
    int HumanHoldTop = 0, OppHoldTop = 0, HumanHoldLeft = 0, Seat2HoldLeft = 0, CenterTop = 0, CenterLeft = 0;
    // Raised positions of the human's rows.
    int UpSideTop = 0, UpHoldTop = 0, UpSeat2HoldTop = 0;

    // Which run-time places exist.
    bool FourthCenterLoaded = false, Seat3Loaded = false, Seat4Loaded = false;
    bool SmallDisplay = false;
    // The small display was taken because the standard one does not fit, not chosen.
    bool DisplayForced = false;
    // Three or four players: the factors the small display was scaled by, across and down, to fit
    // a narrow window.
    double TableShrink = 1, TableShrinkDown = 1;
    // What the table's fonts are scaled by, against the sizes the player chose.
    double FontScale = 1;
    bool HoldFramesMade = false;

    // Window measures: spacing of the center piles and the snap width of a drop on them.
    int CenterSpacing = 82;
    int CenterSnapWidth = 41;
    int FormWidth = 0, FormHeight = 0; // twips
    // The two display entries of the popup menu: caption and enabled.
    bool DisplayEntryEnabled[2] = {true, true};
    // The avatar's box as the layout rule puts it (pixels), before it gives way to the cards.
    QRectF AvatarRule;
    // An opponent's name moved from under its side stack, by seat: the top the layout gave
    // it and the top it was moved to (pixels), so a rescaling starts from the layout's.
    struct NameMove {
        bool moved = false;
        double from = 0, to = 0;
    };
    std::array<NameMove, 5> NameMoves{};
    // The message label's font made smaller where the longest notice fits nowhere at the size the
    // player chose: that size and the one shown (points), so the next fitting starts from the chosen.
    struct NoticeShrink {
        double chosen = 0, shown = 0;
    };
    NoticeShrink NoticeFont;
};
