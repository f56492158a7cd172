// The login holds the table while it asks who is playing.
#include "platform/Connect.h"
#include "shell/MenuCommands.h"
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

} // namespace
