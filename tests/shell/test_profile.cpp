/*
 * Tests the player profile file and the score files, using gtest and Qt file helpers. The profile
 * is a file of fixed 756-byte records: record 1 is a header naming the last player, and each later
 * record holds one player's options, statistics and four identities. Get_Players and Players_SetUp
 * load a record into the running state (Com, Shl, Prof, Eng), correcting out-of-range values
 * without rewriting the file. Prefs_Save and Prefs_Load write the running state back. ProfHooks
 * callbacks and the scripted message boxes in svc let the tests watch call order and user messages
 * without a real window.
 */
#include "common/Shared.h"
#include "engine/Model.h"
#include "engine/ScoreFiles.h"
#include "platform/RecordFile.h"
#include "shell/Folders.h"
#include "shell/Profile.h"
#include "shell/ShellState.h"
#include "shell/Utilities.h"
#include "tests/shell/test_profile_support.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Fixture for tests that touch files: each test gets the GameTest home, with the folders set up
// before use and the profile state cleared afterwards.
class ProfileTest : public GameTest {
  protected:
    // Folders_Init must succeed before Profile_Path or Com.DataPath mean anything, so a failure
    // here stops the test instead of letting it write to an unset path.
    void SetUp() override {
        GameTest::SetUp();
        QString error;
        ASSERT_TRUE(Folders_Init(&error)) << error.toStdString();
    }
    // Profile_Reset runs before the base teardown, so no player, record number or hook from this
    // test is seen by the next one.
    void TearDown() override {
        Profile_Reset();
        GameTest::TearDown();
    }
};

// ---------------------------------------------------------------- byte layout

// Every option lands at its own offset: a distinct value per field, read back from the bytes.
TEST(ProfileLayout, OptionsLandAtTheirOffsets) {
    PlayerPrefs p;
    // Member pointers let one loop give each of the 26 options its own value. The order here must
    // match the stored order, because the check below expects option i at byte 12 + 2i.
    int PlayerPrefs::*const options[] = {
        &PlayerPrefs::NumPlayers,       &PlayerPrefs::NumCenters,     &PlayerPrefs::CommentFontSize,
        &PlayerPrefs::LastBackground,   &PlayerPrefs::SpeedIndex,     &PlayerPrefs::AnimSteps,
        &PlayerPrefs::SoundMode,        &PlayerPrefs::SoundSet,       &PlayerPrefs::DeckStyle,
        &PlayerPrefs::CardBack,         &PlayerPrefs::HoldViewLeft,   &PlayerPrefs::HoldViewTop,
        &PlayerPrefs::FontBackdrop,     &PlayerPrefs::StatusBarShown, &PlayerPrefs::IntroOn,
        &PlayerPrefs::PlaceholderStyle, &PlayerPrefs::MenuStyle,      &PlayerPrefs::SmallDisplay,
        &PlayerPrefs::AvatarShown,      &PlayerPrefs::AutoSave,       &PlayerPrefs::LoseAnimOff,
        &PlayerPrefs::WinAnimOff,       &PlayerPrefs::SideSize,       &PlayerPrefs::ForcedCards,
        &PlayerPrefs::DecksSeparate,    &PlayerPrefs::NoWildAce};
    // Guards the loop bounds below: if a field is added to the list without changing 26, the test
    // stops here instead of indexing past the array.
    ASSERT_EQ(std::size(options), 26u);
    for (int i = 0; i < 26; ++i)
        p.*options[i] = 1000 + i;
    p.FontColour = 0x00112233;
    p.MatColour = 0x00445566;
    p.DeckColour = 0x00778899;
    // BestRuns is indexed (column, row) with 4 columns and 3 rows. The value 10r + c + 1 is
    // distinct for each cell, e.g. column 3, row 1 gives 14.
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 3; ++c)
            p.BestRuns(c, r) = 10 * r + c + 1;
    for (int k = 0; k <= 6; ++k) {
        p.Games(k) = 100 + k;
        p.Wins(k) = 200 + k;
        p.Margin(k) = -300 - k;
    }
    for (int e = 0; e <= 3; ++e)
        p.Identity(e) = PlayerIdentity{"N" + QString::number(e), "A" + QString::number(e),
                                       "C" + QString::number(e), e, 40 + e};
    // -1 is the stored form of a true flag, as the save test later expects for StatusBarShown and
    // NoWildAce.
    p.BackgroundStretch = -1;
    for (int i = 0; i <= 3; ++i)
        p.Reserved(i) = 7 + i;

    const platform::RecordBuf b = p.Encode();
    // The 756 bytes are built as 12 bytes of colours, then 52 bytes of options, 24 of best runs, 3
    // × 14 of games, wins and margins, 4 × 154 of identities, 2 of stretch and 8 of reserved.
    EXPECT_EQ(b.Size(), 756);
    // An identity is 20 + 30 + 100 bytes of text plus two 16-bit numbers, 154 in all.
    EXPECT_EQ(PlayerIdentity().Encode().Size(), 154);
    EXPECT_EQ(b.I32(0), 0x00112233);
    EXPECT_EQ(b.I32(4), 0x00445566);
    EXPECT_EQ(b.I32(8), 0x00778899);
    // Options follow the three 4-byte colours, so option 25 sits at 12 + 50 = 62, and best runs
    // start at 64.
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(b.I16(12 + 2 * i), 1000 + i) << "option " << i;
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 3; ++c)
            EXPECT_EQ(b.I16(64 + 2 * (c + 4 * r)), 10 * r + c + 1) << c << "," << r;
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(b.I16(88 + 2 * k), 100 + k);
        EXPECT_EQ(b.I16(102 + 2 * k), 200 + k);
        EXPECT_EQ(b.I16(116 + 2 * k), -300 - k);
    }
    for (int e = 0; e <= 3; ++e) {
        // Identities start right after the margins at 116 + 14 = 130. Identity 3 starts at 592 and
        // ends at 746, where BackgroundStretch lies.
        const int at = 130 + 154 * e;
        // Text fields have a fixed width and are padded with spaces on the right, not NUL bytes.
        EXPECT_EQ(b.Bytes().mid(at, 20), QByteArray("N" + QByteArray::number(e)).leftJustified(20, ' '));
        EXPECT_EQ(b.Bytes().mid(at + 20, 30), QByteArray("A" + QByteArray::number(e)).leftJustified(30, ' '));
        EXPECT_EQ(b.Bytes().mid(at + 50, 100),
                  QByteArray("C" + QByteArray::number(e)).leftJustified(100, ' '));
        EXPECT_EQ(b.I16(at + 150), e);
        EXPECT_EQ(b.I16(at + 152), 40 + e);
    }
    EXPECT_EQ(b.I16(746), -1);
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(b.I16(748 + 2 * i), 7 + i);

    // Decoding must give back every field that was set, and re-encoding the result must reproduce
    // the same bytes, so nothing is lost or reordered on either path.
    EXPECT_EQ(PlayerPrefs::Decode(b), p);
    const platform::RecordBuf again = PlayerPrefs::Decode(b).Encode();
    EXPECT_EQ(again.Bytes(), b.Bytes());
}

