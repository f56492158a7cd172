// The opponents editor: saving an opponent, a personality's custom sounds, avatars,
// and the game size chosen when it closes.
#include "media/OpponentsEdit.h"
#include "media/Persons.h"
#include "media/frmCustom.h"
#include "media/frmMulti.h"
#include "platform/PickDialogs.h"
#include "shell/Profile.h"
#include "shell/SavedGames.h"
#include "shell/Utilities.h"
#include "table/Display.h"
#include "table/WindowPlaces.h"
#include "tests/media/MediaTestSupport.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class EditorTest : public MediaTest {
  protected:
    // The fixture writes the Vex and Ann personality files and lists them. It stores the default
    // profile as record 2, makes that the player's record, and creates the user Sounds and Avatars
    // folders the editor copies into.
    void SetUp() override {
        MediaTest::SetUp();
        for (const char* name : {"Vex", "Ann"})
            ASSERT_TRUE(Personality_WriteFile(Pms(QString(name) + ".pms"), Tagged(name)));
        List_Personalities();
        QString error;
        ASSERT_TRUE(Profile_CreateDefaults(&error));
        ASSERT_TRUE(Prefs_WriteRecord(2, Profile_Defaults()));
        Prof.PlayerRecord = 2;
        ASSERT_TRUE(Prefs_ReadRecord(2, &Prof.Prefs));
        QDir().mkpath(Com.UserPath + "Sounds");
        QDir().mkpath(Com.UserPath + "Avatars");
    }
    void TearDown() override {
        // This restores the pick dialogs a test replaced, such as OpenFile in the import test.
        platform::Picks_Reset();
        MediaTest::TearDown();
    }
};

TEST_F(EditorTest, SaveCustomChangesOnlyTheCustomNamesOfTheFileOnDisk) {
    const QString path = Pms("Vex.pms");
    // "tail" is appended after the record, so the test can show that bytes beyond it survive the
    // save.
    QByteArray before = FileBytes(path) + "tail";
    WriteBytes(path, before);
    WriteBytes(home->Path() + "/mine.wav", "RIFFmine");
    // Both lists start with an empty entry, so index i matches sound i from 1 to kPersonSounds.
    QStringList names{""}, paths{""};
    for (int i = 1; i <= kPersonSounds; ++i) {
        names << QStringLiteral("c%1.wav").arg(i);
        paths << Com.UserPath + "Sounds/" + names.last();
    }
    names[3] = "mine.wav";
    paths[3] = home->Path() + "/mine.wav";
    // Names longer than the record keeps, from outside the Sounds folder and inside it, are
    // shortened before the copy, so the stored name finds the file.
    const QString longName = QString(90, 'l') + ".wav", shortened = QString(76, 'l') + ".wav";
    WriteBytes(home->Path() + "/" + longName, "RIFFlong");
    WriteBytes(Com.UserPath + "Sounds/" + QString(85, 'k') + ".wav", "RIFFkept");
    names[5] = longName;
    paths[5] = home->Path() + "/" + longName;
    // This name already lies inside Sounds. It is cut to 76 k's plus ".wav" too, and the seat's
    // file still holds the bytes "RIFFkept".
    names[6] = QString(85, 'k') + ".wav";
    paths[6] = Com.UserPath + "Sounds/" + names[6];
    ASSERT_TRUE(Opponent_SaveSounds("vex", names, paths));
    EXPECT_EQ(FileBytes(Com.UserPath + "Sounds/mine.wav"), "RIFFmine");
    EXPECT_EQ(Eng.SeatSounds(3), Com.UserPath + "Sounds/mine.wav");
    EXPECT_EQ(Eng.SeatSounds(5), Com.UserPath + "Sounds/" + shortened);
    EXPECT_EQ(FileBytes(Eng.SeatSounds(5)), "RIFFlong");
    EXPECT_EQ(FileBytes(Eng.SeatSounds(6)), "RIFFkept");
    // From here the names hold what the record should store, so they can be compared with the file
    // read back.
    names[5] = shortened;
    names[6] = QString(76, 'k') + ".wav";

    const QByteArray after = FileBytes(path);
    // An equal size shows the save wrote the record in place rather than rebuilding the file.
    ASSERT_EQ(after.size(), before.size());
    Personality rec;
    ASSERT_EQ(Personality_ReadFile(path, &rec), PersonFile::Ok);
    // Custom names (set 1) must match, and default names (set 0) keep Tagged's "Vex-0-i.wav". Each
    // custom field of after is copied into before, so any other changed byte makes the final
    // comparison fail.
    for (int i = 1; i <= kPersonSounds; ++i) {
        EXPECT_EQ(rec.Sounds(1, i), names.at(i));
        EXPECT_EQ(rec.Sounds(0, i), QStringLiteral("Vex-0-%1.wav").arg(i));
        const int at = Personality::SoundOffset(1, i);
        before.replace(at, Personality::kSoundWidth, after.mid(at, Personality::kSoundWidth));
    }
    EXPECT_EQ(after, before); // nothing else moved, the tail included

    svc.boxes->Expect(platform::vbOK);
    // "Gone" has no file, so the save fails and shows one box titled "Save Custom".
    EXPECT_FALSE(Opponent_SaveSounds("Gone", names, paths));
    EXPECT_EQ(svc.boxes->shown.back().title, "Save Custom");
}

