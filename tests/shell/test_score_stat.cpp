#include "common/Shared.h"
#include "engine/Model.h"
#include "engine/ScoreFiles.h"
#include "engine/Stats.h"
#include "shell/DisplayKept.h"
#include "shell/Folders.h"
#include "shell/SaveSettings.h"
#include "shell/ScoreStat.h"
#include "shell/frmScoreStat.h"
#include "tests/shell/test_profile_support.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QtEndian>
#include <random>
#include <sys/stat.h>

namespace {

class ScoreStatTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ScoreStat_Reset();
        QString error;
        ASSERT_TRUE(Folders_Init(&error)) << error.toStdString();
        PlayerPrefs ann = Player("Ann"), bob = Player("Bob"), cy = Player("Cy");
        ann.Games(0) = 10, ann.Wins(0) = 6, ann.Margin(0) = 25;
        ann.Games(4) = 7, ann.Wins(4) = 5;
        ann.BestRuns(0, 1) = 4;
        ann.BestRuns(3, 0) = 2;
        bob.Games(0) = 3, bob.Wins(0) = 1, bob.Margin(0) = -8;
        WriteFile({Player(""), ann, bob, Player(""), cy});
        Prof.PlayerCount = 2;
        Prof.PlayerNames.Redim(2);
        Prof.PlayerNames(1) = "Ann";
        Prof.PlayerNames(2) = "Bob";
        Prof.ProfileName = "Bob";
        Prof.PlayerRecord = 3;
        Eng.Seat2Rec.RecName = "Torvek";
    }
    void TearDown() override {
        Profile_Reset();
        GameTest::TearDown();
    }
};

TEST_F(ScoreStatTest, TheGridsShowTheRecordsUpToTheFirstWithoutAName) {
    const GridRows scores = ScoreStat_ScoreRows();
    ASSERT_EQ(scores.size(), 3u) << "Cy comes after an empty record";
    EXPECT_EQ(scores[0], (QStringList{"Grulm (& friends)", "13", "6", "7", "-17"}));
    EXPECT_EQ(scores[1], (QStringList{"Ann", "10", "6", "4", "25"}));
    EXPECT_EQ(scores[2], (QStringList{"Bob", "3", "1", "2", "-8"}));

    const GridRows stats = ScoreStat_StatRows(2);
    ASSERT_EQ(stats.size(), 7u);
    EXPECT_EQ(stats[4].mid(1), (QStringList{"7", "5", "2", "0"}));
    Eng.StatsTable(4, 3) = 5;
    const GridRows runs = ScoreStat_RunRows();
    EXPECT_EQ(runs[1].mid(1), (QStringList{"2", "0", "0", "2", "", "5", "0", "0", "5"}));
    EXPECT_EQ(runs[2].mid(1, 4), (QStringList{"0", "4", "0", "4"}));
    EXPECT_EQ(ScoreStat_PlayerList(), (QStringList{"Bob", "Ann"}));

    platform::RecordFile f;
    ASSERT_TRUE(f.Open(HighScorePath(), HighScore::kSize));
    f.Write(2, HighScore{36526.5, "Ann", 3, 4, 5, 12}.Encode());
    f.Close();
    const GridRows high = ScoreStat_HighRows(1);
    EXPECT_EQ(high[0], QStringList{" 1"}) << "an empty entry shows only its rank";
    EXPECT_EQ(high[1], (QStringList{" 2", "2000-01-01 12:00", "Ann", "3", "4", "5", "12"}));
}

TEST_F(ScoreStatTest, MaintenanceRemovesPlayersButNeverTheComputerOrTheLoggedInPlayer) {
    EXPECT_EQ(ScoreStat_Maintain(0, 1), "Sorry, Grulm stays.");
    EXPECT_EQ(ScoreStat_Maintain(2, 9), "Select a player");
    EXPECT_EQ(ScoreStat_Maintain(0, 3), "Scores removed!") << "Bob is logged in";
    EXPECT_EQ(Record(3).Identity(0).Name, "Bob");
    EXPECT_EQ(Record(3).Games(0), 0);

    EXPECT_EQ(ScoreStat_Maintain(0, 2), "Player removed!");
    EXPECT_EQ(Record(2).Identity(0).Name, "Bob");
    EXPECT_TRUE(Record(3).Identity(0).Name.isEmpty());
    EXPECT_EQ(Prof.PlayerRecord, 2) << "the logged-in player's record follows";
    EXPECT_EQ(Prof.PlayerCount, 1);
    EXPECT_EQ(Prof.PlayerNames(1), "Bob");
}

