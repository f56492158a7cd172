// The login holds the table while it asks who is playing, and every way out of the program, from
// the login on, ends through the one clean-up.
#include "platform/Connect.h"
#include "shell/MenuCommands.h"
#include "shell/ProgramEnd.h"
#include "tests/shell/test_startup_support.h"

#include <QFile>
#include <QTest>
#include <QWindow>

namespace {

// Counts the keys and mouse presses that reach the widgets of one window.
class InputSeen : public QObject {
  public:
    explicit InputSeen(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~InputSeen() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick)
            return false;
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == window_) ++count;
        return false;
    }

  private:
    QWidget* window_;
};

QPoint CentreOf(const platform::Control& c) {
    return QPoint(static_cast<int>(c.LeftPx() + c.WidthPx() / 2),
                  static_cast<int>(c.TopPx() + c.HeightPx() / 2));
}

// What a player does to the table: the keys of its commands, presses on its places and
// buttons. Were one let through, the table would deal, exit or open a box.
void PressEverything(FrmGrulm& f) {
    QWindow* w = f.Window()->windowHandle();
    for (const Qt::Key k :
         {Qt::Key_F2, Qt::Key_Return, Qt::Key_Space, Qt::Key_F12, Qt::Key_Delete, Qt::Key_F4})
        QTest::keyClick(w, k);
    QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);
    f.SetScaleMode(platform::vbPixels);
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &f.cmdDeal, &f.imgIcon, &f.Picture7(2), &f.Picture7(7), &f.PicCenter(1), &f.StatusBar1})
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mouseClick(w, b, {}, CentreOf(*c));
            QTest::mouseDClick(w, b, {}, CentreOf(*c));
        }
}

// At the first start and from the game menu's change of player, the login opens above the table,
// belongs to it, and the table takes nothing while it is up; the login itself takes its input.
TEST_F(StartupTest, WhileTheLoginAsksWhoIsPlayingTheTableTakesNoInput) {
    welcome = std::make_unique<WelcomeForm>(); // the one the program shows
    const auto login = [&] {
        ++logins;
        platform::Later(0, "test", [&] {
            QWidget* shown = welcome->Window();
            EXPECT_TRUE(shown->isVisible() && shown->isModal()) << logins;
            EXPECT_TRUE(shown->windowHandle() &&
                        shown->windowHandle()->transientParent() == form->Window()->windowHandle())
                << logins;
            InputSeen table(form->Window()), asked(shown);
            PressEverything(*form);
            EXPECT_EQ(table.count, 0) << logins;
            EXPECT_TRUE(shown->isVisible()) << logins;
            if (shown->windowHandle()) QTest::keyClick(shown->windowHandle(), Qt::Key_Shift);
            EXPECT_GT(asked.count, 0) << logins;
            welcome->Combo1.SetText(QStringLiteral("Ann"));
            welcome->Command1_Click();
        });
        Login_Show();
    };
    FrmGrulm& f = Launch(login);
    ASSERT_TRUE(Boot.Started);
    EXPECT_EQ(Com.PlayerName, "Ann");
    MenuWin.Login();
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(Eng.PlayerSideCount, 0) << "a game was dealt under the login";
    // The control: with the login gone the same presses reach the table.
    InputSeen table(f.Window());
    QTest::keyClick(f.Window()->windowHandle(), Qt::Key_Shift);
    QTest::mouseClick(f.Window()->windowHandle(), Qt::LeftButton, {}, CentreOf(f.PicCenter(1)));
    EXPECT_GT(table.count, 1);
}

enum class At { Login, LoginBox, StartBox, Table, TableBox };
enum class Way { CloseBox, TableClose, Exit, EndSignal };
struct WayOut {
    const char* name;
    At at;
    Way way;
};

// The profile damaged, so that the start-up shows a box before the table.
void DamageProfile() {
    QString error;
    ASSERT_TRUE(Folders_Init(&error)) << error.toStdString();
    WriteBytes(Profile_Path(), QByteArray(2 * PlayerPrefs::kSize, '\x01'));
}