// An identity is also a record of its own, with the same encoding as the four inside a profile
// record.
TEST(ProfileLayout, IdentityStandsAloneAsTheAddressBookRecord) {
    const PlayerIdentity id{QStringLiteral("Zoë"), QStringLiteral("zoe.png"), QStringLiteral("No Comments"),
                            2, 1};
    const platform::RecordBuf b = id.Encode();
    EXPECT_EQ(static_cast<unsigned char>(b.Bytes().at(2)), 0xEB); // Windows-1252
    EXPECT_EQ(PlayerIdentity::Decode(b), id);
    // Buffers shorter than one record are refused with an exception instead of being read past
    // their end: 150 is short of 154, and 755 is one byte short of 756.
    EXPECT_THROW(PlayerIdentity::Decode(platform::RecordBuf(150)), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs::Decode(platform::RecordBuf(755)), std::invalid_argument);
}

// Values are clamped to the 16-bit range, not wrapped: 70000 and 40000 become 32767, and -40000
// becomes -32768.
TEST(ProfileLayout, NumbersBeyondSixteenBitsSaturate) {
    PlayerPrefs p;
    p.AnimSteps = 70000;
    p.HoldViewLeft = -40000;
    p.Games(0) = 40000;
    const PlayerPrefs back = PlayerPrefs::Decode(p.Encode());
    EXPECT_EQ(back.AnimSteps, 32767);
    EXPECT_EQ(back.HoldViewLeft, -32768);
    EXPECT_EQ(back.Games(0), 32767);
}

// ---------------------------------------------------------------- names

