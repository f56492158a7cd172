// Whether a game is on the table, and what the commands make of it.
#include "engine/Deal.h"
#include "engine/Discard.h"
#include "engine/GameEnd.h"
#include "opponent/TurnLoop.h"
#include "shell/KeyCommand.h"
#include "shell/MenuCommands.h"
#include "shell/SavedIdentity.h"
#include "table/Drag.h"
#include "tests/shell/test_saved_support.h"

namespace {

constexpr int kKeyBackspace = 8, kKeyF2 = 113, kKeyF4 = 115;

class GameOnTableTest : public SavedTest {
  protected:
    void SetUp() override {
        SavedTest::SetUp();
        Menu_Reset();
        MenuWin = MenuWindowsT{};
        MenuWin.SaveDialog = [this](bool) { (++dialogs, Sav.SaveSlot = 1, Sav.SaveName = "mine"); };
        GameEndHooks.GameRecorded = [](std::int32_t id) { SavedGames_MarkRecorded(id); };
        GameEndHooks.GameEnded = [](std::int32_t id) { SavedGames_MarkEnded(id); };
        Put({.players = 2, .centers = 3, .seed = 11});
        Opponent_Install();
        TempMoves_Open(true);
        platform::Svc().random.Randomize(4);
    }
    void TearDown() override {
        GameEndHooks = GameEndHooksT{};
        MenuWin = MenuWindowsT{};
        TempMoves_Open(false);
        SavedTest::TearDown();
    }
    // A game dealt, `turns` of the human's turns played and slot 1 saved.
    static void Deal(int turns) {
        Com.Pturn = 0;
        Game_New();
        for (int hold = 7; hold < 7 + turns; ++hold)
            (Eng.SourceSlot = 2, Eng.TargetHold = hold, Player_EndTurn());
        MenuGame(kGameSave);
    }
    // The program started again on the same files: an empty table, no game begun in this run.
    static void Restart() {
        Table_Clear();
        static_cast<GameRun&>(Eng) = GameRun{};
        Com.Pturn = 1;
    }
    void ExpectSaid(const QString& text, const std::string& what) {
        ASSERT_EQ(svc.boxes->shown.size(), 1u) << what;
        EXPECT_EQ(svc.boxes->shown.back().text, text) << what;
        svc.boxes->shown.clear();
    }
    int dialogs = 0;
};

// F4 after a restart takes back the turn the last run left, as that game; never one that ended
// (won, lost, or given up for a new game that was not dealt), there or in its own run. A table
// with no game saves nothing over the game in slot 1.
TEST_F(GameOnTableTest, PreviousTurnAfterARestartTakesBackOnlyAGameStillInPlay) {
    const struct {
        const char* what;
        void (*end)();
        bool over;
    } endings[] = {{"in play", [] {}, false},
                   {"won", [] { (Eng.PlayerSideCount = 0, Game_End()); }, true},
                   {"lost", [] { (Eng.SeatSideCount = 0, Game_End()); }, true},
                   {"given up", [] { Game_Begin(); }, true}};
    for (const auto& [what, end, over] : endings)
        for (const int turns : {0, 2}) {
            Deal(turns);
            const QStringList left = Model();
            const std::int32_t id = Eng.GameId;
            end();
            for (int n = over ? 2 : 1; n > 0; --n) {
                if (n == 1) Restart();
                const QByteArray slot = SavedGameFile().Read(1).Bytes();
                const int opened = dialogs;
                if (!Game_OnTable()) {
                    svc.boxes->Expect(platform::vbOK);
                    MenuGame(kGameSave);
                    ExpectSaid(QStringLiteral("There's no game to save!"), what);
                    Game_AutoSave();
                }
                EXPECT_EQ(SavedGameFile().Read(1).Bytes(), slot) << what;
                EXPECT_EQ(dialogs, opened) << what;
                const QStringList before = Model();
                svc.boxes->script.push_back(platform::vbOK);
                KeyCommand(kKeyF4, 0);
                if (over) ExpectSaid(QStringLiteral("No move to restore!"), what);
                ExpectSameModel(Model(), over ? before : left, what);
            }
            EXPECT_EQ(Eng.GameId, over ? 0 : id) << what;
            svc.boxes->script.clear();
        }
}

// Every command that changes the table under a held card ends the drag with the card home,
// and the release plays nothing.
TEST_F(GameOnTableTest, ACommandEndsADragWithTheCardHome) {
    TableForm& f = frmGrulm();
    const double unit = f.ScaleMode() == platform::vbTwips ? platform::kTwipsPerPixel : 1;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"New Game", [] { KeyCommand(kKeyF2, 0); }},
        {"Backspace", [] { KeyCommand(kKeyBackspace, 0); }},
        {"Previous Turn", [] { KeyCommand(kKeyF4, 0); }},
        {"Restore", [] { MenuGame(kGameRestore); }},
        {"Restart", [this] { (svc.boxes->Expect(platform::vbOK), MenuGame(kGameRestart)); }},
        {"a peer's line", [] { frmGrulm().Table_Clear(); }}};
    for (const auto& [what, command] : commands) {
        Deal(1);
        PictureBox& place = f.Picture7(2);
        const QPointF home(place.LeftPx(), place.TopPx());
        const QPointF to = QPointF(10 + f.PicCenter(1).LeftPx(), 10 + f.PicCenter(1).TopPx()) - home;
        Picture7_MouseDown(2, 1, 0, 10 * unit, 10 * unit);
        Picture7_MouseMove(2, 1, 0, to.x() * unit, to.y() * unit);
        ASSERT_NE(place.LeftPx(), home.x()) << what;
        command();
        EXPECT_FALSE(Eng.DragOn) << what;
        const QStringList after = Model();
        Picture7_MouseUp(2, 1, 0, to.x() * unit, to.y() * unit);
        ExpectSameModel(Model(), after, what);
        EXPECT_EQ(QPointF(place.LeftPx(), place.TopPx()), home) << what;
        svc.boxes->shown.clear();
    }
}

} // namespace
