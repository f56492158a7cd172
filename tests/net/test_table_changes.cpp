// What the peers change while this program shows a move or waits: a layout that takes away
// the place a remote seat's card flies to, a caller taken in while the host's player presses
// New Game, and the start with an older program; the notice and the chat through later layouts.
// The scripted peers write what changes the table in the same write as the line before it.
#include "common/NetCodes.h"
#include "engine/Deal.h"
#include "engine/GameOnTable.h"
#include "engine/TurnOrder.h"
#include "layout/BesidePlan.h"
#include "layout/TableCodes.h"
#include "net/InternetSetup.h"
#include "net/Joining.h"
#include "net/NetMessage.h"
#include "net/NetShow.h"
#include "net/NetSockets.h"
#include "net/RemoteTurn.h"
#include "net/frmChat.h"
#include "net/frmPlayers.h"
#include "opponent/TurnLoop.h"
#include "opponent/WorkingSet.h"
#include "shell/KeyCommand.h"
#include "table/Display.h"
#include "table/LayoutApply.h"
#include "table/LayoutGameSize.h"
#include "table/Redraw.h"
#include "table/WindowPlaces.h"
#include "tests/net/PeerTableTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kF2Key = 113;

class TableChanges : public PeerTableTest {
  protected:
    void SetUp() override {
        PeerTableTest::SetUp();
        Com.PlayerName = "Ada";
    }
    void TearDown() override {
        release = true;
        PeerTableTest::TearDown();
        ConnectionWindow_Show = [] { frmPlayers().Show(true); };
    }
    // This program as the remote in host seat 2 of a table of `players`, connected.
    void Remote(PeerListener& host, int players) {
        JoinAsRemote(host, players);
        Com.NetGame = players - 1;
        Com.NetSeat = 1;
        Net.NetReady = 1;
    }
    // A table where `seat` holds in hand a card that fits center pile `pile`; its slot.
    int CardFor(int seat, int pile) {
        for (unsigned seed = 1;; ++seed) {
            FillTable(seed);
            const SeatRecord& r = SeatRecordOf(seat);
            for (int s = 2; s <= 6; ++s)
                if (r.RecCards(0, s) != 0 && r.RecCards(1, s) == Eng.CenterCount(pile) + 1) return s;
        }
    }
    void OnTurn(int seat) {
        Com.Pturn = seat;
        WhosOnFirst();
        WorkingSet_Load();
        Eng.TurnResumedOpp = 1;
        Com.NetState = kNetNone;
    }
    std::atomic<bool> release = false;
    std::vector<QByteArray> got;
};

// A seat's play to center pile 4, a move inside its hand or a discard comes in one write
// with the end of the game and a layout for two players, which has no seat 3 and no fourth
// pile: what the move shows stops with the game it belonged to, nothing faults, and the
// layout is answered.
TEST_F(TableChanges, ALayoutThatTakesAwayAMovesPlaceStopsTheMove) {
    struct Case {
        int mover;
        const char* to;
    } cases[] = {{2, "4"}, {3, "4"}, {3, "16"}, {3, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.mover << " to " << c.to);
        PeerListener host;
        Remote(host, 3);
        const int slot = CardFor(c.mover, 4);
        const QByteArray move = "PC  " + QByteArray::number(slot) + "# " + c.to + "\n";
        got.clear();
        release = false;
        peer = std::thread([&] {
            PeerSocket p(host.Accept());
            p.Send(move + "EG\nLO  2  1\n");
            got = {p.Line(), p.Line()};
            Peer_Until(release);
        });
        ASSERT_TRUE(Pump([] { return Winsock1().State(0) == platform::sckConnected; }));
        OnTurn(c.mover);
        Opponent();
        release = true;
        peer.join();
        EXPECT_EQ(got, (std::vector<QByteArray>{"PC\n", "LO\n"}));
        EXPECT_TRUE(svc.boxes->shown.empty()) << svc.boxes->shown.front().text.toStdString();
        EXPECT_EQ(Com.NumPlayers, 2);
        EXPECT_EQ(Com.NumCenters, 3);
        EXPECT_EQ(Com.Pturn, 0);
        EXPECT_FALSE(Net.RemoteTurnRunning);
        Net_Reset();
        svc.boxes->shown.clear();
    }
}