TEST(ProfileNames, StoredFormIsTwentyTrimmedCharacters) {
    // Each case pairs a typed name with the form kept in the file.
    struct Case {
        QString in, stored;
    };
    // The third case shows the order of the steps: cutting to 20 characters leaves
    // "abcdefghijklmnopqrs " with a trailing space, and trimming afterwards leaves 19 characters.
    // Characters outside the file's single-byte encoding become '?', and a name of blanks becomes
    // empty.
    const Case cases[] = {
        {"  Bob  ", "Bob"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrs tuv", "abcdefghijklmnopqrs"},
        {QStringLiteral("Zoë"), QStringLiteral("Zoë")},
        {QStringLiteral("日本"), "??"},
        {"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Profile_StoredName(c.in), c.stored) << c.in.toStdString();
}

// ---------------------------------------------------------------- defaults on a fresh machine

TEST_F(ProfileTest, CreateDefaultsWritesWhatAnInstallerWouldLeave) {
    // The fixture's home starts with no profile, so this checks creation from nothing.
    ASSERT_FALSE(QFileInfo::exists(Profile_Path()));
    QString error;
    ASSERT_TRUE(Profile_CreateDefaults(&error)) << error.toStdString();

    // Two records: the header and one record for the first player.
    EXPECT_EQ(QFileInfo(Profile_Path()).size(), 2 * 756);
    const QString scores = Com.DataPath + "scores.ran";
    ASSERT_TRUE(QFileInfo::exists(scores));
    // The score file is only checked for whole 38-byte records, not for its contents.
    EXPECT_EQ(QFileInfo(scores).size() % 38, 0);

    // An empty name in the header means no player has logged in. Identities 1 to 3 are the default
    // opponents.
    const PlayerPrefs header = Record(1);
    EXPECT_EQ(header.Identity(0).Name, "");
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(header.Identity(e).Name, "Grulm");
        EXPECT_EQ(header.Identity(e).CommentSet, "Default Personality");
        EXPECT_EQ(header.Identity(e).Level, 0);
    }
    EXPECT_EQ(header.SideSize, 19);
    EXPECT_EQ(header.ForcedCards, 0);
    EXPECT_EQ(header.NoWildAce, 0);
    EXPECT_EQ(header.DecksSeparate, 0);
    EXPECT_EQ(header.NumPlayers, 2);
    EXPECT_EQ(header.NumCenters, 3);
    EXPECT_EQ(header.DeckStyle, 6);
    EXPECT_EQ(header.CardBack, 0);
    EXPECT_EQ(Record(2).Identity(0).Name, "");

    // A first start: nobody has logged in yet.
    Get_Players();
    EXPECT_EQ(Prof.PlayerRecord, 1);
    EXPECT_EQ(Prof.PlayerCount, 0);
    EXPECT_FALSE(Prof.PlayerKnown);
    EXPECT_EQ(Eng.Seat2Rec.RecName, "Grulm");
}

TEST_F(ProfileTest, CreateDefaultsKeepsFilesThatAreThere) {
    // Existing files, even a one-byte score file, are not replaced: CreateDefaults only fills in
    // what is missing.
    WriteFile({Player("Ann"), Player("Ann")});
    WriteBytes(Com.DataPath + "scores.ran", "x");
    const QByteArray prefs = Bytes(Profile_Path());
    QString error;
    ASSERT_TRUE(Profile_CreateDefaults(&error));
    EXPECT_EQ(Bytes(Profile_Path()), prefs);
    EXPECT_EQ(Bytes(Com.DataPath + "scores.ran"), QByteArray("x"));
}

// The folder does not exist, so the write fails and the error names the profile file. An empty
// DataPath fails as well.
TEST_F(ProfileTest, CreateDefaultsReportsAFolderItCannotWrite) {
    Com.DataPath = home->Path() + "/no/such/folder/";
    QString error;
    EXPECT_FALSE(Profile_CreateDefaults(&error));
    EXPECT_TRUE(error.contains("Prefs.sav")) << error.toStdString();
    Com.DataPath.clear();
    EXPECT_FALSE(Profile_CreateDefaults(&error));
}

// ---------------------------------------------------------------- the player list

TEST_F(ProfileTest, MissingFileGivesTheDefaultsAndCreatesNothing) {
    // Non-default running values show that loading overwrites them, while PrevPlayers keeps the
    // player count from before the load.
    Com.SideSize = 25;
    Com.NumPlayers = 4;
    Get_Players();
    EXPECT_EQ(Prof.PlayerRecord, 1);
    EXPECT_EQ(Prof.PlayerCount, 0);
    EXPECT_FALSE(Prof.PlayerKnown);
    EXPECT_EQ(Com.SideSize, 19);
    EXPECT_EQ(Com.NumPlayers, 2);
    EXPECT_EQ(Com.PrevPlayers, 4);
    EXPECT_EQ(Eng.Seat2Rec.RecName, "Grulm");
    EXPECT_FALSE(QFileInfo::exists(Profile_Path()));
}

// 100 bytes is less than one record, so the defaults are used and the short file is left
// untouched.
TEST_F(ProfileTest, FileShorterThanOneRecordGivesTheDefaultsAndStaysAsItIs) {
    WriteBytes(Profile_Path(), QByteArray(100, 'z'));
    Com.DeckStyle = 2;
    Get_Players();
    EXPECT_EQ(Prof.PlayerRecord, 1);
    EXPECT_EQ(Prof.PlayerCount, 0);
    EXPECT_EQ(Com.DeckStyle, 6);
    EXPECT_EQ(QFileInfo(Profile_Path()).size(), 100);
}

// The header names Ann, who is found in record 3. PlayerNames is indexed from 1 for record 2, so
// Ann's index 2 means record 3. Identity(2) feeds Seat3Rec, so each identity e goes to seat e + 1.
TEST_F(ProfileTest, LastPlayerBecomesCurrentWithHisOptions) {
    PlayerPrefs header = Player("Ann");
    PlayerPrefs bob = Player("Bob");
    PlayerPrefs ann = Player("Ann");
    ann.SideSize = 25;
    ann.NumPlayers = 3;
    ann.NumCenters = 4;
    ann.DeckStyle = 3;
    ann.Identity(2).Name = "Vexa";
    WriteFile({header, bob, ann});

    Get_Players();
    EXPECT_EQ(Prof.PlayerCount, 2);
    EXPECT_EQ(Prof.PlayerNames(1), "Bob");
    EXPECT_EQ(Prof.PlayerNames(2), "Ann");
    EXPECT_TRUE(Prof.PlayerKnown);
    EXPECT_EQ(Prof.PlayerRecord, 3);
    EXPECT_EQ(Prof.ProfileName, "Ann");
    EXPECT_EQ(Com.SideSize, 25);
    EXPECT_EQ(Com.NumPlayers, 3);
    EXPECT_EQ(Com.NumCenters, 4);
    EXPECT_EQ(Com.DeckStyle, 3);
    EXPECT_EQ(Eng.Seat3Rec.RecName, "Vexa");
}

// When the header's name matches no player, record 1 stays current and its own options are the
// ones loaded.
TEST_F(ProfileTest, LastPlayerNotFoundLeavesRecordOneAndItsOptions) {
    PlayerPrefs header = Player("Cleo");
    header.SideSize = 14;
    WriteFile({header, Player("Bob")});
    Get_Players();
    EXPECT_EQ(Prof.ProfileName, "Cleo");
    EXPECT_FALSE(Prof.PlayerKnown);
    EXPECT_EQ(Prof.PlayerRecord, 1);
    EXPECT_EQ(Prof.PlayerCount, 1);
    EXPECT_EQ(Com.SideSize, 14);
}

// Players are listed even when the header names nobody, so a new player is added after them.
TEST_F(ProfileTest, EmptyHeaderNameStillListsThePlayers) {
    // With an empty header name no one is current, but both named records are still counted.
    WriteFile({Player(""), Player("Bob"), Player("Ann")});
    Get_Players();
    EXPECT_EQ(Prof.PlayerRecord, 1);
    EXPECT_FALSE(Prof.PlayerKnown);
    EXPECT_EQ(Prof.ProfileName, "");
    EXPECT_EQ(Prof.PlayerCount, 2);
}

TEST_F(ProfileTest, UnnamedRecordsAfterTheLastPlayerAreFreePlaces) {
    // Unnamed records after the last named one are not counted, so PlayerCount is 1 and Bob stays
    // at record 2.
    WriteFile({Player("Bob"), Player("Bob"), Player(""), Player("")});
    Get_Players();
    EXPECT_EQ(Prof.PlayerCount, 1);
    EXPECT_EQ(Prof.PlayerRecord, 2);
}

TEST_F(ProfileTest, ShortLastRecordIsNotCountedAndTheFileNotCut) {
    // The file holds 1512 + 300 bytes. The partial record is ignored on reading and the file is
    // not cut back: 1812 / 756 still counts as 2 records.
    WriteFile({Player("Bob"), Player("Bob")});
    {
        QFile f(Profile_Path());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(Player("Ann").Encode().Bytes().left(300));
    }
    const QByteArray before = Bytes(Profile_Path());
    Get_Players();
    EXPECT_EQ(Prof.PlayerCount, 1);
    EXPECT_EQ(Prof.PlayerRecord, 2);
    EXPECT_EQ(Bytes(Profile_Path()), before);
    EXPECT_EQ(Prefs_RecordCount(), 2);
}

// Names are the same whatever their case and whatever the file cannot keep.
TEST_F(ProfileTest, FindPlayerComparesStoredNamesIgnoringCase) {
    // Profile_FindPlayer returns the PlayerNames index, not the record number, and 0 when nothing
    // matches. The typed name goes through the same trim, cut and case folding as stored names, so
    // a 23-letter name matches the stored 20 letters.
    WriteFile({Player(""), Player("Bob"), Player("abcdefghijklmnopqrst")});
    Get_Players();
    EXPECT_EQ(Profile_FindPlayer("BOB"), 1);
    EXPECT_EQ(Profile_FindPlayer(" bob "), 1);
    EXPECT_EQ(Profile_FindPlayer("abcdefghijklmnopqrstUVW"), 2);
    EXPECT_EQ(Profile_FindPlayer("Bobby"), 0);
    EXPECT_EQ(Profile_FindPlayer(""), 0);
}

// ---------------------------------------------------------------- corrections on loading

TEST_F(ProfileTest, SideSizeOutsideTheRulesLoadsAsNineteen) {
    // Among the tested values, only 9, 14, 19 and 25 are kept. Every other value, including 10 and
    // negative values, becomes 19.
    const std::pair<int, int> cases[] = {{0, 19},  {8, 19},  {9, 9},   {10, 19}, {14, 14},
                                         {19, 19}, {25, 25}, {26, 19}, {-5, 19}};
    for (auto [stored, loaded] : cases) {
        PlayerPrefs p = Profile_Defaults();
        p.SideSize = stored;
        EXPECT_EQ(Profile_Corrected(p, 800, 600).SideSize, loaded) << stored;
    }
}

TEST_F(ProfileTest, GameSizeFollowsThePlayers) {
    struct Case {
        int players, centers, wantPlayers, wantCenters;
    };
    // A player count outside 2 to 4 becomes 2. With 2 players, 3 or 4 centres are kept and
    // anything else becomes 3. With 3 or 4 players, the expected centre count is always 4, as in
    // {3, 3} → {3, 4}.
    const Case cases[] = {{2, 3, 2, 3}, {2, 4, 2, 4}, {2, 7, 2, 3}, {2, 0, 2, 3},  {1, 4, 2, 4},
                          {5, 3, 2, 3}, {3, 3, 3, 4}, {4, 0, 4, 4}, {-1, -1, 2, 3}};
    for (const Case& c : cases) {
        PlayerPrefs p = Profile_Defaults();
        p.NumPlayers = c.players;
        p.NumCenters = c.centers;
        const PlayerPrefs q = Profile_Corrected(p, 800, 600);
        EXPECT_EQ(q.NumPlayers, c.wantPlayers) << c.players << "/" << c.centers;
        EXPECT_EQ(q.NumCenters, c.wantCenters) << c.players << "/" << c.centers;
    }
}

TEST_F(ProfileTest, AnimationStepsForcedCardsAndHoldViewer) {
    PlayerPrefs p = Profile_Defaults();
    // A stored step count of zero or less is replaced by the value for the measured CPU speed.
    // With no speed known, it becomes 45. A positive value such as 7 is kept.
    Com.CpuSpeed = 2000;
    for (int stored : {0, -3}) {
        p.AnimSteps = stored;
        EXPECT_EQ(Profile_Corrected(p, 800, 600).AnimSteps, AnimStepsForMHz(2000)) << stored;
    }
    Com.CpuSpeed = 0;
    p.AnimSteps = 0;
    EXPECT_EQ(Profile_Corrected(p, 800, 600).AnimSteps, 45);
    p.AnimSteps = 7;
    EXPECT_EQ(Profile_Corrected(p, 800, 600).AnimSteps, 7);

    // Each expected value equals the stored value's low three bits, e.g. 12 → 4, -1 → 7, 255 → 7.
    const std::pair<int, int> forced[] = {{0, 0}, {3, 3}, {7, 7}, {12, 4}, {-1, 7}, {255, 7}};
    for (auto [stored, loaded] : forced) {
        p.ForcedCards = stored;
        EXPECT_EQ(Profile_Corrected(p, 800, 600).ForcedCards, loaded) << stored;
    }

    struct Pos {
        int left, top, wantLeft, wantTop;
    };
    // Twips, as the viewer stores its place: at least 64 pixels of it stay on an 800 x 600 screen.
    const Pos pos[] = {{100, 50, 100, 50},
                       {-10, -20, 0, 0},
                       {5000, 5000, 5000, 5000},
                       {20000, 20000, 736 * 15, 536 * 15},
                       {11040, 8040, 11040, 8040}};
    for (const Pos& c : pos) {
        p.HoldViewLeft = c.left;
        p.HoldViewTop = c.top;
        const PlayerPrefs q = Profile_Corrected(p, 800, 600);
        EXPECT_EQ(q.HoldViewLeft, c.wantLeft) << c.left;
        EXPECT_EQ(q.HoldViewTop, c.wantTop) << c.top;
    }
}

TEST_F(ProfileTest, OpponentsLevelsAndNamesAreKeptUsable) {
    // Levels are clamped to 0 to 2 (7 → 2, -1 → 0), an empty opponent name gets the default one,
    // and SoundChoice 9 becomes 1.
    PlayerPrefs p = Profile_Defaults();
    p.Identity(1).Level = 7;
    p.Identity(2).Level = -1;
    p.Identity(3).Name = "";
    p.Identity(1).SoundChoice = 9;
    const PlayerPrefs q = Profile_Corrected(p, 800, 600);
    EXPECT_EQ(q.Identity(1).Level, 2);
    EXPECT_EQ(q.Identity(2).Level, 0);
    EXPECT_EQ(q.Identity(3).Name, "Grulm");
    EXPECT_EQ(q.Identity(1).SoundChoice, 1);
}

// The running values are corrected; the file keeps its bytes until the next save.
TEST_F(ProfileTest, DamagedRecordLoadsCorrectedAndIsNotRewritten) {
    PlayerPrefs bad = Player("Bob");
    bad.SideSize = 3;
    bad.NumPlayers = 9;
    bad.NumCenters = 12;
    bad.AnimSteps = -4;
    bad.ForcedCards = 13;
    bad.HoldViewLeft = 30000;
    bad.HoldViewTop = -5;
    bad.SoundSet = 2;
    bad.MenuStyle = 4;
    bad.DeckColour = 0;
    bad.Identity(1).Level = 40;
    WriteFile({Player("Bob"), bad});
    const QByteArray before = Bytes(Profile_Path());
    // 12000 × 9000 twips at 15 twips per pixel is the same 800 × 600 screen used by
    // Profile_Corrected above, so HoldViewLeft 30000 becomes 11040.
    svc.screen->widthTwips = 12000;
    svc.screen->heightTwips = 9000;

    Get_Players();
    EXPECT_EQ(Prof.PlayerRecord, 2);
    EXPECT_EQ(Com.SideSize, 19);
    EXPECT_EQ(Com.NumPlayers, 2);
    EXPECT_EQ(Com.NumCenters, 3);
    EXPECT_GT(Com.AnimSteps, 0);
    EXPECT_EQ(Com.ForcedCards, 5);
    EXPECT_EQ(Prof.HoldViewLeft, (800 - 64) * 15);
    EXPECT_EQ(Prof.HoldViewTop, 0);
    EXPECT_EQ(Com.SoundSet, 0);
    EXPECT_EQ(Prof.MenuStyle, 1);
    // A stored deck colour of 0 is replaced by the default that Profile_DefaultDeckColour gives
    // for 16- and 32-bit depths.
    EXPECT_EQ(Com.DeckColour, 0x00C0E0FFu);
    // Level 40 for identity 1 reaches seat 2 clamped to 2.
    EXPECT_EQ(Eng.Seat2Rec.RecLevel, 2);
    EXPECT_EQ(Bytes(Profile_Path()), before);
    EXPECT_EQ(Prof.Prefs, bad); // the buffer holds the record as stored
}

TEST_F(ProfileTest, CommentSetsAndAvatarsMustExist) {
    // Avatars are looked up in UserPath/Avatars and comment sets as UserPath files ending in
    // ".cmt".
    ASSERT_TRUE(QDir().mkpath(Com.UserPath + "Avatars"));
    WriteBytes(Com.UserPath + "Mean Streak.cmt", "x");
    WriteBytes(Com.UserPath + "Avatars/me.png", "x");
    PlayerPrefs p = Player("Bob");
    // The lookup ignores case, and the running value takes the file's own spelling: "Me.PNG"
    // becomes "me.png" and "mean streak" becomes "Mean Streak". A missing set falls back to
    // "Default Personality", while "No Comments" is accepted without any file.
    p.Identity(0).Avatar = "Me.PNG";
    p.Identity(1).CommentSet = "mean streak";
    p.Identity(2).CommentSet = "Missing";
    p.Identity(3).CommentSet = "No Comments";
    WriteFile({Player("Bob"), p});
    Get_Players();
    EXPECT_EQ(Com.PlayerAvatar, "me.png");
    EXPECT_EQ(Eng.Seat2Rec.RecCommentSet, "Mean Streak");
    EXPECT_EQ(Eng.Seat3Rec.RecCommentSet, "Default Personality");
    EXPECT_EQ(Eng.Seat4Rec.RecCommentSet, "No Comments");

    // An avatar that is missing, or a name that climbs out of the Avatars folder, leaves no avatar
    // selected.
    for (const char* avatar : {"gone.png", "../Avatars/me.png"}) {
        p.Identity(0).Avatar = avatar;
        WriteFile({Player("Bob"), p});
        Get_Players();
        EXPECT_EQ(Com.PlayerAvatar, "") << avatar;
    }
}

TEST_F(ProfileTest, LoadingCallsTheTableAndTheMediaInOrder) {
    PlayerPrefs p = Player("Bob");
    p.IntroOn = -1;
    p.AutoSave = -1;
    p.NumPlayers = 3;
    WriteFile({Player("Bob"), p});
    std::vector<std::string> calls;
    int layOutPrev = 0, layOutNow = 0;
    // Each hook records its name, so the order of the calls can be checked. LayOut also captures
    // the player counts it sees when it runs.
    ProfHooks.PlayIntro = [&] { calls.push_back("intro"); };
    ProfHooks.TempMovesOpen = [&](bool open) { calls.push_back(open ? "moves open" : "moves close"); };
    ProfHooks.ShowProfile = [&](bool startUp) { calls.push_back(startUp ? "show start" : "show"); };
    ProfHooks.SeatOpponents = [&] { calls.push_back("seat " + Eng.Seat2Rec.RecName.toStdString()); };
    ProfHooks.LayOut = [&] {
        calls.push_back("lay out");
        layOutPrev = Com.PrevPlayers;
        layOutNow = Com.NumPlayers;
    };
    ProfHooks.ApplyOptions = [&] { calls.push_back("options"); };

    // A start-up load adds the intro first and shows the profile in its start-up form. Opponents
    // are seated before the layout, and the options come last.
    Get_Players(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"intro", "moves open", "show start", "seat Grulm", "lay out",
                                               "options"}));
    // LayOut already sees the new count of 3 players, while PrevPlayers still holds the 2 that
    // came before the load.
    EXPECT_EQ(layOutPrev, 2);
    EXPECT_EQ(layOutNow, 3);

    calls.clear();
    // A later load does the same steps without the intro and with the ordinary profile display.
    Players_SetUp(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"moves open", "show", "seat Grulm", "lay out", "options"}));
}

