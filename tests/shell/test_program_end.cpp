// The login holds the table while it asks who is playing, and every way out of the program, from
// the login on, ends through the one clean-up.
#include "platform/Connect.h"
#include "shell/MenuCommands.h"
#include "shell/ProgramEnd.h"
#include "tests/shell/test_startup_support.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWindow>

namespace {

// At the first start and from the game menu the login opens as a window of the table's, and while
// it is up no key reaches the table: F2 deals nothing, F12 ends nothing, Delete asks nothing. With
// the login gone, the keys reach the table again.
TEST_F(StartupTest, WhileTheLoginAsksWhoIsPlayingTheTableTakesNoInput) {
    welcome = std::make_unique<WelcomeForm>(); // the one the program shows
    const auto press = [this](std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key k : keys)
            QTest::keyClick(form->Window()->windowHandle(), k);
    };
    Launch([&] {
        platform::Later(0, "test", [&] {
            QWidget* login = welcome->Window();
            EXPECT_TRUE(QApplication::activeModalWidget() == login &&
                        login->windowHandle()->transientParent() == form->Window()->windowHandle());
            press({Qt::Key_F2, Qt::Key_F12, Qt::Key_Delete});
            EXPECT_TRUE(login->isVisible());
            welcome->Combo1.SetText(QStringLiteral("Ann"));
            welcome->Command1_Click();
        });
        Login_Show();
    });
    MenuWin.Login();
    EXPECT_TRUE(Boot.Started && !Boot.EndAsked && quits == 0 && Eng.PlayerSideCount == 0);
    svc.boxes->Expect(platform::vbOK);
    press({Qt::Key_Delete});
    EXPECT_EQ(svc.boxes->shown.size(), 1u);
}

// Every way out runs the clean-up once and leaves no move history nor lock, and a logout leaves no
// box waiting: under the damaged profile's box, at the login and at the table, each by its close
// box, Exit, a logout, and a logout while a box is read.
TEST_F(StartupTest, EveryWayOutEndsThroughTheOneCleanUp) {
    enum At { kStartBox, kLogin, kTable };
    enum Way { kLoginClose, kTableClose, kExit, kEnd, kEndUnderBox };
    const std::tuple<At, Way> cases[] = {
        {kStartBox, kEndUnderBox}, {kLogin, kLoginClose}, {kLogin, kTableClose}, {kLogin, kEnd},
        {kLogin, kEndUnderBox},    {kTable, kTableClose}, {kTable, kExit},       {kTable, kEnd},
        {kTable, kEndUnderBox}};
    for (const auto& [at, way] : cases) {
        SCOPED_TRACE(QStringLiteral("at %1, way %2").arg(at).arg(way).toStdString());
        FreshHome();
        int setUps = 0, cleanUps = 0;
        const size_t before = svc.boxes->shown.size();
        size_t boxesAtEnd = 0;
        bool moves = at == kStartBox;
        const auto end = [&] {
            Program_EndAsked();
            boxesAtEnd = svc.boxes->shown.size();
        };
        // The next box is read for a moment, and the logout comes meanwhile.
        const auto endUnderBox = [&] {
            svc.boxes->readingMs = 1;
            svc.boxes->Expect(platform::vbOK);
            platform::Later(0, "test", end);
        };
        Startup.SetUpSounds = [&] { ++setUps; };
        Startup.CleanUpSounds = [&] { ++cleanUps; };
        if (at == kStartBox) {
            const QString data = home->Path() + "/data/Vornhelm/Grulm and Torvek/Data/";
            QDir().mkpath(data);
            WriteBytes(data + "Prefs.sav", "\x01"); // a damaged profile
            endUnderBox();
        }
        const auto act = [&] {
            if (way == kLoginClose) welcome->Window()->close();
            if (way == kTableClose) form->Window()->close();
            if (way == kExit) form->KeyDown(123, 0); // F12
            if (way == kEnd) end();
            if (way == kEndUnderBox) endUnderBox();
            if (way == kEndUnderBox)
                at == kLogin ? welcome->Command1_Click() : form->KeyDown(46, 0); // Delete
        };
        Launch([&] {
            moves = QFile::exists(Com.DataPath + "~tempmoves.sav");
            welcome = std::make_unique<WelcomeForm>();
            welcome->Show(false);
            // A name shown at the close is the player, none ends the program; Grulm's is refused.
            welcome->Combo1.SetText(way == kLoginClose                    ? ""
                                    : at == kLogin && way == kEndUnderBox ? "Grulm"
                                                                          : "Ann");
            at == kLogin ? act() : welcome->Command1_Click();
        });
        const QString data = Com.DataPath, lock = Boot.LockPath;
        EXPECT_EQ(Boot.Started, at == kTable);
        if (at == kTable) act();
        EXPECT_TRUE(EventsUntil([&] { return quits > 0; }));
        QTest::qWait(10);
        EXPECT_TRUE(quits == 1 && cleanUps == 1 && setUps == (at == kStartBox ? 0 : 1) && moves);
        EXPECT_FALSE(form->Loaded() || QFile::exists(data + "~tempmoves.sav") || QFile::exists(lock));
        EXPECT_TRUE(way < kEnd || svc.boxes->shown.size() == boxesAtEnd);
        EXPECT_TRUE(way != kEndUnderBox || boxesAtEnd == before + 1) << "the logout came under no box";
        svc.boxes->readingMs = 0;
        quits = 0;
        Close();
    }
}

} // namespace