// The host's player starts a new game while this program waits for the host's first move: the
// turn it broke off leaves the new table alone, so DEAL stays and its press answers the host.
TEST_F(TableChanges, TheHostsNewGameDuringItsOwnTurnIsAnsweredByTheDealPress) {
    PeerListener host;
    Remote(host, 2);
    FillTable(3);
    peer = std::thread([&] {
        PeerSocket p(host.Accept());
        p.Send("GS\n");
        got = {p.Line()};
        p.Send("EG\n"); // ends the set-up's wait for the stock
        Peer_Until(release);
    });
    ASSERT_TRUE(Pump([] { return Winsock1().State(0) == platform::sckConnected; }));
    OnTurn(2);
    Netl.Opponent = [] { Opponent(); };
    Opponent_Install();
    Hooks.ComputerTurn();
    EXPECT_TRUE(form->cmdDeal.Visible());
    EXPECT_EQ(form->Label9(kLblMessage).Caption(), "\r\nHOST began a NEW GAME!");
    cmdDeal_Click();
    release = true;
    peer.join();
    EXPECT_EQ(got, std::vector<QByteArray>{"GS\n"});
}

// The host's player presses F2 while a late caller is being taken in, between the caller's
// identification and its name: no game starts inside that wait, the caller is seated and
// the table's layout goes to both players.
TEST_F(TableChanges, NewGameWaitsForTheCallerBeingTakenIn) {
    const int port = HostListening(3);
    std::vector<QByteArray> bo, cy;
    std::atomic<bool> seated = false, pressed = false;
    peer = std::thread([&, port] {
        PeerSocket a, b;
        if (!a.Connect(port)) return;
        a.Line();
        a.Send("IP Vornhelm Online^ 9. 6. 0\n");
        a.Line();
        a.Send("NM Bo\n");
        Peer_Until(seated);
        if (!b.Connect(port)) return;
        b.Line();
        b.Send("IP Vornhelm Online^ 9. 6. 0\n");
        cy.push_back(b.Line());
        Peer_Until(pressed);
        b.Send("NM Cy\nSY  1#Cy: hello\n");
        // The first player answers what the host asks of it; neither says anything else.
        a.ReadTimeout(300);
        b.ReadTimeout(300);
        for (QByteArray l = a.Line(); !l.isEmpty(); l = a.Line()) {
            bo.push_back(l);
            a.Send(l.left(2) + "\n");
        }
        for (QByteArray l = b.Line(); !l.isEmpty(); l = b.Line())
            cy.push_back(l);
    });
    ASSERT_TRUE(Pump([] { return Com.NetGame == 1 && Com.NetSockets[1].Seat != 0; }));
    Net.NetReady = 1;
    seated = true;
    QTimer f2;
    QObject::connect(&f2, &QTimer::timeout, [&] {
        if (pressed || Com.NetGame != 2) return;
        KeyCommand(kF2Key, 0);
        pressed = true;
    });
    f2.start(1);
    svc.boxes->Expect(platform::vbYes); // "New opponent joining"
    ASSERT_TRUE(Pump([] { return Com.NetSockets[2].Seat != 0; }));
    peer.join();
    EXPECT_TRUE(pressed);
    for (const auto* lines : {&bo, &cy})
        for (const QByteArray& l : *lines)
            EXPECT_FALSE(l.startsWith("GS")) << "a game started inside the wait";
    ASSERT_FALSE(bo.empty());
    EXPECT_TRUE(bo.front().startsWith("LO  3  1|")) << bo.front().toStdString();
    ASSERT_EQ(cy.size(), 2u);
    EXPECT_TRUE(cy.back().startsWith("LO  3  2|")) << cy.back().toStdString();
    ASSERT_EQ(svc.boxes->shown.size(), 1u);
    EXPECT_EQ(svc.boxes->shown.front().title, "New opponent joining");
    EXPECT_FALSE(Eng.TableBusy);
    EXPECT_FALSE(Table_CommandsHeld());
}