TEST_F(ScoreStatTest, TheWindowClearsHighScoresAndRunStatsAfterAsking) {
    platform::RecordFile f;
    ASSERT_TRUE(f.Open(HighScorePath(), HighScore::kSize));
    f.Write(15, HighScore{40000, "Grulm", 3, 0, 0, 3}.Encode());
    f.Close();
    platform::RecordFile scores;
    ASSERT_TRUE(scores.Open(ScoresPath(), ScoreRecord::kSize));
    scores.Write(kComputerBestRun, ScoreRecord{"", 1, 2, 3, 6}.Encode());
    scores.Close();

    SS.ScoreStatTab = 2;
    FrmScoreStat& w = frmScoreStat();
    w.Load();
    EXPECT_EQ(w.GridScores->rowCount(), 3);
    EXPECT_EQ(w.GridHigh->item(0, 0)->text(), " 1");
    svc.boxes->Expect(platform::vbNo);
    w.cmdClear_Click();
    EXPECT_FALSE(HighScore::Decode(platform::RecordBuf(Bytes(HighScorePath()).mid(14 * 36, 36))).Empty());
    svc.boxes->Expect(platform::vbYes);
    w.cmdClear_Click();
    EXPECT_EQ(svc.boxes->shown.back().title, "Delete Statistics");
    EXPECT_TRUE(HighScore::Decode(platform::RecordBuf(Bytes(HighScorePath()).mid(14 * 36, 36))).Empty());
    ASSERT_TRUE(scores.Open(ScoresPath(), ScoreRecord::kSize));
    EXPECT_EQ(ScoreRecord::Decode(scores.Read(kComputerBestRun)).D, 0);

    w.SSTab1_Click(1);
    EXPECT_EQ(w.Combo1->itemText(0), "Bob");
    w.Combo1_Click("Ann");
    EXPECT_EQ(SS.ShownRecord, 2);
    EXPECT_EQ(w.GridRun->item(2, 2)->text(), "4");
    Eng.StatsTable(2, 0) = 9;
    svc.boxes->Expect(platform::vbYes);
    w.cmdClearStats_Click();
    EXPECT_EQ(svc.boxes->shown.back().text,
              "Are you sure you want to Clear Run Stats\r\nfor this player and Grulm?");
    EXPECT_EQ(Record(2).BestRuns(0, 1), 0);
    EXPECT_EQ(Record(2).Games(0), 10) << "the game counters stay";
    EXPECT_EQ(Eng.StatsTable(2, 0), 0);
    w.Unload();
}

// ---------------------------------------------------------------- damaged score files

class ScoreFileTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        QString error;
        ASSERT_TRUE(Folders_Init(&error)) << error.toStdString();
    }
};

// Both score files as a session leaves them, written by the game's own writers: the computer's
// and the player's best runs in both lists, the settings and the display kept.
void WriteSessionScores() {
    const int runs[2][6] = {{2, 3, 0, 2, 3, 0}, {3, 4, 1, 5, 0, 2}};
    for (int r = 0; r < 6; ++r) {
        Eng.StatsTable(kStatsHumanBest, r) = runs[0][r];
        Eng.StatsTable(kStatsComputerBest, r) = runs[1][r];
    }
    Com.PlayerName = QStringLiteral("Ann");
    StatsHigh(kStatsHumanBest, kRunFirst, kRunLast, 0, 5, 2);
    StatsHigh(kStatsComputerBest, kRunFirst, kRunLast, 0, 8, 3);
    StatsHigh(kStatsComputerBest, kSideFirst, kSideLast, 3, 7, 5);
    platform::RecordFile scores;
    ASSERT_TRUE(scores.Open(ScoresPath(), ScoreRecord::kSize));
    SaveSettings(scores);
    DisplayKept_Write(scores, 1, 0, 9000, 12000, -30, 40);
}

