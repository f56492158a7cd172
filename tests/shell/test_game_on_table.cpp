// Whether a game is on the table, and what the commands make of it: a save of an empty table,
// Previous Turn after the program started again, and a drag that a command ends.
#include "engine/Deal.h"
#include "engine/Discard.h"
#include "engine/GameEnd.h"
#include "opponent/TurnLoop.h"
#include "shell/KeyCommand.h"
#include "shell/MenuCommands.h"
#include "shell/SavedIdentity.h"
#include "table/Drag.h"
#include "tests/shell/test_saved_support.h"

#include <functional>

namespace {

using platform::vbOK;

constexpr int kKeyBackspace = 8, kKeyF2 = 113, kKeyF4 = 115;

class GameOnTableTest : public SavedTest {
  protected:
    void SetUp() override {
        SavedTest::SetUp();
        Menu_Reset();
        Keys_Reset();
        MenuWin = MenuWindowsT{};
        MenuWin.SaveDialog = [this](bool restore) {
            ++dialogs;
            Sav.DialogCancelled = pick == 0;
            Sav.SaveSlot = pick;
            Sav.SaveName = restore ? QString() : QStringLiteral("mine");
            whileOpen();
        };
        kept = GameEndHooks;
        GameEndHooks.GameRecorded = [](std::int32_t id) { SavedGames_MarkRecorded(id); };
        GameEndHooks.GameEnded = [](std::int32_t id) { SavedGames_MarkEnded(id); };
        Put({.players = 2, .centers = 3, .seed = 11});
        Opponent_Install();
        TempMoves_Open(true);
        platform::Svc().random.Randomize(4);
    }
    void TearDown() override {
        GameEndHooks = kept;
        MenuWin = MenuWindowsT{};
        TempMoves_Open(false);
        Menu_Reset();
        Keys_Reset();
        SavedTest::TearDown();
    }
    // A game dealt and `turns` of the human's turns played against the computer.
    void Deal(int turns) {
        Com.Pturn = 0;
        Game_New();
        for (int hold = 7; hold < 7 + turns; ++hold) {
            Eng.SourceSlot = 2;
            Eng.TargetHold = hold;
            Player_EndTurn();
        }
        ASSERT_EQ(Com.Pturn, 1);
    }
    // The program started again on the same files: an empty table, no game begun in this run.
    static void Restart() {
        Table_Clear();
        static_cast<GameRun&>(Eng) = GameRun{};
        Com.Pturn = 1; // as the program starts
        Com.MoveCounter = 0;
        frmGrulm().cmdDeal.SetVisible(true);
    }
    void ExpectRefused(const QString& text, const std::string& what) {
        ASSERT_FALSE(svc.boxes->shown.empty()) << what;
        EXPECT_EQ(svc.boxes->shown.back().text, text) << what;
        svc.boxes->shown.clear();
    }
    GameEndHooksT kept;
    std::function<void()> whileOpen = [] {};
    int dialogs = 0;
    int pick = 1;
};

// The ways a game leaves the table, each ending it.
const std::pair<const char*, std::function<void()>> kEndings[] = {
    {"won", [] { (Eng.PlayerSideCount = 0, Game_End()); }},
    {"lost", [] { (Eng.SeatSideCount = 0, Game_End()); }},
    // A new game begun over it, closed before its deal was saved.
    {"given up", [] { Game_Begin(); }},
};

TEST_F(GameOnTableTest, AnEmptyTableIsNoGameToSaveAndTheSlotsKeepTheirGames) {
    const std::pair<const char*, std::function<void()>> empties[] = {
        {"the next start", [] { Restart(); }},
        {"a cleared table", [] { Table_Clear(); }},
        {"a won game", kEndings[0].second},
    };
    for (const auto& [what, empty] : empties) {
        Deal(1);
        MenuGame(kGameSave);
        const QByteArray saved = SavedGameFile().Read(1).Bytes();
        ASSERT_TRUE(Stored(1).HoldsCards()) << what;
        empty();
        const QByteArray lastTurn = SavedGameFile().Read(kAutoSaveCopy).Bytes();
        EXPECT_FALSE(Game_OnTable()) << what;
        const int opened = dialogs;
        svc.boxes->Expect(vbOK);
        MenuGame(kGameSave);
        ExpectRefused(QStringLiteral("There's no game to save!"), what);
        EXPECT_EQ(dialogs, opened) << what;
        Game_AutoSave();
        EXPECT_EQ(SavedGameFile().Read(1).Bytes(), saved) << what;
        EXPECT_EQ(SavedGameFile().Read(kAutoSaveCopy).Bytes(), lastTurn) << what;
    }
}

TEST_F(GameOnTableTest, AGameThatLeavesTheTableWhileTheSaveWindowIsOpenIsNotSaved) {
    Deal(0);
    MenuGame(kGameSave);
    const QByteArray saved = SavedGameFile().Read(1).Bytes();
    whileOpen = [] { Table_Clear(); };
    svc.boxes->Expect(vbOK);
    MenuGame(kGameSave);
    ExpectRefused(QStringLiteral("There's no game to save!"), "cleared meanwhile");
    EXPECT_EQ(SavedGameFile().Read(1).Bytes(), saved);
}

// The game left on the table by the last run comes back with F4 as that game: at the turn it
// stood at, and its end counted once.
TEST_F(GameOnTableTest, PreviousTurnAfterARestartTakesBackTheTurnTheLastRunLeft) {
    for (const int turns : {0, 1, 2}) {
        Deal(turns);
        const QStringList left = Model();
        const std::int32_t id = Eng.GameId;
        Restart();
        KeyCommand(kKeyF4, 0);
        ExpectSameModel(Model(), left, "after " + std::to_string(turns) + " turns");
        EXPECT_TRUE(svc.boxes->shown.empty());
        EXPECT_TRUE(Game_OnTable());
        EXPECT_FALSE(frmGrulm().cmdDeal.Visible());
        EXPECT_EQ(Eng.GameId, id);
        EXPECT_EQ(Eng.TurnCount, 1);
    }
}

// A game that ended is not brought back by F4, in the same run or after a restart; Restart
// Current Game still has its start.
TEST_F(GameOnTableTest, PreviousTurnNeverBringsBackAGameThatEnded) {
    for (const auto& [what, end] : kEndings) {
        Deal(2);
        end();
        const QStringList ended = Model();
        svc.boxes->Expect(vbOK);
        KeyCommand(kKeyF4, 0);
        ExpectRefused(QStringLiteral("No move to restore!"), what);
        Restart();
        const QStringList empty = Model();
        svc.boxes->Expect(vbOK);
        KeyCommand(kKeyF4, 0);
        ExpectRefused(QStringLiteral("No move to restore!"), std::string(what) + " after a restart");
        ExpectSameModel(Model(), empty, what);
        EXPECT_TRUE(Stored(kGameStart).HoldsGame()) << what;
        (void)ended;
    }
    // Nothing dealt yet: the files hold no turn.
    SavedGameFile().Write(kAutoSaveEven, SavedGame{}.Encode());
    SavedGameFile().Write(kAutoSaveOdd, SavedGame{}.Encode());
    svc.boxes->Expect(vbOK);
    KeyCommand(kKeyF4, 0);
    ExpectRefused(QStringLiteral("No move to restore!"), "no game saved");
}

// Every command that changes the table under a held card sends the card's place home first;
// the release that follows finds no drag.
TEST_F(GameOnTableTest, ACommandEndsADragWithTheCardHome) {
    TableForm& f = frmGrulm();
    const double unit = f.ScaleMode() == platform::vbTwips ? platform::kTwipsPerPixel : 1;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"New Game", [] { KeyCommand(kKeyF2, 0); }},
        {"Backspace", [] { KeyCommand(kKeyBackspace, 0); }},
        {"Previous Turn", [] { KeyCommand(kKeyF4, 0); }},
        {"Restore", [] { MenuGame(kGameRestore); }},
        {"Restart Current Game", [this] { (svc.boxes->Expect(vbOK), MenuGame(kGameRestart)); }},
        {"a peer's line clearing the table", [] { frmGrulm().Table_Clear(); }},
    };
    for (const auto& [what, command] : commands) {
        Deal(1);
        MenuGame(kGameSave); // slot 1 for the restore
        PictureBox& place = f.Picture7(2);
        const QRectF home(place.LeftPx(), place.TopPx(), place.WidthPx(), place.HeightPx());
        Picture7_MouseDown(2, 1, 0, 10 * unit, 10 * unit);
        ASSERT_TRUE(Eng.DragOn) << what;
        const double dx = f.PicCenter(1).LeftPx() - home.left(), dy = f.PicCenter(1).TopPx() - home.top();
        Picture7_MouseMove(2, 1, 0, (10 + dx) * unit, (10 + dy) * unit);
        ASSERT_NE(place.LeftPx(), home.left()) << what;
        command();
        // Ended by the command itself: the release plays nothing of the new table.
        EXPECT_FALSE(Eng.DragOn) << what;
        const QStringList after = Model();
        Picture7_MouseUp(2, 1, 0, (10 + dx) * unit, (10 + dy) * unit);
        ExpectSameModel(Model(), after, what);
        EXPECT_EQ(QRectF(place.LeftPx(), place.TopPx(), place.WidthPx(), place.HeightPx()), home) << what;
        EXPECT_FALSE(f.Picture7(0).Visible()) << what;
        svc.boxes->shown.clear();
    }
}

// Change/New Player chosen while a deal, a computer turn or the hand-over holds the table says
// nothing and comes once the table is free.
TEST_F(GameOnTableTest, ChangePlayerWaitsForTheTableAndComesOnce) {
    int logins = 0;
    MenuWin.Login = [&] { ++logins; };
    for (bool* hold : {&Eng.Starting, &Eng.CompTurnActive, &Eng.HandingOver, &Eng.TableBusy}) {
        logins = 0;
        *hold = true;
        MenuGame(kGameLogin);
        EventsUntil([] { return false; }, 50);
        EXPECT_EQ(logins, 0);
        *hold = false;
        EXPECT_TRUE(EventsUntil([&] { return logins == 1; }));
    }
    EXPECT_TRUE(svc.boxes->shown.empty());
}

} // namespace