// An older program joins and starts its game at once: the host's notice that tells how to
// start a game goes once the game has started. The peer writes each answer with a chat line.
TEST_F(TableChanges, TheStartNoticeGoesWhenAnOlderProgramsGameStarts) {
    Table(2);
    ConnectionWindow_Show = [] {
        Com.NetGame = 99;
        Com.NetHost = 1;
    };
    Hooks.ComputerTurn = [] {};
    std::atomic<int> port = 0;
    QTimer listening;
    QObject::connect(&listening, &QTimer::timeout, [&] {
        if (port == 0 && Winsock1().State(0) == platform::sckListening) port = Winsock1().LocalPort(0);
    });
    listening.start(0);
    peer = std::thread([&] {
        Peer_Until([&] { return port != 0; });
        PeerSocket p;
        if (!p.Connect(port)) return;
        p.Line();
        p.Send("IP Vornhelm Online^ 7. 4. 0\n");
        p.Line();
        p.Send("NM Bob\nSY  1#Bob: hello\n");
        // Each of these is answered; the layout, which goes to every player, is passed over.
        for (const char* code : {"GS", "DK", "TR"}) {
            for (QByteArray line = p.Line(); !line.isEmpty(); line = p.Line())
                if (got.emplace_back(line.left(2)) == code) break;
            p.Send(QByteArray(code) + "\nSY  2#Bob: ready\n");
        }
        Peer_Until(release);
    });
    svc.boxes->Expect(platform::vbOK); // told the peer is an older program
    SetupInternet();
    release = true;
    peer.join();
    EXPECT_EQ(got, (std::vector<QByteArray>{"GS", "LO", "DK", "TR"}));
    EXPECT_NE(Com.Pturn, 0);
    EXPECT_FALSE(form->StatusMsg.Visible()) << form->StatusMsg.Caption().toStdString();
}

// Every notice of the status box keeps all its lines through whatever lays the table out after
// it: the plan again, another table size, another window size.
TEST_F(TableChanges, TheStatusNoticeKeepsEveryLineThroughLaterLayouts) {
    const std::function<void()> notices[] = {
        [] { Net_ShowHostRules(); }, [this] { Table(4), Net_ShowHostRules(); },
        [] { Net_StatusShow(" Connected! \r\n Waiting for dealer... "); }};
    const std::function<void()> layouts[] = {[] { Layout_Relay(Layout_ModeAsked(), false, true); },
                                             [this] { Table(3); },
                                             [this] {
                                                 form->SetClientSizePx(680, form->Window()->height());
                                                 Layout_Relay(Layout_ModeAsked());
                                             }};
    auto holds = [this] {
        const Label& box = form->StatusMsg;
        const QRect text(
            QFontMetrics(box.Font())
                .boundingRect(QRect(0, 0, int(box.WidthPx()) - 4, 10000), Qt::TextWordWrap, box.Caption()));
        return box.Visible() && text.height() <= box.HeightPx();
    };
    for (size_t n = 0; n < std::size(notices); ++n)
        for (size_t l = 0; l < std::size(layouts); ++l) {
            Table(2);
            notices[n]();
            EXPECT_TRUE(holds()) << n;
            layouts[l]();
            EXPECT_TRUE(holds()) << n << " then " << l;
        }
}