// With no TempMovesOpen hook set, a stored AutoSave of -1 still turns the move log on directly.
TEST_F(ProfileTest, WithoutAMoveHistoryHookTheAutoSaveFlagIsSet) {
    PlayerPrefs p = Player("Bob");
    p.AutoSave = -1;
    WriteFile({Player("Bob"), p});
    Get_Players();
    EXPECT_TRUE(Shl.MoveLogOn);
}

// ---------------------------------------------------------------- options

TEST(ProfileOptions, PaceFromSpeedIndex) {
    // Indexes 0 to 5 map to fixed pauses in seconds. Any other index returns the second argument
    // unchanged.
    const std::pair<int, double> cases[] = {{0, 0.9}, {1, 0.6}, {2, 0.4}, {3, 0.2}, {4, 0.05}, {5, 0.0}};
    for (auto [index, seconds] : cases)
        EXPECT_DOUBLE_EQ(Profile_PauseFor(index, 7.0), seconds) << index;
    EXPECT_DOUBLE_EQ(Profile_PauseFor(6, 0.33), 0.33);
    EXPECT_DOUBLE_EQ(Profile_PauseFor(-1, 0.33), 0.33);
}

TEST_F(ProfileTest, OptionsApplySetsThePaceAndCallsTheTable) {
    int applied = 0;
    ProfHooks.ApplyOptions = [&] { ++applied; };
    // SpeedIndex 3 sets a pause of 0.2. The out-of-range 11 then leaves that 0.2 in place, and the
    // table hook is called on each apply.
    Com.SpeedIndex = 3;
    Options_Apply();
    EXPECT_DOUBLE_EQ(Com.ComputerPause, 0.2);
    Com.SpeedIndex = 11;
    Options_Apply();
    EXPECT_DOUBLE_EQ(Com.ComputerPause, 0.2);
    EXPECT_EQ(applied, 2);
}