TEST_F(EditorTest, ReplacingTheLastUserOfAPersonalityDeletesItsChatSounds) {
    for (const char* f : {"a-Vex.pmw", "a-Ann.pmw", "a-Grulm.pmw"})
        WriteBytes(Com.UserPath + "Sounds/" + f, "x");
    Prof.Prefs.Identity(3).Name = "Vex";
    // Slot 2 changes from Vex to Ann at level 2, with "No Comments" and sound choice 1. The change
    // reaches Seat3Rec, turns comments off and clears comments 1 to 33.
    Opponent_Save(2, {"Ann", 2, "Ann.jpg", "No Comments", 1}, "Vex");
    EXPECT_TRUE(QFile::exists(Com.UserPath + "Sounds/a-Vex.pmw")); // slot 3 still names Vex
    EXPECT_EQ(Eng.Seat3Rec.RecName, "Ann");
    EXPECT_EQ(Eng.Seat3Rec.RecLevel, 2);
    EXPECT_TRUE(Eng.CommentsOff);
    for (int i = 1; i <= 33; ++i)
        EXPECT_EQ(Eng.Seat3Rec.RecComments(i), "") << i;
    PlayerPrefs stored;
    ASSERT_TRUE(Prefs_ReadRecord(2, &stored));
    EXPECT_EQ(stored.Identity(2).Name, "Ann");
    EXPECT_EQ(stored.Identity(2).SoundChoice, 1);

    // Slot 3 was the last to name Vex, so replacing it deletes a-Vex.pmw.
    Opponent_Save(3, {"Grulm", 0, "Grulm.jpg", "Default Personality", 0}, "Vex");
    EXPECT_FALSE(QFile::exists(Com.UserPath + "Sounds/a-Vex.pmw"));
    // The empty avatar becomes "Vex.jpg", and slot 3's change reaches Seat4Rec.
    Opponent_Save(3, {"Vex", 0, "", "Default Personality", 0}, "Grulm");
    EXPECT_TRUE(QFile::exists(Com.UserPath + "Sounds/a-Grulm.pmw")); // Grulm's stay
    EXPECT_TRUE(QFile::exists(Com.UserPath + "Sounds/a-Ann.pmw"));
    EXPECT_EQ(Eng.Seat4Rec.RecAvatar, "Vex.jpg");
}

TEST_F(EditorTest, DefaultAvatarsStayAndNoAvatarMeansNothingToDelete) {
    WriteBytes(Com.UserPath + "Avatars/Grulm.jpg", "x");
    WriteBytes(Com.UserPath + "Avatars/Me.jpg", "x");
    // An empty name, a missing file and a path leading out of the folder are all refused without
    // showing a box.
    EXPECT_FALSE(Avatar_Delete(""));
    EXPECT_FALSE(Avatar_Delete("Nobody.jpg"));
    EXPECT_FALSE(Avatar_Delete("../Prefs.sav"));
    EXPECT_TRUE(svc.boxes->shown.empty());
    svc.boxes->Expect(platform::vbOK);
    // Grulm.jpg is a personality's default picture, so it is refused with a message even though
    // the file exists.
    EXPECT_FALSE(Avatar_Delete("Grulm.jpg"));
    EXPECT_EQ(svc.boxes->shown.back().text, "Personality's default avatar picture cannot be deleted.");
    svc.boxes->Expect(platform::vbNo);
    // Answering No keeps the picture. Only Yes deletes it, which leaves Grulm.jpg as the single
    // avatar counted.
    EXPECT_FALSE(Avatar_Delete("Me.jpg"));
    svc.boxes->Expect(platform::vbYes);
    EXPECT_TRUE(Avatar_Delete("Me.jpg"));
    EXPECT_FALSE(QFile::exists(Com.UserPath + "Avatars/Me.jpg"));
    EXPECT_EQ(Med.AvatarCount, 1);
}

