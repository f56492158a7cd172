/*
 * Builds the rows that the score, statistics, best-run and high-score grids show, and maintains
 * the player records behind them. Listed players sit in preference records 2 on, and name i of
 * Prof.PlayerNames belongs to record i + 1. SS is shared: ScoreStat_StatRows loads a player's best
 * runs into it, and ScoreStat_RunRows reads them back, so the statistics must be built first for
 * the runs shown to be that player's. ScoreStat_Maintain removes, empties or moves records and
 * keeps Prof's player count, names and logged-in record in step.
 */
#include "shell/ScoreStat.h"
#include "common/Shared.h"
#include "common/TextForm.h"
#include "engine/Model.h"
#include "engine/ScoreFiles.h"
#include "shell/Profile.h"

ScoreStatState SS;

void ScoreStat_Reset() {
    SS = ScoreStatState{};
}

namespace {

constexpr int kKinds = 7;
const char* const kKindNames[kKinds] = {"All games", "vs Average", "vs Clever", "vs Ruthless",
                                        "2 players", "3 players",  "4 players"};

QString Num(int v) {
    return QString::number(v);
}

// The records of the listed players, record 2 on, up to the first without a name.
std::vector<PlayerPrefs> Players() {
    std::vector<PlayerPrefs> out;
    PlayerPrefs rec;
    for (int recno = 2; recno <= Prefs_RecordCount() && Prefs_ReadRecord(recno, &rec); ++recno) {
        if (rec.Identity(0).Name.trimmed().isEmpty()) break;
        out.push_back(rec);
    }
    return out;
}

int& StatsT(int column, int row) {
    return Eng.StatsTable(column, row);
}

// A row is the caption, three all-time best runs from SS column allTimeColumn, their sum, an empty
// cell, then three session values from Eng.StatsTable column sessionColumn and their sum; all-time
// runs 2, 5 and 1 give a sum of 8.
QStringList RunRow(const QString& caption, int allTimeColumn, int firstRow, int sessionColumn) {
    QStringList row{caption};
    int sum = 0;
    for (int r = firstRow; r < firstRow + 3; ++r) {
        row << Num(SS.BestRun(r, allTimeColumn));
        sum += SS.BestRun(r, allTimeColumn);
    }
    row << Num(sum) << QString();
    sum = 0;
    for (int r = firstRow; r < firstRow + 3; ++r) {
        row << Num(StatsT(sessionColumn, r));
        sum += StatsT(sessionColumn, r);
    }
    row << Num(sum);
    return row;
}

// Record 1 is never a logged-in player.
bool LoggedIn(int record) {
    return record >= 2 && record == Prof.PlayerRecord;
}

void EmptyRecord(int record) {
    PlayerPrefs rec;
    if (!Prefs_ReadRecord(record, &rec)) return;
    rec.Identity(0).Name.clear();
    Prefs_WriteRecord(record, rec);
}

} // namespace

// Grulm's row turns the players' totals around: 10 games with 4 player wins and margin 30 show as
// 10 games, 6 wins, 4 losses and margin -30.
GridRows ScoreStat_ScoreRows() {
    GridRows rows;
    const bool main = Eng.Seat2Rec.RecName.trimmed() == QLatin1String(kMainPersonality);
    long long games = 0, wins = 0, margin = 0;
    GridRows players;
    for (const PlayerPrefs& p : Players()) {
        players.push_back({p.Identity(0).Name.trimmed(), Num(p.Games(0)), Num(p.Wins(0)),
                           Num(p.Games(0) - p.Wins(0)), Num(p.Margin(0))});
        games += p.Games(0);
        wins += p.Wins(0);
        margin += p.Margin(0);
    }
    rows.push_back({main ? QStringLiteral("Grulm") : QStringLiteral("Grulm (& friends)"),
                    QString::number(games), QString::number(games - wins), QString::number(wins),
                    QString::number(-margin)});
    rows.insert(rows.end(), players.begin(), players.end());
    return rows;
}

GridRows ScoreStat_StatRows(int record) {
    PlayerPrefs rec;
    // An unreadable record gives a row of zeros rather than stale values.
    if (!Prefs_ReadRecord(record, &rec)) rec = PlayerPrefs{};
    GridRows rows;
    for (int k = 0; k < kKinds; ++k)
        rows.push_back({QString::fromLatin1(kKindNames[k]), Num(rec.Games(k)), Num(rec.Wins(k)),
                        Num(rec.Games(k) - rec.Wins(k)), Num(rec.Margin(k))});
    // BestRuns sets 0 and 1 fill SS column 0 (the player's runs and sides, rows 0–2 and 3–5), and
    // sets 2 and 3 fill column 1, Grulm's, matching what ScoreStat_RunRows reads.
    for (int r = 0; r <= 2; ++r) {
        SS.BestRun(r, 0) = rec.BestRuns(0, r);
        SS.BestRun(r + 3, 0) = rec.BestRuns(1, r);
        SS.BestRun(r, 1) = rec.BestRuns(2, r);
        SS.BestRun(r + 3, 1) = rec.BestRuns(3, r);
    }
    return rows;
}

GridRows ScoreStat_RunRows() {
    return {
        RunRow(QStringLiteral("Grulm best run"), 1, 0, 4), RunRow(QStringLiteral("Grulm best side"), 1, 3, 4),
        RunRow(QStringLiteral("Your best run"), 0, 0, 2), RunRow(QStringLiteral("Your best side"), 0, 3, 2)};
}