TEST(ProfileOptions, BackgroundChoice) {
    struct Case {
        int last, count, board, depth, want;
    };
    // Arguments are the last choice, the number of pictures, the default board's position and the
    // screen depth. The cases show that 6 stands for plain colour here, and 1 is used when the
    // default board position is 0.
    const Case cases[] = {
        {0, 5, 3, 32, 3},                                      // the default board
        {0, 5, 0, 32, 1},                                      // no default board in the list
        {0, 5, 3, 8, 6},                                       // a shallow screen: plain colour
        {2, 5, 3, 8, 2},                                       // a chosen picture stays
        {9, 5, 3, 32, 6},                                      // beyond the list: plain colour
        {6, 5, 3, 32, 6},  {4, 5, 3, 32, 4}, {0, 0, 0, 32, 1}, // no pictures at all: plain colour
        {-3, 5, 3, 32, 3},                                     // before the list: the default board
    };
    for (const Case& c : cases)
        EXPECT_EQ(Profile_BackgroundChoice(c.last, c.count, c.board, c.depth), c.want)
            << c.last << " of " << c.count;
}

TEST(ProfileOptions, DefaultDeckColourByDepth) {
    // At 16 and 32 bits the colour is 0x00C0E0FF. At 15 bits the middle byte is 255, giving
    // 0x00C0FFFF.
    EXPECT_EQ(Profile_DefaultDeckColour(32), 255 + (224 << 8) + (192 << 16));
    EXPECT_EQ(Profile_DefaultDeckColour(16), 255 + (224 << 8) + (192 << 16));
    EXPECT_EQ(Profile_DefaultDeckColour(15), 255 + (255 << 8) + (192 << 16));
}

