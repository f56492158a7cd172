// The controls a player must press to go on, on every screen, table, role and moment that shows
// them: whole in the window on the screen, and under nothing the table shows then.
#include "layout/LayoutPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

// One moment of a game in one role: whether the DEAL button waits for a press, the status box's
// notice and whether the peek label shows under the button.
struct Moment {
    const char* name;
    bool deal;
    QString notice;
    bool peek = false;
};

// The moments of each role at a table of `players`, by seat: 0 a local game, 1 the host, 2 to 4 a
// remote sitting there.
std::vector<std::pair<int, std::vector<Moment>>> Roles(int players, int centers) {
    const QString rules =
        QStringLiteral("Number of players is %1\r\n%2To change number of players or centers, go to "
                       "Internet Menu, Host Setup.\r\nPress F2 or choose New to start the game.")
            .arg(players)
            .arg(players == 2 ? QStringLiteral("Number of centers is %1\r\n").arg(centers) : "");
    const QString begin = QStringLiteral("Click the DEAL button to begin.");
    std::vector<std::pair<int, std::vector<Moment>>> roles{
        {0,
         {{"local game before the first deal and after its end", true, {}}, {"local stalemate", false, {}}}},
        {1,
         {{"host before the first deal", false, rules},
          {"host waiting for the remotes' DEAL", false,
           QStringLiteral("Waiting for opponent(s) to click their DEAL button so the game can begin")}}}};
    for (int seat = 2; seat <= players; ++seat)
        roles.push_back({seat,
                         {{"remote connected", false,
                           QStringLiteral(" Connected! \r\n Waiting for dealer to start game... ")},
                          {"remote before the first deal and after a game's end", true, begin},
                          {"remote resuming a saved game", true,
                           QStringLiteral("Click the Deal button to resume this game."), true},
                          {"remote stalemate", false, {}}}});
    return roles;
}

// What may show over a control at the moment: what the plan shows, the turn arrows, the emote icon
// and what the moment shows; not the icon menu's own panel nor the tutorial's arrows.
bool MayShow(const PlacedControl& c, const Moment& m) {
    if (c.name == QLatin1String("StatusMsg")) return !m.notice.isEmpty();
    if (c.name == QLatin1String("LabelPeek")) return m.peek;
    if (c.name == QLatin1String("cmdDeal")) return m.deal;
    return Layout_Shows(c) || c.name.In({QLatin1StringView("ImgTurn1"), QLatin1StringView("ImgTurn2"),
                                         QLatin1StringView("imgIcon"), QLatin1StringView("imgMenu")});
}

std::string Text(const PlacedControl& c) {
    const auto n = [](double v) { return QString::number(v); };
    const QRectF& r = c.rect;
    return QStringLiteral("%1(%2) (%3,%4 %5x%6)")
        .arg(c.name, n(c.index), n(r.x()), n(r.y()), n(r.width()), n(r.height()))
        .toStdString();
}

TEST(ControlsToPressTest, EveryControlToPressLiesOnTheScreenUnderNothingInEveryRoleAndMoment) {
    const QSize screens[] = {{640, 480},   {800, 600},  {1024, 768}, {1152, 864},  {1280, 720},
                             {1280, 1024}, {1366, 768}, {1440, 900}, {1920, 1080}, {854, 480}};
    const std::pair<int, int> tables[] = {{2, 3}, {2, 4}, {3, 4}, {4, 4}};
    // Joined players' names as long as the login allows, their pictures of any shape.
    const std::array<QString, 3> people = {QStringLiteral("Bartholomew Grimsby"), QStringLiteral("Al"),
                                           QStringLiteral("Wilhelmina Stoneford")};
    for (const QSize screen : screens)
        for (const auto& [players, centers] : tables)
            for (int mode = 0; mode <= 3; ++mode)
                for (const auto& [seat, moments] : Roles(players, centers)) {
                    LayoutInputs in;
                    in.screenWidthTw = screen.width() * 15;
                    in.screenHeightTw = screen.height() * 15;
                    in.players = players;
                    in.centers = centers;
                    in.mode = DisplayMode(mode);
                    in.window = QSize(screen.width(), screen.height() - 60);
                    in.frame = QMargins(1, 22, 1, 1);
                    in.fit = true;
                    in.statusBarHeight = 22;
                    in.avatarPicture = seat == 0 ? QSize(130, 130) : QSize(96, 128);
                    in.seatNames = people;
                    // A remote sees the others from its own seat on.
                    if (seat >= 2)
                        std::rotate(in.seatNames.begin(), in.seatNames.begin() + (seat - 2),
                                    in.seatNames.begin() + (players - 1));
                    std::map<QString, LayoutPlan> plans; // moments with the same notice share the plan
                    for (const Moment& m : moments) {
                        SCOPED_TRACE(testing::Message()
                                     << screen.width() << "x" << screen.height() << ", " << players << "/"
                                     << centers << ", mode " << mode << ", seat " << seat << ", " << m.name);
                        in.statusNotice = m.notice;
                        auto at = plans.find(m.notice);
                        if (at == plans.end()) at = plans.emplace(m.notice, Layout_Plan(in)).first;
                        const LayoutPlan& plan = at->second;
                        // On the screen under the title bar with its status bar; the frame's side and
                        // bottom edges may lie off it.
                        EXPECT_LE(plan.window.width(), screen.width());
                        EXPECT_LE(plan.window.height() + in.frame.top(), screen.height());
                        const QRectF room(-1, -1, plan.window.width() + 2,
                                          plan.window.height() - in.statusBarHeight + 2);
                        for (const PlacedControl& c : plan.controls) {
                            if (!(c.name == QLatin1String("cmdDeal") && m.deal) &&
                                c.name != QLatin1String("imgMenu"))
                                continue;
                            EXPECT_TRUE(room.contains(c.rect)) << Text(c) << " past the window";
                            for (const PlacedControl& o : plan.controls)
                                if (&o != &c && o.stack > c.stack && MayShow(o, m) &&
                                    Layout_Overlap(o.rect, c.rect))
                                    ADD_FAILURE() << Text(o) << " over " << Text(c);
                        }
                    }
                }
}

} // namespace