// `bytes` with `value` written over them at record `recno` (from 1), `offset` bytes in.
QByteArray Patched(QByteArray bytes, int length, int recno, int offset, const QByteArray& value) {
    bytes.replace((recno - 1) * length + offset, value.size(), value);
    return bytes;
}
QByteArray Int16(int v) {
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(static_cast<qint16>(v), b.data());
    return b;
}
QByteArray Date(double days) {
    QByteArray b(8, '\0');
    qToLittleEndian<double>(days, b.data());
    return b;
}
QByteArray Noise(int size, unsigned seed) {
    std::mt19937 gen(seed);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = static_cast<char>(gen());
    return b;
}

// A score file is used as it is only when every record of it is one the game wrote; any other
// is left as it is and the player told. Each shape once, in its own folder: a fault is told
// once a run for each file.
TEST_F(ScoreFileTest, AScoreFileIsUsedOnlyWhenEveryRecordIsOneTheGameWrote) {
    WriteSessionScores();
    const QByteArray scores = FileBytes(ScoresPath()), high = FileBytes(HighScorePath());
    ASSERT_EQ(scores.size(), 18 * ScoreRecord::kSize);
    ASSERT_EQ(high.size(), 20 * HighScore::kSize);
    constexpr int S = ScoreRecord::kSize, H = HighScore::kSize;
    const char* garbage = "no scores the game wrote";
    // Random records, each dated today: the dates alone read as valid.
    QByteArray dated = Noise(20 * H, 7);
    for (int r = 1; r <= 20; ++r)
        dated = Patched(dated, H, r, 0, Date(OleDate(QDateTime::currentDateTime())));
    const std::tuple<const char*, int, QByteArray, const char*> cases[] = {
        {"scores as the game wrote them", S, scores, ""},
        {"best runs as the game wrote them", H, high, ""},
        {"an empty score file", S, QByteArray(), ""},
        {"an empty best-run file", H, QByteArray(), ""},
        {"cleared best runs", H, QByteArray(20 * H, '\0'), ""},
        {"scores cut short", S, scores + "xyz", "cut short"},
        {"scores of random bytes", S, Noise(18 * S, 3), garbage},
        {"scores of typed text", S, QByteArray(18 * S, 'x'), garbage},
        {"a computer's best run that does not add up", S, Patched(scores, S, 10, 36, Int16(9)), garbage},
        {"a computer's best side run with a negative count", S, Patched(scores, S, 11, 30, Int16(-1)),
         garbage},
        {"a control character in a kept name", S, Patched(scores, S, 13, 2, "\x07"), garbage},
        {"a font colour that is no number", S, Patched(scores, S, 1, 0, "red"), garbage},
        {"best runs of random bytes", H, Noise(20 * H, 5), garbage},
        {"random best runs dated today", H, dated, garbage},
        {"a date of random bits", H, Patched(high, H, 1, 0, Date(1e300)), garbage},
        {"a date a hair above zero", H, Patched(high, H, 1, 0, Date(1e-300)), garbage},
        {"a run that does not add up", H, Patched(high, H, 1, 34, Int16(6)), garbage},
        {"a control character in a name", H, Patched(high, H, 1, 9, "\x1b"), garbage},
        {"a name and a run without a date", H, Patched(high, H, 1, 0, Date(0)), garbage},
        {"a folder", S, "folder", "not a plain file"},
        {"a pipe", H, "pipe", "not a plain file"},
    };
    int n = 0;
    for (const auto& [name, length, bytes, why] : cases) {
        SCOPED_TRACE(name);
        const QString dir = home->Path() + "/case" + QString::number(++n) + "/";
        const QString path = dir + (length == S ? kScoresFile : kHighScoreFile);
        QDir().mkpath(dir);
        if (bytes == "folder")
            ASSERT_TRUE(QDir().mkpath(path));
        else if (bytes == "pipe")
            ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0);
        else
            WriteBytes(path, bytes);
        const size_t boxes = svc.boxes->shown.size();
        if (*why) svc.boxes->Expect(platform::vbOK);
        for (const bool readOnly : {false, true}) {
            platform::RecordFile f;
            EXPECT_EQ(ScoreFile_Open(f, path, length, readOnly), !*why);
            EXPECT_EQ(f.IsOpen(), !*why);
        }
        EXPECT_EQ(svc.boxes->shown.size(), boxes + (*why ? 1 : 0));
        if (*why && svc.boxes->shown.size() > boxes) {
            EXPECT_TRUE(svc.boxes->shown.back().text.contains(why));
        }
        if (bytes != "pipe" && bytes != "folder") {
            EXPECT_EQ(FileBytes(path), bytes);
        }
    }
}

} // namespace