// ---------------------------------------------------------------- storing

TEST_F(ProfileTest, SaveStoresTheRunningOptionsIntoThePlayersRecord) {
    PlayerPrefs bob = Player("Bob");
    bob.Games(0) = 12;
    bob.BestRuns(0, 1) = 9;
    // Ann is current after loading. The lines below switch to Bob by setting Prof by hand, so the
    // save goes to record 3 without a reload.
    WriteFile({Player("Ann"), Player("Ann"), bob});
    Get_Players();
    ASSERT_EQ(Profile_FindPlayer("Ann"), 1);
    Prof.ProfileName = "Bob";
    Prof.PlayerRecord = 3;
    Prof.PlayerKnown = true;
    const QByteArray annBefore = Record(2).Encode().Bytes();

    Com.SideSize = 14;
    Com.NumPlayers = 3;
    Com.NumCenters = 4;
    Com.AnimSteps = 61;
    Com.ForcedCards = 6;
    Com.NoWildAce = true;
    Com.DeckColour = 0x00010203;
    Shl.FontColour = 0x00A0B0C0;
    Com.PlayerAvatar = "bob.png";
    Prof.HoldViewLeft = 40000; // a very wide screen
    Prof.HoldViewTop = 120;
    Prof.IntroOff = true;
    Prof.StatusBarShown = true;
    Shl.MoveLogOn = false;
    // Passing false saves without reloading. Flags are stored as -1 for true and 0 for false,
    // IntroOff is stored inverted as IntroOn, and the 40000 HoldViewLeft is clamped to 32767.
    ASSERT_TRUE(Prefs_Save(false));

    EXPECT_EQ(Record(1).Identity(0).Name, "Bob");
    const PlayerPrefs r = Record(3);
    EXPECT_EQ(r.Identity(0).Name, "Bob");
    EXPECT_EQ(r.Identity(0).Avatar, "bob.png");
    EXPECT_EQ(r.SideSize, 14);
    EXPECT_EQ(r.NumPlayers, 3);
    EXPECT_EQ(r.NumCenters, 4);
    EXPECT_EQ(r.AnimSteps, 61);
    EXPECT_EQ(r.ForcedCards, 6);
    EXPECT_EQ(r.NoWildAce, -1);
    EXPECT_EQ(r.DeckColour, 0x00010203);
    EXPECT_EQ(r.FontColour, 0x00A0B0C0);
    EXPECT_EQ(r.HoldViewLeft, 32767);
    EXPECT_EQ(r.HoldViewTop, 120);
    EXPECT_EQ(r.IntroOn, 0);
    EXPECT_EQ(r.StatusBarShown, -1);
    EXPECT_EQ(r.AutoSave, 0);
    // Statistics are not part of the running options, so the stored counts and runs survive the
    // save. Ann's record keeps every byte.
    EXPECT_EQ(r.Games(0), 12); // statistics stay the player's
    EXPECT_EQ(r.BestRuns(0, 1), 9);
    EXPECT_EQ(Record(2).Encode().Bytes(), annBefore);
}

TEST_F(ProfileTest, SaveAndReloadGivesTheSameRunningValues) {
    WriteFile({Player("Bob"), Player("Bob")});
    Get_Players();
    Com.SideSize = 9;
    Com.SpeedIndex = 4;
    Com.SoundMode = 2;
    Shl.WinAnimOff = true;
    Prof.BackgroundStretch = true;
    ASSERT_TRUE(Prefs_Save(false));

    Com.SideSize = 25;
    Com.SpeedIndex = 0;
    Com.SoundMode = 0;
    Shl.WinAnimOff = false;
    Prof.BackgroundStretch = false;
    // Reloading through Players_SetUp brings back the saved values, and the pause is taken again
    // from SpeedIndex 4.
    Players_SetUp(2);
    EXPECT_EQ(Com.SideSize, 9);
    EXPECT_EQ(Com.SpeedIndex, 4);
    EXPECT_DOUBLE_EQ(Com.ComputerPause, 0.05);
    EXPECT_EQ(Com.SoundMode, 2);
    EXPECT_TRUE(Shl.WinAnimOff);
    EXPECT_TRUE(Prof.BackgroundStretch);

    // Storing with a reload keeps what was running.
    Com.SideSize = 14;
    // A save with reload writes the record first and then reads it back, so the running 14
    // survives.
    ASSERT_TRUE(Prefs_Save(true));
    EXPECT_EQ(Com.SideSize, 14);
    EXPECT_EQ(Record(2).SideSize, 14);
}

TEST_F(ProfileTest, UnknownPlayerWritesNothingButTheHeader) {
    WriteFile({Player("Cleo"), Player("Bob")});
    Get_Players();
    // Cleo is not in the file, so record 1 stays current. The save then touches no player record
    // and adds none.
    ASSERT_EQ(Prof.PlayerRecord, 1);
    const QByteArray bob = Record(2).Encode().Bytes();
    const PlayerPrefs headerBefore = Record(1);
    Com.SideSize = 25;
    ASSERT_TRUE(Prefs_Save(false));
    EXPECT_EQ(Prefs_RecordCount(), 2);
    EXPECT_EQ(Record(2).Encode().Bytes(), bob);
    EXPECT_EQ(Record(1), headerBefore); // the defaults of new players keep their side size
}