GridRows ScoreStat_HighRows(int first) {
    GridRows rows;
    platform::RecordFile file;
    // If the file does not open, each row holds only its rank, 1 to 10.
    const bool open = ScoreFile_Open(file, HighScorePath(), HighScore::kSize, true);
    for (int i = first; i < first + 10; ++i) {
        QStringList row{NumStr(i - first + 1)};
        const HighScore h = open ? HighScore::Decode(file.Read(i)) : HighScore{};
        if (!h.Empty()) {
            const QDateTime when = FromOleDate(h.When);
            // A date that does not convert leaves the date cell empty while the other fields still
            // show.
            row << (when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QString()) << h.Name
                << Num(h.Side) << Num(h.Hand) << Num(h.Hold) << Num(h.Total);
        }
        rows.push_back(row);
    }
    return rows;
}

// With runsOnly the games, wins and margin stay and only the best runs go; the logged-in player's
// copy in Prof is cleared too, so that it matches the record.
void ClearPlayerValues(int record, bool runsOnly) {
    PlayerPrefs rec;
    if (!Prefs_ReadRecord(record, &rec)) return;
    if (!runsOnly) {
        rec.Games.Clear();
        rec.Wins.Clear();
        rec.Margin.Clear();
    }
    rec.BestRuns.Clear();
    Prefs_WriteRecord(record, rec);
    if (LoggedIn(record)) Prof.Prefs.BestRuns.Clear();
}

void ScoreStat_ClearHigh() {
    platform::RecordFile high;
    if (ScoreFile_Open(high, HighScorePath(), HighScore::kSize))
        for (int i = kRunFirst; i <= kSideLast; ++i)
            high.Write(i, HighScore{}.Encode());
    platform::RecordFile scores;
    // If the scores file does not open, the high-score table may already be cleared while the
    // computer's best run and side stay.
    if (!ScoreFile_Open(scores, ScoresPath(), ScoreRecord::kSize)) return;
    for (int recno : {kComputerBestRun, kComputerBestSide}) {
        ScoreRecord r = ScoreRecord::Decode(scores.Read(recno));
        r.A = r.B = r.C = r.D = 0;
        scores.Write(recno, r.Encode());
    }
}

void ScoreStat_ClearRuns() {
    ClearPlayerValues(SS.ShownRecord, true);
    SS.BestRun.Clear();
    Eng.StatsTable.Clear();
}

QString ScoreStat_Maintain(int index, int row) {
    const int count = Prof.PlayerCount;
    // Index 0 removes a player, 1 forgets everyone but the logged-in player, 2 clears one player's
    // scores and 3 clears every player's values; a row is its record number.
    if ((index == 0 || index == 2) && (row < 1 || row > count + 1)) return QStringLiteral("Select a player");
    if (index == 3) {
        for (int r = 2; r <= count + 1; ++r)
            ClearPlayerValues(r, false);
        return QStringLiteral("All is forgotten.");
    }
    if (index == 1) {
        const int mine = Prof.PlayerRecord;
        PlayerPrefs kept;
        // When mine is 4 and there are 3 players, records 2 and 3 are emptied, then record 4 too,
        // and the kept player, with cleared values, is written to record 2.
        const bool keep = mine >= 2 && Prefs_ReadRecord(mine, &kept);
        for (int r = 2; r <= count + 1; ++r)
            if (r != mine) EmptyRecord(r);
        if (keep) {
            kept.Games.Clear();
            kept.Wins.Clear();
            kept.Margin.Clear();
            kept.BestRuns.Clear();
            if (mine != 2) EmptyRecord(mine);
            Prefs_WriteRecord(2, kept);
            Prof.PlayerRecord = 2;
            Prof.PlayerNames.Redim(1);
            Prof.PlayerNames(1) = kept.Identity(0).Name;
            Prof.PlayerCount = 1;
        } else {
            Prof.PlayerNames.Redim(0);
            Prof.PlayerCount = 0;
        }
        return QStringLiteral("All is forgotten.");
    }
    if (row == 1) return QStringLiteral("Sorry, Grulm stays.");
    // Clearing is all that happens to the logged-in player even under index 0: that record is
    // never removed.
    if (index == 2 || LoggedIn(row)) {
        ClearPlayerValues(row, false);
        return QStringLiteral("Scores removed!");
    }
    // The records after the removed one move down a place; the list follows.
    PlayerPrefs rec;
    // When row 3 is removed from 4 players, records 4 and 5 move to 3 and 4, record 5 is emptied,
    // and names 3 and 4 move to 2 and 3.
    for (int j = row + 1; j <= count + 1; ++j)
        if (Prefs_ReadRecord(j, &rec)) Prefs_WriteRecord(j - 1, rec);
    EmptyRecord(count + 1);
    if (Prof.PlayerRecord > row) --Prof.PlayerRecord;
    for (int i = row - 1; i < count; ++i)
        Prof.PlayerNames(i) = Prof.PlayerNames(i + 1);
    Prof.PlayerCount = count - 1;
    Prof.PlayerNames.RedimPreserve(Prof.PlayerCount);
    return QStringLiteral("Player removed!");
}

// The profile's own name comes first, and a listed name that Profile_SameName matches to it is
// left out.
QStringList ScoreStat_PlayerList() {
    QStringList names;
    const QString me = Prof.ProfileName.trimmed();
    if (!me.isEmpty()) names << me;
    for (int i = 1; i <= Prof.PlayerCount; ++i) {
        const QString n = Prof.PlayerNames(i).trimmed();
        if (!n.isEmpty() && !Profile_SameName(n, me)) names << n;
    }
    return names;
}

// Returns 0 when no listed name matches.
int ScoreStat_RecordOf(const QString& name) {
    for (int i = 1; i <= Prof.PlayerCount; ++i)
        if (Prof.PlayerNames(i).trimmed() == name.trimmed()) return i + 1;
    return 0;
}
