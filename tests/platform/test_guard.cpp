/*
 * Checks that exceptions thrown from control events, key handlers, timers, Later calls and
 * Connect-ed Qt signals are caught at the loop and counted by FaultCount. Only the first fault
 * opens a message box, and handlers keep receiving events afterwards. svc.boxes->Expect(vbOK)
 * primes the one answer each test expects.
 */
#include "platform/Connect.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

class GuardForm : public Form {
  public:
    GuardForm() : Form("frmGuard") {}
    ControlArray<PictureBox> Places{this, "Places"};
};

using GuardTest = GameTest;

TEST_F(GuardTest, FaultsInHandlersAreShownOnceAndTheProgramGoesOn) {
    GuardForm f;
    PictureBox& p = f.Places.Create(0);
    f.SetScaleMode(vbPixels);
    p.Move(0, 0, 71, 96);
    p.SetVisible(true);
    int clicks = 0, keys = 0;
    f.Places.On().Click = [&](int) {
        ++clicks;
        // Each click throws, yet the second click still reaches the handler.
        throw std::out_of_range("index 11 outside 0..10");
    };
    f.KeyDown = [&](int, int) {
        ++keys;
        throw std::runtime_error("a key fault");
    };
    f.Show();
    svc.boxes->Expect(vbOK);
    QTest::mouseClick(p.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(p.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(f.Window(), Qt::Key_F2);

    // Every handler ran to its throw; only the first fault asked the player.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(keys, 1);
    // Two click faults and one key fault; the single box names both the fault's text and the event
    // it came from.
    EXPECT_EQ(FaultCount(), 3);
    ASSERT_EQ(svc.boxes->shown.size(), 1u);
    EXPECT_TRUE(svc.boxes->shown[0].text.contains("index 11 outside 0..10"));
    EXPECT_TRUE(svc.boxes->shown[0].text.contains("click"));

    // The window still answers.
    f.Places.On().Click = [&](int) { ++clicks; };
    QTest::mouseClick(p.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 3);
}

// A timer's handler and one run later from the loop: a throw in either is caught there.
TEST_F(GuardTest, AFaultInATimerOrALaterCallIsCaughtAtTheLoop) {
    Timer t("Timer1");
    int ran = 0;
    t.OnTimer = [&] {
        // Disabled before throwing so the timer fires once, leaving `ran` at exactly 2.
        t.SetEnabled(false);
        ++ran;
        throw std::logic_error("timer fault");
    };
    t.SetInterval(1);
    t.SetEnabled(true);
    Later(0, "later", [&] {
        ++ran;
        throw std::logic_error("later fault");
    });
    svc.boxes->Expect(vbOK);
    EXPECT_TRUE(EventsUntil([&] { return ran >= 2; }));
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(FaultCount(), 2);
    EXPECT_EQ(svc.boxes->shown.size(), 1u);
}

// A handler takes the signal's arguments it wants: all of activated's, none of clicked's.
TEST_F(GuardTest, ASignalsHandlerThatThrowsIsCaughtAndTheNextSignalStillArrives) {
    QComboBox box;
    QPushButton button;
    std::vector<int> chosen;
    // This handler takes activated's row; its "change" label is what the shown text is checked
    // for.
    Connect(&box, &QComboBox::activated, "change", [&](int row) {
        chosen.push_back(row);
        if (row == 1) throw std::out_of_range("row 1 has no record");
    });
    // The clicked handler takes no arguments; this overload also takes &box before its label.
    Connect(&button, &QPushButton::clicked, &box, "click", [&] {
        chosen.push_back(-1);
        throw std::runtime_error("a button fault");
    });
    svc.boxes->Expect(vbOK);
    // Row 1 throws and the button throws, yet row 2 still arrives: two faults and one box, naming
    // the first handler.
    emit box.activated(1);
    button.click();
    emit box.activated(2);
    EXPECT_EQ(chosen, (std::vector<int>{1, -1, 2}));
    EXPECT_EQ(FaultCount(), 2);
    ASSERT_EQ(svc.boxes->shown.size(), 1u);
    EXPECT_TRUE(svc.boxes->shown[0].text.contains("change"));
}

} // namespace