TEST_F(StartupTest, EveryWayOutEndsThroughTheOneCleanUp) {
    const WayOut cases[] = {
        {"the login's close box", At::Login, Way::CloseBox},
        {"the table's close box at the login", At::Login, Way::TableClose},
        {"a logout at the login", At::Login, Way::EndSignal},
        {"a logout while a box over the login is read", At::LoginBox, Way::EndSignal},
        {"a logout while a start-up box is read", At::StartBox, Way::EndSignal},
        {"the table's close box", At::Table, Way::TableClose},
        {"Exit", At::Table, Way::Exit},
        {"a logout at the table", At::Table, Way::EndSignal},
        {"a logout while a box on the table is read", At::TableBox, Way::EndSignal},
    };
    for (const WayOut& c : cases) {
        SCOPED_TRACE(c.name);
        FreshHome();
        int setUps = 0, cleanUps = 0;
        const size_t boxesBefore = svc.boxes->shown.size();
        size_t boxesAtEnd = 0;
        bool movesKept = false;
        const auto endSignal = [&] {
            Program_EndAsked();
            boxesAtEnd = svc.boxes->shown.size();
        };
        Startup.SetUpSounds = [&] { ++setUps; };
        Startup.CleanUpSounds = [&] { ++cleanUps; };
        // Boxes are read for a moment: the logout comes meanwhile.
        svc.boxes->readingMs = c.at == At::LoginBox || c.at == At::StartBox || c.at == At::TableBox ? 1 : 0;
        if (c.at == At::StartBox) {
            DamageProfile();
            svc.boxes->Expect(platform::vbOK);
            platform::Later(0, "test", endSignal);
        }
        Launch([&] {
            movesKept = QFile::exists(Com.DataPath + "~tempmoves.sav");
            welcome = std::make_unique<WelcomeForm>();
            welcome->Show(false);
            // A name shown at the close is the player; without one there is no game.
            welcome->Combo1.SetText(c.way == Way::CloseBox ? "" : "Ann");
            if (c.at != At::Login && c.at != At::LoginBox) welcome->Command1_Click();
            if (c.at == At::Login && c.way == Way::CloseBox) welcome->Window()->close();
            if (c.at == At::Login && c.way == Way::TableClose) form->Window()->close();
            if (c.at == At::Login && c.way == Way::EndSignal) endSignal();
            if (c.at == At::LoginBox) {
                // A name the login refuses, with a box.
                welcome->Combo1.SetText("Grulm");
                svc.boxes->Expect(platform::vbOK);
                platform::Later(0, "test", endSignal);
                welcome->Command1_Click();
            }
        });
        const QString data = Com.DataPath, lock = Boot.LockPath;
        EXPECT_EQ(Boot.Started, c.at == At::Table || c.at == At::TableBox);
        if (c.at == At::StartBox) {
            ASSERT_GT(svc.boxes->shown.size(), boxesBefore);
            EXPECT_EQ(svc.boxes->shown[boxesBefore].title, "Profile Damaged");
            EXPECT_EQ(setUps, 0) << "the start-up went on after the logout";
        } else {
            EXPECT_TRUE(movesKept);
        }
        if (c.way == Way::TableClose && c.at == At::Table) form->Window()->close();
        if (c.way == Way::Exit) form->KeyDown(123, 0); // F12
        if (c.way == Way::EndSignal && c.at == At::Table) endSignal();
        if (c.at == At::TableBox) {
            svc.boxes->Expect(platform::vbOK);
            platform::Later(0, "test", endSignal);
            form->KeyDown(46, 0); // Delete asks a question
        }
        EXPECT_TRUE(EventsUntil([&] { return quits > 0; }));
        QTest::qWait(10);
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(cleanUps, 1);
        EXPECT_FALSE(form->Loaded());
        EXPECT_FALSE(QFile::exists(data + "~tempmoves.sav"));
        EXPECT_FALSE(QFile::exists(lock));
        // No box waits on a player who has logged out.
        if (c.way == Way::EndSignal) {
            EXPECT_EQ(svc.boxes->shown.size(), boxesAtEnd);
        }
        quits = 0;
        Close();
    }
}

} // namespace
