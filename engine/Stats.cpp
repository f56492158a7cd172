/*
 * Counts the cards each turn plays from side pile, hand and hold places into StatsTable, shows
 * those counts on the status bar, and weighs finished runs against the session and all-time bests,
 * writing records into the high-score files. StatsAdd counts each play, and Stats_TakeBack undoes
 * human plays through the Eng.HumanPlays stack that StatsAdd fills. StatsCk runs at the end of a
 * turn, where it keeps the better run and clears the turn column. It also runs at the end of a
 * game (Pturn 0), where a local game's better best goes to StatsHigh. StatsSave and ChangeBestRun
 * carry the all-time bests between StatsTable and the profile's bestRuns.
 */
#include "engine/Stats.h"
#include "common/Shared.h"
#include "common/TextForm.h"
#include "engine/Model.h"
#include "engine/ScoreFiles.h"
#include "engine/TableForm.h"

#include <QDateTime>
#include <algorithm>
#include <vector>

namespace {

// Status-bar panels: the human's run and best run, the other seat's run and best run.
constexpr int kHumanPanel = 2;
// The panel after each of these (3 and 7) shows that player's best run, which StatsCk writes
// through panel + 1.
constexpr int kSeatPanel = 6;

// Writable reference into the statistics table, so callers can both read and increment cells.
int& T(int column, int row) {
    return Eng.StatsTable(column, row);
}

// Total of three consecutive rows: side 2, hand 3 and hold 0 give 5.
int Sum(int column, int firstRow) {
    return T(column, firstRow) + T(column, firstRow + 1) + T(column, firstRow + 2);
}

void CopyRows(int from, int to, int firstRow) {
    for (int r = firstRow; r < firstRow + 3; ++r)
        T(to, r) = T(from, r);
}

// Does nothing when no table window exists or the bar has fewer panels than asked for, so counting
// goes on without a window.
void SetPanel(int panel, const QString& text) {
    if (!HasTableForm()) return;
    platform::StatusBar& bar = frmGrulm().StatusBar1;
    if (panel > bar.PanelCount()) return;
    bar.Panels(panel).Text = text;
    bar.Update();
}

// The computer's record in "scores.ran" gates its entry into the lists: a run below
// the record stays out, one that reaches it becomes the new record.
bool Computer_Record(bool sideList, int score, int side) {
    platform::RecordFile scores;
    // A failed open of the scores file keeps the computer's run out of the lists.
    if (!ScoreFile_Open(scores, ScoresPath(), ScoreRecord::kSize)) return false;
    const int recno = sideList ? kComputerBestSide : kComputerBestRun;
    ScoreRecord rec = ScoreRecord::Decode(scores.Read(recno));
    // The side list is gated on the side count against field A, the run list on the total against
    // field D; an equal value passes.
    if (sideList ? side < rec.A : score < rec.D) return false;
    const int row = sideList ? 3 : 0;
    // The stored record takes the computer best's side, hand and hold rows (0 to 2 for the run
    // list, 3 to 5 for the side list) and the total.
    rec.A = T(kStatsComputerBest, row);
    rec.B = T(kStatsComputerBest, row + 1);
    rec.C = T(kStatsComputerBest, row + 2);
    rec.D = score;
    return scores.Write(recno, rec.Encode());
}

} // namespace

QString Stats_RunText(int column, int firstRow) {
    QString text;
    for (int r = firstRow; r < firstRow + 3; ++r)
        text += NumStr(T(column, r)) + QLatin1Char('-');
    return text + QStringLiteral(" [") + NumStr(Sum(column, firstRow)) + QStringLiteral(" ]");
}