// A deleted picture is named neither by the profile, in any slot and whatever its letter case,
// nor by a seat.
TEST_F(EditorTest, ADeletedAvatarIsNamedNoMore) {
    WriteBytes(Com.UserPath + "Avatars/Mine.jpg", "x");
    // Slot 1 differs from the deleted name only in letter case and is cleared too. Slot 2 names
    // another picture and is kept.
    for (const auto& [e, avatar] : {std::pair{0, "Mine.jpg"}, {1, "mine.JPG"}, {2, "Vex.jpg"}, {3, "Mine.jpg"}})
        Prof.Prefs.Identity(e).Avatar = avatar;
    Eng.Seat2Rec.RecAvatar = Com.PlayerAvatar = "Mine.jpg";
    svc.boxes->Expect(platform::vbYes);
    EXPECT_TRUE(Avatar_Delete("Mine.jpg"));
    PlayerPrefs stored;
    ASSERT_TRUE(Prefs_ReadRecord(2, &stored));
    for (int e = 0; e <= 3; ++e)
        EXPECT_EQ(stored.Identity(e).Avatar, e == 2 ? "Vex.jpg" : "") << e;
    // Joining the two strings checks that both are empty in one comparison.
    EXPECT_EQ(Eng.Seat2Rec.RecAvatar + Com.PlayerAvatar, "");
}

TEST_F(EditorTest, DoneChangesTheGameSizeOnlyWhenItDiffers) {
    Com.NumPlayers = 2;
    Com.NumCenters = 3;
    MultiForm& w = frmMulti();
    // An editor left loaded by an earlier test is unloaded, so FillCombos starts from a fresh
    // window.
    if (w.Loaded()) w.Unload();
    Sav.DialogCancelled = false;
    w.FillCombos();
    EXPECT_TRUE(w.Option1(0).Value());
    EXPECT_EQ(w.Seat(), 0);
    EXPECT_EQ(w.CboOpponent.Text(), "Grulm");
    // With nothing changed, Done counts as a cancel and the game keeps its 2 players.
    w.cmdDone_Click();
    EXPECT_TRUE(Sav.DialogCancelled);
    EXPECT_EQ(Com.NumPlayers, 2);

    Sav.DialogCancelled = false;
    w.FillCombos();
    // Picking seat 2, Opponent3, enables its setup button. Choosing Vex there marks the settings
    // changed and takes Vex's default avatar.
    w.Option1(2).SetValue(true);
    EXPECT_EQ(w.Seat(), 2);
    EXPECT_TRUE(w.CmdSetup(2).Enabled());
    w.CboOpponent.SetText("Vex");
    EXPECT_TRUE(w.ChangedSetting);
    EXPECT_EQ(w.Avatar(), "Vex.jpg");
    svc.boxes->Expect(platform::vbOK);
    w.cmdSounds_Click(); // a new personality must be saved before its sounds change
    EXPECT_EQ(svc.boxes->shown.back().title, "Save before customizing sounds");
    // Answers are queued before the boxes they answer: Yes to saving Opponent3, then OK to the
    // missing-sounds warning.
    svc.boxes->Expect(platform::vbYes);
    svc.boxes->Expect(platform::vbOK);
    w.cmdDone_Click();
    ASSERT_GE(svc.boxes->shown.size(), 2u);
    // end()[-2] is the box before last, the save question that comes ahead of the sounds warning.
    EXPECT_EQ(svc.boxes->shown.end()[-2].text, "Did you want to save Opponent3's settings?");
    EXPECT_EQ(svc.boxes->shown.back().title, "Missing Personality Sounds"); // Vex has no pack
    EXPECT_FALSE(Sav.DialogCancelled);
    // An opponent in seat 2 grows the game from 2 to 4 players, and the centres from 3 to 4.
    EXPECT_EQ(Com.NumPlayers, 4);
    EXPECT_EQ(Com.NumCenters, 4);
    EXPECT_EQ(Prof.Prefs.Identity(3).Name, "Vex");
    EXPECT_EQ(Eng.Seat4Rec.RecName, "Vex");
}

