/*
 * Keeps one pace window reachable through a function-local static pointer: the constructor
 * registers the first form built, the destructor clears it, and frmSpeed() builds one on demand.
 * Form_Load lays out the controls and sets both bars from Com.SpeedIndex and Com.AnimSteps. Each
 * bar's Change handler passes the new position to Speed_SetPace or Speed_SetAnim and refreshes its
 * label, and Close unloads the window.
 */
#include "opponent/frmSpeed.h"
#include "common/Shared.h"
#include "opponent/Speed.h"

namespace {
SpeedForm*& Instance() {
    static SpeedForm* form = nullptr;
    return form;
}
} // namespace

SpeedForm::SpeedForm() : Form(QStringLiteral("frmSpeed")) {
    // Only the first form built becomes the instance; a later one never replaces it.
    if (!Instance()) Instance() = this;
    // Shown as a Qt tool window, not as a main window.
    Window()->setWindowFlags(Qt::Tool);
    HScroll1.Change = [this] { HScroll1_Change(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    Command1.On().Click = [this](int) { Command1_Click(); };
    // Escape presses Close, so it unloads the window as a click would.
    SetEscapeButton(Command1);
}

SpeedForm::~SpeedForm() {
    // Cleared only when this form is the registered one, so destroying a second form leaves the
    // first reachable.
    if (Instance() == this) Instance() = nullptr;
}

void SpeedForm::Form_Load() {
    SetCaption(QStringLiteral("Pace of Play"));
    SetClientSizePx(300, 150);
    Frame1.SetCaption(QStringLiteral("Computer's pace"));
    Frame1.SetGeometryPx(10, 8, 200, 18);
    // One bar position per pace, from 0 to kSpeedCount - 1.
    HScroll1.SetRange(0, kSpeedCount - 1);
    HScroll1.SetGeometryPx(10, 30, 200, 18);
    Label1.SetAlignment(2);
    Label1.SetGeometryPx(10, 52, 200, 18);
    // The ends of the pace bar: "slow" under its left end, "fast" under its right.
    Label2.SetCaption(QStringLiteral("slow"));
    Label2.SetGeometryPx(10, 72, 100, 18);
    lblFast.SetCaption(QStringLiteral("fast"));
    lblFast.SetAlignment(1);
    lblFast.SetGeometryPx(110, 72, 100, 18);
    Frame2.SetCaption(QStringLiteral("Card flight"));
    Frame2.SetGeometryPx(220, 8, 75, 18);
    VScroll1.SetRange(0, kAnimPositions - 1);
    VScroll1.SetGeometryPx(230, 30, 18, 90);
    lblAni.SetGeometryPx(255, 65, 40, 18);
    Label3.SetCaption(QStringLiteral("smooth"));
    Label3.SetGeometryPx(250, 110, 45, 18);
    Command1.SetCaption(QStringLiteral("Close"));
    Command1.SetGeometryPx(10, 110, 80, 28);

    HScroll1.SetValue(Com.SpeedIndex);
    Label1.SetCaption(Speed_Name(Com.SpeedIndex));
    // A step count of 0 is replaced by the default before it is mapped to a bar position.
    if (Com.AnimSteps == 0) Com.AnimSteps = kAnimStepsDefault;
    // Steps chosen elsewhere that the bar does not know leave it where it is.
    const int steps = Com.AnimSteps;
    VScroll1.SetValue(Speed_AnimPosition(steps, VScroll1.Value()));
    // Writes back the steps read before the bar was set, so Com.AnimSteps keeps its starting value
    // even if setting the bar changed it.
    Com.AnimSteps = steps;
    lblAni.SetCaption(QString::number(VScroll1.Value()));
}

void SpeedForm::HScroll1_Change() {
    Speed_SetPace(HScroll1.Value());
    // The label is read back from Com.SpeedIndex, so it shows what Speed_SetPace stored, not the
    // raw bar value.
    Label1.SetCaption(Speed_Name(Com.SpeedIndex));
}

void SpeedForm::VScroll1_Change() {
    Speed_SetAnim(VScroll1.Value());
    lblAni.SetCaption(QString::number(VScroll1.Value()));
}

void SpeedForm::Command1_Click() {
    Unload();
}

SpeedForm& frmSpeed() {
    // The constructor stores the new form as the instance, so the pointer is not kept here.
    if (!Instance()) new SpeedForm(); // lives until the program ends
    return *Instance();
}