// The chat over the table, from the table's layout: on every screen and at every table wholly on
// the screen, on no center pile and clear of the player's own places and the notice.
TEST_F(TableChanges, OnEveryScreenAndTableTheChatLiesOnTheScreenOffTheCentersAndThePlayersPlaces) {
    frmChat().Load();
    QWidget* w = frmChat().Window();
    const auto hfw = [w](int width) { return w->heightForWidth(width); };
    for (const QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
        for (const auto& [players, centers] : {std::pair{2, 3}, {2, 4}, {3, 4}, {4, 4}})
            for (const DisplayMode mode : {DisplayMode::Standard, DisplayMode::SmallUp}) {
                SCOPED_TRACE(testing::Message() << screen.width() << ", " << players << ", " << int(mode));
                LayoutInputs in = Layout_InputsNow(mode, true);
                in.screenWidthTw = screen.width() * 15, in.screenHeightTw = screen.height() * 15;
                in.players = players, in.centers = centers;
                in.window = QSize(screen.width() - 2, screen.height() - 23);
                in.frame = QMargins(1, 22, 1, 1);
                in.statusNotice = QStringLiteral("Click the Deal button to resume this game.");
                const LayoutPlan plan = Layout_Plan(in);
                const double k = screen.width() < 667 ? kChatShrink : 1; // a narrow screen's chat
                const BesideRoom room{QRect({}, screen),    {1, 22}, {}, QSize(540 * k, 380 * k),
                                      w->minimumSizeHint(), hfw, {}};
                const QRect chat = BesidePlan_Place(plan, room);
                EXPECT_TRUE(room.screen.contains(chat));
                QStringList under;
                for (const PlacedControl& c : plan.controls)
                    if (((c.name == "PicCenter" && c.index >= 1 && c.index <= centers) ||
                         (c.name == "Picture7" && c.index >= 1 && c.index <= 10) || c.name == "cmdDeal" ||
                         c.name == "imgMenu" || c.name == "StatusMsg") &&
                        chat.intersects(c.rect.toAlignedRect().translated(room.client)))
                        under << QStringLiteral("%1(%2)").arg(c.name).arg(c.index);
                EXPECT_EQ(under.join(" ").toStdString(), "");
            }
    frmChat().Unload();
}

// The table laid out anew under the open chat takes it off the center piles again; a place the
// player dragged it to is kept while it leaves them free; it steps aside for the menu's panel.
TEST_F(TableChanges, TheChatFollowsTheTableItWasOpenedOver) {
    Chat_Install();
    form->Resize = [] { Grulm_FormResize(); };
    Table(2);
    form->Show();
    Chat_Open();
    QWidget* chat = frmChat().Window();
    auto onPile = [this, chat] {
        chat->move(form->Window()->geometry().topLeft() + form->PicCenter(1).Widget()->pos());
        ASSERT_TRUE(Window_CoversCenterPile(chat));
    };
    const std::function<void()> changes[] = {[this] { Table(3); }, [this] { Table(4); },
                                             [this] { form->Window()->resize(700, 520); },
                                             [this] { Table(2); }};
    for (const auto& change : changes) {
        onPile();
        change();
        QApplication::processEvents();
        EXPECT_FALSE(Window_CoversCenterPile(chat));
    }
    frmChat().MovedByPlayer = true;
    const QPoint kept = chat->pos();
    Table(3);
    EXPECT_EQ(chat->pos(), kept);
    onPile();
    Table(2);
    EXPECT_FALSE(Window_CoversCenterPile(chat));
    chat->move(form->Window()->geometry().topLeft() + QPoint(100, 10));
    form->picPanel.SetVisible(true);
    EXPECT_FALSE(chat->isVisible());
    form->picPanel.SetVisible(false);
    EXPECT_TRUE(chat->isVisible());
    frmChat().Unload();
}

// The last player leaving a won game: the kept table keeps its names until it is cleared.
TEST_F(TableChanges, AWonGamesTableKeepsItsPlayersUntilItIsCleared) {
    NetHooks.Seats_FromProfile = [] { Eng.Seat2Rec.RecName = "Grulm"; };
    Hooks.Labels_PlayerNames = [] { Table_ShowSeats(); };
    Table(2);
    Com.NetHost = 1;
    Com.NetGame = 1;
    Com.PeerVersion = "96";
    Net.Counted[1] = true;
    Com.NetSockets[1] = {"Bo", 1, kRowInUse, 1};
    Net.NetSockCount = 1;
    Eng.Seat2Rec.RecName = "Bo";
    form->Label9(SeatNameLabel(2)).SetCaption("Bo");
    Com.Pturn = 0; // Bo has won
    Eng.SeatSideCount = 0;
    Eng.PlayerSideCount = 6;
    svc.boxes->Expect(platform::vbOK); // "Bo quit the game."
    const QByteArray go = "GO";
    Net_ProcessMessage(1, &go);
    EXPECT_EQ(Com.NetGame, 0);
    EXPECT_EQ(Eng.Seat2Rec.RecName, "Bo");
    EXPECT_EQ(form->Label9(SeatNameLabel(2)).Caption(), "Bo");
    form->Table_Clear();
    EXPECT_EQ(Eng.Seat2Rec.RecName, "Grulm");
    EXPECT_EQ(form->Label9(SeatNameLabel(2)).Caption(), "Grulm");
}

} // namespace