// The profile keeps an opponent's name in 20 Windows-1252 characters: a personality whose name
// it cannot keep is refused with the reason, and never fills a blank slot.
TEST_F(EditorTest, APersonalityNameTheProfileCannotKeepIsRefusedWithTheReason) {
    // An empty reason means the name is accepted. "Zoë Ændersen-Quirk" has 18 characters, all in
    // Windows-1252. Twenty a's are exactly at the limit and 21 are one over. Ż, Ω and the emoji
    // are outside Windows-1252 and are listed in the reason.
    const std::pair<QString, const char*> cases[] = {{"Zoë Ændersen-Quirk", ""},
                                                     {QString(20, 'a'), ""},
                                                     {QString(21, 'a'), "longer than the 20 characters"},
                                                     {"Żubr", "letters your profile cannot keep: Ż"},
                                                     {QString::fromUtf8("Ωmega 😀"), "cannot keep: Ω😀"}};
    for (const auto& [name, reason] : cases)
        ASSERT_TRUE(Personality_WriteFile(Pms(name + ".pms"), Tagged(name)));
    List_Personalities();
    MultiForm& w = frmMulti();
    w.FillCombos();
    for (const auto& [name, reason] : cases) {
        // A refused name shows one box, answered OK.
        if (*reason) svc.boxes->Expect(platform::vbOK);
        w.CboOpponent.SetText(name);
        // A refused name puts the combo back on Grulm.
        EXPECT_EQ(w.CboOpponent.Text(), *reason ? "Grulm" : name) << name.toStdString();
        EXPECT_TRUE(!*reason || svc.boxes->shown.back().text.contains(reason)) << name.toStdString();
        Prof.Prefs.Identity(3).Name = "";
        // The slot is cleared first, so FillBlank fills it: with the name if accepted, otherwise
        // with Grulm.
        Opponent_FillBlank(3, name, "No Comments");
        EXPECT_EQ(Prof.Prefs.Identity(3).Name, *reason ? "Grulm" : name);
        // The combo is set back to Grulm before the next case.
        w.CboOpponent.SetText("Grulm");
    }
    w.Unload();
}

} // namespace

namespace {

TEST_F(EditorTest, ImportedAvatarsAreCheckedCopiedAndNamed) {
    const QString big = home->Path() + "/big.bmp", small = home->Path() + "/small.bmp";
    QImage(400, 20, QImage::Format_RGB32).save(big, "BMP");
    QImage(60, 60, QImage::Format_RGB32).save(small, "BMP");
    QString answer;
    // OpenFile is replaced so each import takes whatever path answer holds, and the dialog's title
    // is checked too.
    platform::Picks().OpenFile = [&](const platform::FileAsk& a) {
        EXPECT_EQ(a.title, "Import Avatar Pic");
        return answer;
    };
    // answer is still empty, as from a cancelled pick, so nothing is imported.
    EXPECT_EQ(Get_Avatars(), "");
    // The 400 by 20 picture is refused with an "Image Rejected" box. The 60 by 60 one is copied
    // into Avatars, and its folder becomes the last directory.
    answer = big;
    svc.boxes->Expect(platform::vbOK);
    EXPECT_EQ(Get_Avatars(), "");
    EXPECT_EQ(svc.boxes->shown.back().title, "Image Rejected");
    answer = small;
    EXPECT_EQ(Get_Avatars(), "small.bmp");
    EXPECT_EQ(Med.NewAvatarName, "small.bmp");
    EXPECT_EQ(FileBytes(Com.UserPath + "Avatars/small.bmp"), FileBytes(small));
    EXPECT_EQ(GetLastDir(), home->Path());

    // A name longer than the profile keeps is shortened before the copy, its ending kept;
    // one more of the same start does not replace the first, the tenth neither.
    const QString stem = home->Path() + "/a-picture-with-a-very-long-name-number-";
    QStringList imported;
    // Ten copies of one long stem are imported, and each name is cut to 30 characters. The first
    // keeps 26 of the stem plus ".bmp". The second ends "~2" after 24, and the tenth ends "~10"
    // after 23.
    for (int n = 1; n <= 10; ++n) {
        answer = stem + QString::number(n) + ".bmp";
        ASSERT_TRUE(QFile::copy(small, answer));
        imported << Get_Avatars();
    }
    EXPECT_EQ(imported.mid(0, 2),
              (QStringList{"a-picture-with-a-very-long.bmp", "a-picture-with-a-very-lo~2.bmp"}));
    EXPECT_EQ(imported.back(), "a-picture-with-a-very-l~10.bmp");
    for (int i = 0; i < 2; ++i) {
        PlayerIdentity stored;
        stored.Avatar = imported.at(i);
        // An Encode/Decode round trip shows the profile keeps each shortened name whole, and the
        // copied file holds the original bytes.
        EXPECT_EQ(PlayerIdentity::Decode(stored.Encode()).Avatar, imported.at(i))
            << "as the profile keeps it";
        EXPECT_EQ(FileBytes(Com.UserPath + "Avatars/" + imported.at(i)), FileBytes(small));
    }
}

TEST_F(EditorTest, OnlyANeverWrittenSlotIsFilledFromItsRow) {
    Prof.Prefs.Identity(2).Name = "";
    // The blank slot is filled once, from Ann's row. The second call finds it written, returns
    // false and leaves Ann, Ann.jpg, "No Comments" and level 0 stored.
    EXPECT_TRUE(Opponent_FillBlank(2, "Ann", "No Comments"));
    EXPECT_FALSE(Opponent_FillBlank(2, "Vex", "Default Personality"));
    PlayerPrefs stored;
    ASSERT_TRUE(Prefs_ReadRecord(2, &stored));
    EXPECT_EQ(stored.Identity(2).Name, "Ann");
    EXPECT_EQ(stored.Identity(2).Avatar, "Ann.jpg");
    EXPECT_EQ(stored.Identity(2).CommentSet, "No Comments");
    EXPECT_EQ(stored.Identity(2).Level, 0);
}

} // namespace

