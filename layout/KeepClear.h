#pragma once
// The room the winner's notice and the rule messages need, and where the message label shows
// them clear of the table.
#include <QFont>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// What the message label keeps room for besides the fixed notices: a rule message, and the
// opponent's name the winner's notices carry.
struct NoticeReserve {
    QString rule, name;
    bool operator==(const NoticeReserve&) const = default;
};
// The height the longest winner's notice, or the rule message, takes in `font` wrapped in `width`.
double Notice_HeightFor(const QFont& font, double width, const NoticeReserve& rule);
// The room kept for `ruleMessage`, the longest rule message, and the longest of the seats' names.
NoticeReserve Notice_ReserveFor(const QString& ruleMessage, const std::array<QString, 3>& seatNames);
// What the message label keeps off: everything (`all`), and short of room, only what the player
// reads or presses with it (`essentials`: the cards, the deal button, the comment line, the
// player's own name).
struct NoticeKeepOff {
    std::vector<QRectF> all, essentials;
};
// The message label's box and font size once fitted: in `font` where it
// finds room, else in the largest smaller font that does, else squeezed where most of it shows.
struct NoticeFitted {
    QRectF box;
    double fontSize = 0;
};
NoticeFitted Notice_FitAmong(const QRectF& line, const QFont& font, const NoticeKeepOff& keepOff,
                             double bottom, double width, const NoticeReserve& rule);
// A message fitted onto the centre frame's bottom edge, which would cross its first line, goes down
// to start under the edge where the room there holds it clear of `keepOff`, in a half point smaller
// font if it must, down to the smallest that reads well; elsewhere, or short of room, as fitted.
NoticeFitted Notice_OffFrameEdge(const NoticeFitted& fitted, const QRectF& frame, double bottom, QFont font,
                                 const NoticeReserve& rule, const std::vector<QRectF>& keepOff);