TEST_F(ProfileTest, GatherTableRunsBeforeStoring) {
    WriteFile({Player("Bob"), Player("Bob")});
    Get_Players();
    // The GatherTable hook runs before encoding, so its value is the one that reaches the file.
    ProfHooks.GatherTable = [] { Prof.HoldViewLeft = 321; };
    ASSERT_TRUE(Prefs_Save(false));
    EXPECT_EQ(Record(2).HoldViewLeft, 321);
}

TEST_F(ProfileTest, ExitCreatesTheRecordOfAPlayerNotInTheFile) {
    PlayerPrefs header = Player("Cleo");
    header.Games(0) = 50; // the header's own counts are not a new player's
    WriteFile({header, Player("Bob")});
    Get_Players();
    Com.SideSize = 14;
    // When the header's player has no record, Prefs_Load appends one as record 3 and makes it
    // current. The running options are stored in it, but the header's game counts are not copied.
    ASSERT_TRUE(Prefs_Load());
    EXPECT_EQ(Prefs_RecordCount(), 3);
    EXPECT_EQ(Prof.PlayerRecord, 3);
    EXPECT_TRUE(Prof.PlayerKnown);
    EXPECT_EQ(Prof.PlayerNames(2), "Cleo");
    const PlayerPrefs cleo = Record(3);
    EXPECT_EQ(cleo.Identity(0).Name, "Cleo");
    EXPECT_EQ(cleo.SideSize, 14);
    EXPECT_EQ(cleo.Games(0), 0);
    EXPECT_EQ(Record(2).Identity(0).Name, "Bob");
}

TEST_F(ProfileTest, ExitStoresAKnownPlayerInPlace) {
    WriteFile({Player("Bob"), Player("Ann"), Player("Bob")});
    Get_Players();
    Com.DeckStyle = 2;
    // A known player is written back in place. The file keeps three records, and the other
    // player's DeckStyle stays 6.
    ASSERT_TRUE(Prefs_Load());
    EXPECT_EQ(Prefs_RecordCount(), 3);
    EXPECT_EQ(Record(3).DeckStyle, 2);
    EXPECT_EQ(Record(2).DeckStyle, 6);
}

TEST_F(ProfileTest, ExitWithoutAPlayerWritesNothing) {
    QString error;
    ASSERT_TRUE(Profile_CreateDefaults(&error));
    Get_Players();
    const QByteArray before = Bytes(Profile_Path());
    Com.SideSize = 25;
    // With no named player there is nothing to store, so the file keeps every byte.
    EXPECT_TRUE(Prefs_Load());
    EXPECT_EQ(Bytes(Profile_Path()), before);
}

TEST_F(ProfileTest, AFileThatCannotBeWrittenIsReportedOncePerRun) {
    // A folder in the file's place cannot be opened for writing, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(Profile_Path()));
    Prof.ProfileName = "Bob";
    Prof.PlayerKnown = true;
    Prof.PlayerRecord = 2;
    // Queues the answer for the one message box expected.
    svc.boxes->Expect(platform::vbOK);
    EXPECT_FALSE(Prefs_Save(false));
    ASSERT_EQ(svc.boxes->shown.size(), 1u);
    EXPECT_EQ(svc.boxes->shown[0].title, "Profile Not Saved");
    EXPECT_TRUE(svc.boxes->shown[0].text.contains(QDir::toNativeSeparators(Profile_Path())));
    EXPECT_EQ(svc.boxes->shown[0].style, platform::vbExclamation);

    // Later failures in the same run, from any write path, return false without a second message.
    EXPECT_FALSE(Prefs_Save(false));
    EXPECT_FALSE(Prefs_WriteRecord(2, Player("Bob")));
    EXPECT_FALSE(Prefs_Load());
    EXPECT_EQ(svc.boxes->shown.size(), 1u);
}

TEST_F(ProfileTest, AFailedSaveStillReloadsTheOptions) {
    ASSERT_TRUE(QDir().mkpath(Profile_Path()));
    svc.boxes->Expect(platform::vbOK);
    Prof.ProfileName = "Ann";
    Prof.PlayerRecord = 2;
    Com.SideSize = 9;
    // The write fails, but the reload still runs. Ann has no record, so the defaults come back
    // (SideSize 19) with her name kept in Prefs.
    EXPECT_FALSE(Prefs_Save(true));
    EXPECT_EQ(Com.SideSize, 19); // a new player's record is the defaults
    EXPECT_EQ(Prof.Prefs.Identity(0).Name, "Ann");
}

TEST_F(ProfileTest, RecordAccessForOtherParts) {
    WriteFile({Player("Bob"), Player("Bob")});
    PlayerPrefs bob = Record(2);
    bob.Wins(4) = 3;
    ASSERT_TRUE(Prefs_WriteRecord(2, bob));
    EXPECT_EQ(Record(2).Wins(4), 3);
    // Record numbers outside 1 to the record count fail to read, and reading does not add records.
    PlayerPrefs none;
    EXPECT_FALSE(Prefs_ReadRecord(3, &none));
    EXPECT_FALSE(Prefs_ReadRecord(0, &none));
    EXPECT_EQ(Prefs_RecordCount(), 2);
}

} // namespace