// Slot 1 is the side pile (row 0), slots 2 to 6 the hand (row 1) and 7 to 10 the hold places (row
// 2); any other slot or player is ignored.
void StatsAdd(int slot, int who) {
    int row = -1;
    if (slot == 1)
        row = 0;
    else if (slot >= 2 && slot <= 6)
        row = 1;
    else if (slot >= 7 && slot <= 10)
        row = 2;
    if (row < 0 || (who != kStatsHumanTurn && who != kStatsSeatTurn)) return;
    if (who == kStatsHumanTurn) Eng.HumanPlays.push_back(slot);
    // Both the run rows and the side-run rows grow, saturating instead of overflowing; only human
    // plays are remembered, so Stats_TakeBack can undo them.
    T(who, row) = Saturate16(T(who, row) + 1LL);
    T(who, row + 3) = Saturate16(T(who, row + 3) + 1LL);
    SetPanel(who == kStatsHumanTurn ? kHumanPanel : kSeatPanel, Stats_RunText(who));
}

bool StatsCk(int cur, int best) {
    int panel = kHumanPanel;
    // The human's panel is the default; a seat on turn or an empty seat side pile switches to the
    // seat's panel, but the human on turn or an empty human side pile switches back, so the second
    // test wins.
    if ((Com.Pturn >= 2 && Com.Pturn <= 4) || Eng.SeatSideCount == 0) panel = kSeatPanel;
    if (Com.Pturn == 1 || Eng.PlayerSideCount == 0) panel = kHumanPanel;
    const bool over = Com.Pturn == 0;
    const int sumCur = Sum(cur, 0);
    const QString text = Stats_RunText(cur);
    // A record beats a best there was: the first runs of a player fill the lists quietly, and
    // a run that only equals the best (as the session's best does once it is saved) is none.
    bool record = false;

    // An empty run is not compared. A run is better only with a strictly higher total: 2-3-0 (5)
    // against 1-1-1 (3) replaces the best, which is shown on the next panel during play or sent to
    // the high-score list at a local game's end.
    if (sumCur != 0) {
        const int sumBest = Sum(best, 0);
        if (sumCur > sumBest) {
            CopyRows(cur, best, 0);
            if (!over) {
                SetPanel(panel + 1, Stats_RunText(best));
            } else if (Local()) {
                StatsHigh(best, kRunFirst, kRunLast, 0, sumCur, T(best, 0));
                record = sumBest > 0;
            }
        }
        // The side run compares side-pile cards first (row 3), then the total of rows 3 to 5; an
        // exact tie still copies the rows but is no record. The best's side rows are read before
        // they are overwritten.
        if (T(cur, 3) != 0 || T(best, 3) != 0) {
            const int sideCur = Sum(cur, 3), sideBest = T(best, 3), sideBestSum = Sum(best, 3);
            const bool better = T(cur, 3) > sideBest || (T(cur, 3) == sideBest && sideCur > sideBestSum);
            if (better || (T(cur, 3) == sideBest && sideCur == sideBestSum)) CopyRows(cur, best, 3);
            if (better && over && Local()) {
                StatsHigh(best, kSideFirst, kSideLast, 3, sideCur, T(best, 3));
                record = record || sideBest > 0;
            }
        }
    }
    if (record) StatsNotify();
    // Only during play is the turn column cleared for the next turn; at the game's end it keeps
    // the last run.
    if (!over) {
        SetPanel(panel, text);
        for (int r = 0; r <= 5; ++r)
            T(cur, r) = 0;
        if (cur == kStatsHumanTurn) Eng.HumanPlays.clear();
    }
    return record;
}

void Stats_ShowRuns() {
    SetPanel(kHumanPanel, Stats_RunText(kStatsHumanTurn));
    SetPanel(kSeatPanel, Stats_RunText(kStatsSeatTurn));
    if (Sum(kStatsHumanSession, 0) != 0) SetPanel(kHumanPanel + 1, Stats_RunText(kStatsHumanSession));
}

void Stats_TakeBack(int plays) {
    // Each undone play lowers both the run and side-run rows of its source, never below zero, and
    // the loop stops early once no plays are left on the stack.
    for (; plays > 0 && !Eng.HumanPlays.empty(); --plays) {
        const int slot = Eng.HumanPlays.back();
        Eng.HumanPlays.pop_back();
        const int row = slot == 1 ? 0 : slot <= 6 ? 1 : 2;
        T(kStatsHumanTurn, row) = std::max(0, T(kStatsHumanTurn, row) - 1);
        T(kStatsHumanTurn, row + 3) = std::max(0, T(kStatsHumanTurn, row + 3) - 1);
    }
    SetPanel(kHumanPanel, Stats_RunText(kStatsHumanTurn));
}

