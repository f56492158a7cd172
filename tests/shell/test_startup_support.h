#pragma once
// Runs of the program's start-up in a test's temporary home, up to the table or to its end.
#include "common/Shared.h"
#include "engine/Model.h"
#include "shell/Folders.h"
#include "shell/Profile.h"
#include "shell/Startup.h"
#include "shell/frmWelcome.h"
#include "table/TableState.h"
#include "table/frmGrulm.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <functional>
#include <memory>

class StartupTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        svc.screen->widthTwips = 15360;
        svc.screen->heightTwips = 11520;
        FreshHome();
    }
    // A machine the program has never run on.
    void FreshHome() {
        home.reset(); // the old home puts the environment back before the new one takes it
        home = std::make_unique<TestHome>();
        Boot.LockPath = home->Path() + "/running.lock";
        QDir().mkpath(home->Path() + "/install");
        Folders_SetAppPath(home->Path() + "/install");
    }
    void TearDown() override {
        form.reset();
        welcome.reset();
        Startup_Reset();
        Startup = StartupHooks{};
        Profile_Reset();
        Folders_SetAppPath(QString());
        GameTest::TearDown();
    }
    // One run of the program: the table shown, its load the whole start-up, with `login` as the
    // login window a first start opens.
    FrmGrulm& Launch(std::function<void()> login) {
        form = std::make_unique<FrmGrulm>();
        Startup_Install();
        Startup.Quit = [this] { ++quits; };
        Startup.LoginShow = std::move(login);
        form->Show();
        return *form;
    }
    // One run of the program up to the table: start-up, with a login that types `name`.
    FrmGrulm& Start(const QString& name = "Ann") {
        return Launch([this, name] {
            ++logins;
            welcome = std::make_unique<WelcomeForm>();
            welcome->Show(false);
            welcome->Combo1.SetText(name);
            welcome->Command1_Click();
        });
    }
    // Closes the window as the player would and forgets the run's state.
    void Close() {
        form->Window()->close();
        form.reset();
        welcome.reset();
        Startup_Reset();
        Profile_Reset();
        Common_Reset();
        Engine_Reset();
        Table_ResetState();
        platform::Svc().dialogsEnded = false;
    }

    std::unique_ptr<FrmGrulm> form;
    std::unique_ptr<WelcomeForm> welcome;
    int quits = 0, logins = 0;
};
