// The controls a player must press to go on, on every screen, table, role and moment that shows
// them: whole in the window on the screen, and under nothing the table shows then.
#include "layout/LayoutPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

// What the table shows at one moment of a game, besides what its plan shows.
struct Moment {
    const char* name;
    bool deal;      // the DEAL button waits for a press
    QString notice; // the status box's notice
    bool peek;      // the peek label under the DEAL button
};

// Who plays at this table: the notices its moments show and the names and picture of its seats.
struct Role {
    const char* name;
    std::vector<Moment> moments;
    std::array<QString, 3> names;
    QSize avatar;
};

QString HostRules(int players, int centers) {
    QString text = QStringLiteral("Number of players is %1\r\n").arg(players);
    if (players == 2) text += QStringLiteral("Number of centers is %1\r\n").arg(centers);
    return text +
           QStringLiteral("To change number of players or centers, go to Internet Menu, Host Setup.\r\n"
                          "Press F2 or choose New to start the game.");
}

std::vector<Role> Roles(int players, int centers) {
    const QString waiting =
        QStringLiteral("Waiting for opponent(s) to click their DEAL button so the game can begin");
    const QString begin = QStringLiteral("Click the DEAL button to begin.");
    const QString resume = QStringLiteral("Click the Deal button to resume this game.");
    const QString connected = QStringLiteral(" Connected! \r\n Waiting for dealer to start game... ");
    // Players who joined keep names as long as the login allows; their pictures take any shape.
    const std::array<QString, 3> people = {QStringLiteral("Bartholomew Grimsby"), QStringLiteral("Al"),
                                           QStringLiteral("Wilhelmina Stoneford")};
    std::vector<Role> roles = {{"local game",
                                {{"before the first deal", true, {}, false},
                                 {"after a game's end", true, {}, false},
                                 {"after a stalemate", false, {}, false}},
                                {QStringLiteral("Grulm"), QStringLiteral("Torvek"), QStringLiteral("Oskrel")},
                                QSize(130, 130)},
                               {"host",
                                {{"before the first deal", false, HostRules(players, centers), false},
                                 {"waiting for the remotes' DEAL", false, waiting, false},
                                 {"after a stalemate", false, {}, false}},
                                people,
                                QSize(96, 128)}};
    for (int seat = 2; seat <= players; ++seat) {
        std::array<QString, 3> seen = people;
        std::rotate(seen.begin(), seen.begin() + (seat - 2), seen.begin() + (players - 1));
        roles.push_back({seat == 2   ? "remote at seat 2"
                         : seat == 3 ? "remote at seat 3"
                                     : "remote at seat 4",
                         {{"before the first deal", false, connected, false},
                          {"waiting for the remotes' DEAL", true, begin, false},
                          {"after a game's end", true, begin, false},
                          {"a saved game resumed", true, resume, true},
                          {"after a stalemate", false, {}, false}},
                         seen,
                         QSize(128, 96)});
    }
    return roles;
}

// What may show over a control at any moment of a game: what the plan shows, the turn arrows and
// the emote icon; not the icon menu's own panel nor what the tutorial and the keys put on the table.
bool MayShow(const PlacedControl& c, const Moment& m) {
    if (c.name == QLatin1String("StatusMsg")) return !m.notice.isEmpty();
    if (c.name == QLatin1String("LabelPeek")) return m.peek;
    if (c.name == QLatin1String("cmdDeal")) return m.deal;
    if (c.name.In(
            {QLatin1StringView("ImgTurn1"), QLatin1StringView("ImgTurn2"), QLatin1StringView("imgIcon")}))
        return true;
    return Layout_Shows(c) ||
           (c.visible && c.name.In({QLatin1StringView("imgMenu"), QLatin1StringView("Label9")}));
}

std::string Text(const PlacedControl& c) {
    const auto n = [](double v) { return QString::number(v); };
    const QRectF& r = c.rect;
    return QStringLiteral("%1(%2) (%3,%4 %5x%6)")
        .arg(c.name, n(c.index), n(r.x()), n(r.y()), n(r.width()), n(r.height()))
        .toStdString();
}

// The control lies whole in the window's room above its status bar, and nothing the moment may
// show is stacked over it.
void ExpectPressable(const LayoutPlan& plan, const PlacedControl& c, const Moment& m) {
    const double bar = plan.inputs.statusBarShown ? plan.inputs.statusBarHeight : 0;
    const QRectF room(-1, -1, plan.window.width() + 2, plan.window.height() - bar + 2);
    EXPECT_TRUE(room.contains(c.rect)) << Text(c) << " past the window";
    for (const PlacedControl& o : plan.controls)
        if (&o != &c && o.stack > c.stack && MayShow(o, m) && Layout_Overlap(o.rect, c.rect))
            ADD_FAILURE() << Text(o) << " over " << Text(c);
}

TEST(ControlsToPressTest, EveryControlToPressLiesOnTheScreenUnderNothingInEveryRoleAndMoment) {
    const QSize screens[] = {{640, 480},   {800, 600},  {1024, 768}, {1152, 864},  {1280, 720},
                             {1280, 1024}, {1366, 768}, {1440, 900}, {1920, 1080}, {854, 480}};
    const std::pair<int, int> tables[] = {{2, 3}, {2, 4}, {3, 4}, {4, 4}};
    // A window manager's frame round the window, and a status bar as Qt draws it.
    const QMargins frame(1, 22, 1, 1);
    for (const QSize screen : screens)
        for (const auto& [players, centers] : tables)
            for (int mode = 0; mode <= 3; ++mode)
                for (const Role& role : Roles(players, centers)) {
                    LayoutInputs in;
                    in.screenWidthTw = screen.width() * 15;
                    in.screenHeightTw = screen.height() * 15;
                    in.players = players;
                    in.centers = centers;
                    in.mode = DisplayMode(mode);
                    in.window = QSize(screen.width(), screen.height() - 60);
                    in.frame = frame;
                    in.fit = true;
                    in.statusBarHeight = 22;
                    in.avatarPicture = role.avatar;
                    in.seatNames = role.names;
                    // Moments that show the same notice share the plan.
                    std::map<QString, LayoutPlan> plans;
                    for (const Moment& m : role.moments) {
                        SCOPED_TRACE(testing::Message()
                                     << screen.width() << "x" << screen.height() << ", " << players << "/"
                                     << centers << ", mode " << mode << ", " << role.name << ", " << m.name);
                        in.statusNotice = m.notice;
                        if (!plans.count(m.notice)) plans.emplace(m.notice, Layout_Plan(in));
                        const LayoutPlan& plan = plans.at(m.notice);
                        // The window fitted to the screen lies on it under its title bar, its status
                        // bar with it; only the frame's side and bottom edges may lie off it.
                        EXPECT_LE(plan.window.width(), screen.width());
                        EXPECT_LE(plan.window.height() + frame.top(), screen.height());
                        for (const PlacedControl& c : plan.controls)
                            if ((c.name == QLatin1String("cmdDeal") && m.deal) ||
                                c.name == QLatin1String("imgMenu"))
                                ExpectPressable(plan, c, m);
                    }
                }
}

} // namespace