namespace {

// A profile file the game did not write whole is kept beside the new one, never over an earlier
// one, and the player told; a sound one is left alone without a word.
TEST_F(ProfileTest, ADamagedProfileIsKeptAsideAndThePlayerTold) {
    // Two default records form a sound file, which must be left alone.
    const QByteArray sound = Profile_Defaults().Encode().Bytes() + Profile_Defaults().Encode().Bytes();
    // A fixed fill pattern makes the same non-profile bytes on every run.
    QByteArray garbage(2 * PlayerPrefs::kSize, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 131 + 7) % 251);
    const std::pair<QByteArray, const char*> cases[] = {{sound, ""},
                                                        {"", "it is empty"},
                                                        {sound.left(1000), "cut short"},
                                                        {garbage, "no profile the game wrote"},
                                                        {garbage, "no profile the game wrote"},
                                                        {"pipe", "not a plain file"},
                                                        {"folder", "not a plain file"}};
    QStringList kept;
    for (const auto& [bytes, why] : cases) {
        // mkfifo makes a named pipe at the profile path. It is neither a regular file nor a
        // folder.
        if (bytes == "pipe")
            ASSERT_EQ(mkfifo(QFile::encodeName(Profile_Path()), 0600), 0);
        else if (bytes == "folder")
            ASSERT_TRUE(QDir().mkpath(Profile_Path()));
        else
            WriteBytes(Profile_Path(), bytes);
        // A box answer is queued only for the cases where a message is expected.
        if (*why) svc.boxes->Expect(platform::vbOK);
        const size_t boxes = svc.boxes->shown.size();
        // Profile_KeepDamaged returns the path the file was moved to, or an empty string when the
        // file was sound.
        kept << Profile_KeepDamaged();
        EXPECT_EQ(svc.boxes->shown.size(), boxes + (*why ? 1 : 0)) << why;
        if (!*why) {
            EXPECT_EQ(kept.takeLast(), "");
            EXPECT_EQ(FileBytes(Profile_Path()), bytes);
            QFile::remove(Profile_Path());
            continue;
        }
        EXPECT_TRUE(svc.boxes->shown.back().text.contains(why)) << why;
        EXPECT_TRUE(svc.boxes->shown.back().text.contains(kept.last())) << why;
        EXPECT_TRUE(kept.last().startsWith(Profile_Path() + ".damaged")) << why;
        // Each damaged file gets a new name. The two identical garbage cases must end up under
        // different paths, so the earlier copy is never overwritten.
        EXPECT_EQ(kept.count(kept.last()), 1) << why;
        // Only regular files have bytes to compare after the move.
        if (bytes != "pipe" && bytes != "folder") {
            EXPECT_EQ(FileBytes(kept.last()), bytes) << why;
        }
        EXPECT_FALSE(QFileInfo::exists(Profile_Path())) << why;
    }
}

// A score file that cannot be used is left as it is, the player told once a run for each fault
// (each shape in a folder of its own). Records are judged whole: a valid date, a name or a count
// alone is no score the game wrote.
TEST_F(ProfileTest, AScoreFileThatCannotBeUsedIsLeftAsItIsAndThePlayerTold) {
    // S and H are the record sizes of the two score shapes. The tuple's length field chooses which
    // file name and shape are opened.
    constexpr int S = ScoreRecord::kSize, H = HighScore::kSize;
    // By default hold is total − side, so side, 0 and hold add up to total. The case that passes
    // hold 4 with side 2 and total 5 breaks that sum.
    const auto high = [](double when, const char* name, int side, int total, int hold = -1) {
        return HighScore{when, name, side, 0, hold < 0 ? total - side : hold, total}.Encode().Bytes();
    };
    const auto score = [](const char* text, int a, int c, int d) {
        return ScoreRecord{text, a, 0, c, d}.Encode().Bytes();
    };
    // The current time as an OLE date, used as a valid date in the high-score records.
    const double today = OleDate(QDateTime::currentDateTime());
    // Ten records: one filled, eight all-zero and one more filled. The zero records in between
    // must not make the file count as damaged.
    const QByteArray kept = score(" 16777215", 0, 0, 1) + QByteArray(8 * S, '\0') + score("", 3, 5, 8);
    QByteArray noise(20 * H, '\0'), dated;
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 131 + 7) % 251);
    // Each record keeps the first 8 bytes of a valid record dated today, followed by noise, so a
    // valid date alone must not pass.
    for (int r = 0; r < 20; ++r) // random records, each dated today
        dated += high(today, "", 0, 0).left(8) + noise.mid(r * H + 8, H - 8);
    const char* garbage = "no scores the game wrote";
    const std::tuple<int, QByteArray, const char*> cases[] = {
        {S, kept, ""},
        {H, high(today, "Ann", 2, 5) + QByteArray(H, '\0'), ""},
        {S, QByteArray(S + 3, 'x'), "cut short"},
        {S, "folder", "not a plain file"},
        {H, "pipe", "not a plain file"},
        {S, noise.left(10 * S), garbage},
        {S, QByteArray(10 * S, 'x'), garbage},
        {S, kept.left(9 * S) + score("", 3, 5, 9), garbage},
        {S, kept.left(9 * S) + score("", -1, 9, 8), garbage},
        {S, score("red", 0, 0, 1), garbage},
        {S, kept.left(S) + score("Ann\x07", 0, 0, 0), garbage},
        {H, high(1e300, "Ann", 2, 5), garbage},
        {H, high(1e-300, "Ann", 2, 5), garbage},
        {H, high(0, "Ann", 2, 5), garbage},
        {H, high(today, "A\x1b", 2, 5), garbage},
        {H, high(today, "Ann", 2, 5, 4), garbage},
        {H, dated, garbage}};
    int n = 0;
    for (const auto& [length, bytes, why] : cases) {
        // Each case gets a numbered folder of its own, so a message already shown for one case
        // cannot hide the message for the next.
        const QString path =
            home->Path() + QStringLiteral("/%1/").arg(++n) + (length == S ? kScoresFile : kHighScoreFile);
        QDir().mkpath(QFileInfo(path).path());
        if (bytes == "folder")
            ASSERT_TRUE(QDir().mkpath(path));
        else if (bytes == "pipe")
            ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0);
        else
            WriteBytes(path, bytes);
        const size_t boxes = svc.boxes->shown.size();
        if (*why) svc.boxes->Expect(platform::vbOK);
        // Each file is opened twice, writable and read-only. The box count check after the loop
        // allows exactly one message for both opens.
        for (const bool readOnly : {false, true}) {
            platform::RecordFile f;
            EXPECT_EQ(ScoreFile_Open(f, path, length, readOnly) && f.IsOpen(), !*why) << n;
        }
        ASSERT_EQ(svc.boxes->shown.size(), boxes + (*why ? 1 : 0)) << n;
        EXPECT_TRUE(!*why || svc.boxes->shown.back().text.contains(why)) << n;
        // Apart from the pipe and folder cases, the bytes on disk must match what was written, so
        // a refused score file is never repaired or cut.
        EXPECT_TRUE(bytes == "pipe" || bytes == "folder" || FileBytes(path) == bytes) << n;
    }
}

} // namespace