void StatsNotify() {
    if (!HasTableForm()) return;
    Label& peek = frmGrulm().LabelPeek;
    peek.SetVisible(true);
    peek.SetCaption(QStringLiteral("New Stats Record!\r\n"));
}

void StatsHigh(int who, int first, int last, int row, int score, int side) {
    // Which list this is follows from the first index alone; entries are then ranked by side count
    // or by total.
    const bool sideList = first == kSideFirst;
    const int compared = sideList ? side : score;
    platform::RecordFile file;
    if (who == kStatsComputerBest) {
        if (!Computer_Record(sideList, score, side)) return;
        if (!ScoreFile_Open(file, HighScorePath(), HighScore::kSize)) return;
        // The main personality keeps one entry per list: its old one goes.
        for (int i = first; i <= last; ++i) {
            if (HighScore::Decode(file.Read(i)).Name.trimmed() != QLatin1String(kMainPersonality)) continue;
            // Entries after it move up one place and the last place is blanked, which frees room
            // before the new entry is placed.
            for (int j = i + 1; j <= last; ++j)
                file.Write(j - 1, file.Read(j));
            file.Write(last, HighScore{}.Encode());
            break;
        }
    } else if (!ScoreFile_Open(file, HighScorePath(), HighScore::kSize)) {
        return;
    }

    int place = 0;
    // The new entry goes above the first entry that is lower, or equal in the run list, so it
    // ranks ahead of an equal older total; in the side list an equal side count also needs a total
    // no higher than the new one. Example: totals 20, 15 and 10 with a score of 15 give the second
    // place.
    for (int i = first; i <= last && place == 0; ++i) {
        const HighScore h = HighScore::Decode(file.Read(i));
        const int value = sideList ? h.Side : h.Total;
        if (value < compared || (value == compared && (!sideList || score >= h.Total))) place = i;
    }
    if (place == 0) return;
    // Entries from that place down move one further, and the last one falls off the list.
    for (int j = last - 1; j >= place; --j)
        file.Write(j + 1, file.Read(j));
    HighScore entry;
    entry.When = OleDate(QDateTime::currentDateTime());
    // Runs other than the human best's are entered under the main personality's name.
    entry.Name = who == kStatsHumanBest ? Com.PlayerName : QString::fromLatin1(kMainPersonality);
    entry.Side = T(who, row);
    entry.Hand = T(who, row + 1);
    entry.Hold = T(who, row + 2);
    entry.Total = score;
    file.Write(place, entry.Encode());
}

void StatsSave(int cur, int best, BArray<int, 2>& bestRuns) {
    // For the human, column 0 is first loaded from the profile, so the comparison is against the
    // all-time best stored there.
    if (best == kStatsHumanBest) {
        for (int r = 0; r <= 2; ++r) {
            T(0, r) = bestRuns(0, r);
            T(0, r + 3) = bestRuns(1, r);
        }
    }
    StatsCk(cur, best);
    // bestRuns holds the human's run and side-run rows in columns 0 and 1, and the computers' in
    // columns 2 and 3.
    const int c = best == kStatsHumanBest ? 0 : 2;
    for (int r = 0; r <= 2; ++r) {
        bestRuns(c, r) = T(best, r);
        bestRuns(c + 1, r) = T(best, r + 3);
    }
}

void ChangeBestRun(const BArray<int, 2>& bestRuns) {
    for (int r = 0; r <= 2; ++r) {
        T(kStatsHumanBest, r) = bestRuns(0, r);
        T(kStatsHumanBest, r + 3) = bestRuns(1, r);
        T(kStatsComputerBest, r) = bestRuns(2, r);
        T(kStatsComputerBest, r + 3) = bestRuns(3, r);
    }
}