namespace {

// Every control the window shows lies inside it, and it is no larger than the screen.
void ExpectFitsTheScreen(platform::Form& w) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(w.Window()->width() <= free.width() && w.Window()->height() <= free.height())
        << w.Name().toStdString();
    // Only controls with a widget visible within the window are checked, so hidden panels may lie
    // outside it.
    for (const platform::Control* c : w.Controls()) {
        if (c->Widget() && c->Widget()->isVisibleTo(w.Window())) {
            EXPECT_TRUE(w.Window()->rect().contains(c->Widget()->geometry()))
                << c->Name().toStdString() << c->Index();
        }
    }
}

// A dialog larger than the screen is made smaller, controls and all, until it lies whole on
// it; the opponents editor grown by its sound panel is fitted and placed again, and opened
// again it opens at the size of its first opening.
TEST_F(EditorTest, DialogsLieWholeOnTheScreenEachTimeTheyOpen) {
    CustomForm& comments = frmCustom();
    comments.Load();
    ScaleWindowBy(comments, 1.3, 1.3); // as designed for a screen larger than this one
    ToolWindow_Open(comments, TableSpot::Centre, false);
    // Opening shrinks the scaled dialog, so its design scale ends below 1.3.
    EXPECT_LT(comments.DesignScale(), 1.3);
    ExpectFitsTheScreen(comments);
    comments.Unload();

    MultiForm& m = frmMulti();
    QSize first;
    // In the second round the editor must open at the first round's size, even though the sound
    // panel grew the window in between.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m.FillCombos();
        ToolWindow_Open(m, TableSpot::Centre, false);
        ExpectFitsTheScreen(m);
        if (round == 0) first = m.Window()->size();
        EXPECT_EQ(m.Window()->size(), first);
        m.CboOpponent.SetText("Vex");
        // ChangedPerson is cleared so cmdSounds opens the sound panel instead of asking for a save
        // first, as it did with a new personality earlier.
        m.ChangedPerson = false;
        m.cmdSounds_Click();
        ASSERT_TRUE(m.CmdSaveSounds.Widget()->isVisibleTo(m.Window()));
        ExpectFitsTheScreen(m);
        // The frame, title bar included, must lie inside the screen's available area after the
        // grown editor is placed again.
        EXPECT_TRUE(
            QGuiApplication::primaryScreen()->availableGeometry().contains(m.Window()->frameGeometry()));
        m.CmdCancel_Click();
        m.Unload();
    }
}

} // namespace
