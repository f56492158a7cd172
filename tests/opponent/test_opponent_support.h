/*
 * Builds a test fixture on LaidTableTest that installs the opponent code, calls
 * Hooks_PlayUnattended and runs Check after every move through Opponent_MoveDone. Check tallies
 * each card number across stock, used pile, centres and every seat, and keeps only the first fault
 * together with the move it appeared at; tests read `fault` afterwards. Seats picks the table size
 * and levels before a game is dealt, and PlayGame then deals with a seed and drives ComputerTurn
 * until GameOver, a fault or 50 rounds.
 */
#pragma once
// A laid-out table with computer seats, a stock that is rebuilt from the used pile,
// a stalemate that ends the game, and a check that every card lies somewhere once.
#include "common/Card.h"
#include "common/Shared.h"
#include "engine/Cards.h"
#include "engine/Deal.h"
#include "engine/Flow.h"
#include "engine/Model.h"
#include "engine/Seats.h"
#include "opponent/OppState.h"
#include "opponent/TurnLoop.h"
#include "tests/support/TableTest.h"

#include <string>
#include <vector>

class OpponentTest : public LaidTableTest {
  protected:
    void SetUp() override {
        LaidTableTest::SetUp();
        Opponent_Reset();
        // Every finished move runs the card census, so a fault is tied to the move count at which
        // it first appeared.
        Opponent_MoveDone = [this] { Check(); };
        Com.AnimSteps = 1;
        Com.PlayerName = "Ada";
        Hooks_PlayUnattended();
        Opponent_Install();
    }
    void TearDown() override {
        // Level -1 puts seat 1 back as the tests' Seats(players, -1, ...) sets it; the hook is
        // emptied because its lambda captures this fixture.
        Opponent_PlaySeat1(-1);
        Opponent_MoveDone = [] {};
        LaidTableTest::TearDown();
    }

    // Where every card lies now; a fault is recorded once with the move it happened at.
    void Check() {
        ++moves;
        // Moves keep being counted after a fault, but nothing more is checked, so the first fault
        // and its move number stay as recorded.
        if (!fault.empty()) return;
        // Indexed by card number 1..TotalCards; slot 0 is unused.
        std::vector<int> seen(Com.TotalCards + 1, 0);
        auto count = [&](int number, const char* where) {
            // An out-of-range number is recorded and skipped, so `seen` is never indexed outside
            // its bounds.
            if (number < 1 || number > Com.TotalCards) {
                fault = std::string("card number out of range in ") + where;
                return;
            }
            ++seen[number];
        };
        for (int i = 1; i <= Eng.DeckCount; ++i)
            count(Eng.Deck(0, i), "stock");
        for (int i = 1; i <= Eng.UsedCount; ++i)
            count(Eng.UsedPile(0, i), "used pile");
        for (int c = 1; c <= Com.NumCenters; ++c) {
            // A centre above 12 cards is a fault, but its cards are still counted.
            if (Eng.CenterCount(c) > 12) fault = "center past its limit";
            for (int i = 1; i <= Eng.CenterCount(c); ++i)
                count(Eng.Center(0, c, i), "center");
        }
        for (int seat = 1; seat <= Com.NumPlayers; ++seat)
            CountSeat(seat, count);
        // Each card must be seen exactly once: 0 means it was lost, 2 that it lies twice, as in
        // "card 17 lies 2 times"; the loop stops at the first mismatch.
        for (int n = 1; n <= Com.TotalCards && fault.empty(); ++n)
            if (seen[n] != 1)
                fault = "card " + std::to_string(n) + " lies " + std::to_string(seen[n]) + " times";
        if (!fault.empty()) fault += " (move " + std::to_string(moves) + ")";
    }

    template <typename Count> void CountSeat(int seat, Count& count) {
        // The seat on turn is read from the working set in Eng rather than its record; seat 1
        // counts as working only when Opponent_Seat1Level is not negative.
        const bool working = seat == Com.Pturn && (seat != 1 || Opponent_Seat1Level() >= 0);
        // The human's cards sit in the Player arrays: side pile, hand slots 2 to 10 and four hold
        // piles.
        if (seat == 1 && !working) {
            for (int i = 1; i <= Eng.PlayerSideCount; ++i)
                count(Eng.PlayerSide(0, i), "side");
            for (int s = 2; s <= 10; ++s)
                if (Eng.PlayerCards(0, s) != 0) count(Eng.PlayerCards(0, s), "human cards");
            for (int p = 1; p <= 4; ++p) {
                if (Eng.PlayerHoldCount(p) > kHoldCovered) fault = "human hold pile past its limit";
                for (int i = 1; i <= Eng.PlayerHoldCount(p); ++i)
                    count(Eng.PlayerHold(0, p, i), "human hold");
            }
            return;
        }
        const SeatRecord* rec = working ? nullptr : &SeatRecordOf(seat);
        const int sideCount = rec ? rec->RecSideCount : Eng.SeatSideCount;
        for (int i = 1; i <= sideCount; ++i)
            count(rec ? rec->RecSide(0, i) : Eng.SeatSide(0, i), "side");
        for (int s = 2; s <= 6; ++s) {
            const int n = rec ? rec->RecCards(0, s) : Eng.SeatCards(0, s);
            if (n != 0) count(n, "hand");
        }
        for (int p = 1; p <= 4; ++p) {
            // Entry 1 of the hold info is the pile's depth; only the first kHoldPlaces positions
            // are counted even when the depth runs past them.
            const int d = rec ? rec->RecHoldInfo(p, 1) : Eng.SeatHoldInfo(p, 1);
            if (d > kSeatHoldLimit) fault = "hold pile past its limit";
            for (int i = 1; i <= d && i <= kHoldPlaces; ++i)
                count(rec ? rec->RecHold(0, p, i) : Eng.SeatHold(0, p, i), "hold");
        }
    }

    static bool GameOver() {
        // Stale mode 1, an empty human side pile, or any computer seat whose record shows an empty
        // side pile ends the game.
        if (Eng.StaleMode == 1 || Eng.PlayerSideCount == 0) return true;
        for (int seat = 2; seat <= Com.NumPlayers; ++seat)
            if (SeatRecordOf(seat).RecSideCount == 0) return true;
        return false;
    }

    // Seats 2 to n at their levels; seat 1 played by the same code at level1.
    void Seats(int players, int level1, int others) {
        Table(players);
        Opponent_PlaySeat1(level1);
        // All three computer records get the level, even seats beyond `players`.
        for (int seat = 2; seat <= 4; ++seat)
            SeatRecordOf(seat).RecLevel = others;
    }

    // Deals and plays one whole game; false when it did not end.
    bool PlayGame(unsigned seed) {
        platform::Svc().random.Randomize(seed);
        // No question about leaving a game the last one has already ended.
        Eng.SeatSideCount = 0;
        // Both flags are cleared before dealing, as the last game's loop may have stopped with a
        // turn still marked open.
        Eng.CompTurnActive = Eng.TableBusy = false;
        const int turns = Opponent_TurnsEnded();
        Game_New();
        // At most 50 computer turns; a recorded fault stops the loop early.
        for (int round = 0; round < 50 && !GameOver() && fault.empty(); ++round)
            ComputerTurn();
        // A game already over at the deal, with no turn ended, returns false.
        return GameOver() && Opponent_TurnsEnded() > turns;
    }

    std::string fault;
    int moves = 0;
};
