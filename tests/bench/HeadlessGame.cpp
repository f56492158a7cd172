/*
 * Runs whole games with nobody at the table. The constructor installs test services and resets
 * common, engine and table state. It then builds a real FrmGrulm over that state, with one-step
 * animation, short computer pauses and unattended hooks. Seats and Levels choose the number of
 * players and each seat's level. Play seeds the random source, starts a game and calls
 * ComputerTurn until a side pile is empty, a stalemate is reached or 50 rounds have passed.
 */
#include "tests/bench/HeadlessGame.h"
#include "common/Shared.h"
#include "engine/Cards.h"
#include "engine/Deal.h"
#include "engine/Flow.h"
#include "engine/Model.h"
#include "engine/Seats.h"
#include "opponent/OppState.h"
#include "opponent/TurnLoop.h"
#include "platform/TestServices.h"
#include "table/Design.h"
#include "table/Layout.h"
#include "table/Paint.h"
#include "table/Pictures.h"
#include "table/Status.h"
#include "table/TableState.h"
#include "table/frmGrulm.h"
#include "tests/support/TableSize.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// A seat wins when its side pile count reaches 0. The human is checked first, so seat 1 wins when
// both are empty. Returns 0 while nobody has won.
int Winner() {
    if (Eng.PlayerSideCount == 0) return 1;
    for (int seat = 2; seat <= Com.NumPlayers; ++seat)
        if (SeatRecordOf(seat).RecSideCount == 0) return seat;
    return 0;
}

} // namespace

HeadlessTable::HeadlessTable() {
    platform::InstallTestServices();
    Common_Reset();
    Engine_Reset();
    Table_ResetState();
    // The data folder sits under the system temp directory and is created before the form and the
    // pictures are set up.
    Com.DataPath = QDir::tempPath() + "/vornhelm-headless/";
    QDir().mkpath(Com.DataPath);
    form_ = std::make_unique<FrmGrulm>();
    Pictures_Init();
    StatusBar_Init();
    Com.AnimSteps = 1;
    Com.ComputerPause = 0.1;
    Com.SoundMode = 2;
    Com.PlayerName = "Seat one";
    Hooks_PlayUnattended();
    Opponent_Install();
}

HeadlessTable::~HeadlessTable() {
    Opponent_PlaySeat1(-1);
    form_.reset();
}

void HeadlessTable::Seats(int players, const std::array<int, 4>& levels) {
    LayTableFor(*form_, players);
    Levels(levels);
}

void HeadlessTable::Levels(const std::array<int, 4>& levels) {
    // levels[0] goes to seat 1 through Opponent_PlaySeat1, and seats 2 to 4 take levels[1] to
    // levels[3]. For example, seat 3 takes levels[2].
    Opponent_PlaySeat1(levels[0]);
    for (int seat = 2; seat <= 4; ++seat)
        SeatRecordOf(seat).RecLevel = levels[static_cast<size_t>(seat - 1)];
}

GameResult HeadlessTable::Play(unsigned seed) {
    platform::Svc().random.Randomize(seed);
    // No question about leaving a game the last one has already ended.
    Eng.SeatSideCount = 0;
    Eng.CompTurnActive = Eng.TableBusy = false;
    Eng.StaleMode = 0;
    // The opponent's turn counter runs across games, so the turns of this game are the difference
    // from this value.
    const int before = Opponent_TurnsEnded();
    Game_New();
    // ComputerTurn is called at most 50 times. A game still undecided after that returns with
    // winner 0 and ended false.
    for (int round = 0; round < 50 && Winner() == 0 && Eng.StaleMode != 1; ++round)
        ComputerTurn();
    GameResult r;
    r.winner = Winner();
    r.turns = Opponent_TurnsEnded() - before;
    r.ended = r.winner != 0 || Eng.StaleMode == 1;
    return r;
}
