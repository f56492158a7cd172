/*
 * A single dialog, created on first use, that lists ten save slots and an AutoSave slot from the
 * saved-game file, for both saving and restoring. LoadSlots fills it for one mode, and the Save
 * button's caption later tells the modes apart. Choices go back through Sav: SaveSlot, SaveName,
 * DialogCancelled and NetSaveRestored. The window is only hidden, never destroyed, so the instance
 * lives on. A name starting with "^^" marks an Internet save; the mark is stored but never shown.
 */
#include "shell/frmSave.h"
#include "common/Shared.h"
#include "engine/GameOnTable.h"
#include "engine/Model.h"
#include "engine/TableForm.h"
#include "platform/Services.h"
#include "shell/SavedGames.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"
#include "table/WindowPlaces.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>

namespace {

constexpr quint32 kPlain = 0x00FFFFFF;
constexpr quint32 kChosen = 0x0080FFFF; // pale yellow
constexpr quint32 kEmpty = 0x00E0E0E0;  // light grey: a slot that holds no game
constexpr int kSlots = 10;
// Slot 11 holds the autosave. It is shown only when restoring in a local game.
constexpr int kAutoSlot = 11;

// The first constructor sets this pointer and the destructor clears it, so frmSave builds a new
// window if the old one is gone.
SaveForm*& SaveInstance() {
    static SaveForm* form = nullptr;
    return form;
}

// The name a slot shows: an Internet save's mark is not shown.
QString ShownName(const QString& name) {
    const QString t = name.trimmed();
    return t.startsWith(QLatin1String("^^")) ? t.mid(2) : t;
}

} // namespace

SaveForm& frmSave() {
    if (!SaveInstance()) new SaveForm(); // lives until the program ends
    return *SaveInstance();
}

SaveForm::SaveForm() : Form(QStringLiteral("frmSave")) {
    if (!SaveInstance()) SaveInstance() = this;
    Window()->setWindowFlags(Qt::Dialog);
    SetCaption(QStringLiteral("Saved Games"));
    SetScaleMode(platform::vbPixels);
    SetClientSizePx(300, 430);

    // Box i sits at top 12 + (i - 1) * 28, so box 11 lies at 292, above the AutoSave check at 322.
    // Typed names are capped at the size of the saved name field.
    for (int i = 1; i <= kAutoSlot; ++i) {
        TextBox& box = Text1.Create(i);
        box.Move(20, 12 + (i - 1) * 28, 260, 24);
        box.SetMaxLength(SavedGame::kFields[SavedGame::kName].size);
    }
    Check1.Move(20, 322, 260, 22);
    Check1.SetCaption(QStringLiteral("AutoSave"));
    Label1.Move(20, 348, 260, 20);
    Label1.SetAlignment(2);
    Label1.SetForeColor(0x000000C0);
    cmdSave.Move(40, 378, 100, 30);
    cmdSave.SetCaption(QStringLiteral("Save"));
    Command2.Move(160, 378, 100, 30);
    Command2.SetCaption(QStringLiteral("Cancel"));

    Text1.On().Click = [this](int i) { Text1_Click(i); };
    Text1.On().MouseDown = [this](int i, int button, int shift, double x, double y) {
        Text1_MouseDown(i, button, shift, x, y);
    };
    cmdSave.On().Click = [this](int) { cmdSave_Click(); };
    Command2.On().Click = [this](int) { Command2_Click(); };
    SetEscapeButton(Command2);
    Check1.On().Click = [this](int) { Check1_Click(); };
    Check1.On().MouseUp = [this](int, int button, int shift, double x, double y) {
        Check1_MouseUp(button, shift, x, y);
    };
}

SaveForm::~SaveForm() {
    if (SaveInstance() == this) SaveInstance() = nullptr;
}

bool SaveForm::SaveMode() const {
    // The mode is read back from the caption LoadSlots set: "Restore" means restoring, while
    // "Save" and "NET Save" both mean saving.
    return cmdSave.Caption() != QLatin1String("Restore");
}

void SaveForm::Highlight(int index, bool on) {
    // Index 0, meaning no slot is chosen, is ignored.
    if (index >= 1 && Text1.Exists(index)) Text1(index).SetBackColor(on ? kChosen : kPlain);
}

void SaveForm::LoadSlots(bool restore) {
    // filling_ keeps Check1_Click from acting while this code sets the check box itself.
    filling_ = true;
    Selected = 0;
    picked_ = false;
    Label1.SetCaption(QString());
    for (int i = 1; i <= kAutoSlot; ++i)
        Highlight(i, false);
    platform::RecordFile& file = SavedGameFile();

    if (!restore) {
        for (int n = 1; n <= kSlots; ++n) {
            const QString name = ShownName(SavedGame_Read(file, n).Name);
            // A slot with no name is shown as "game n", for example "game 4".
            Text1(n).SetText(name.isEmpty() ? "game " + QString::number(n) : name);
            Text1(n).SetLocked(false);
            Text1(n).SetEnabled(true);
        }
        cmdSave.SetCaption(Com.NetGame != 0 ? QStringLiteral("NET Save") : QStringLiteral("Save"));
        Check1.SetVisible(false);
        Text1(kAutoSlot).SetVisible(false);
        // The first slot has the typing focus when the window opens: a name typed there replaces
        // the one shown and is saved there.
        Selected = 1;
        Highlight(Selected, true);
        // The text first offered is kept, so Cancel can tell whether the player typed a new name.
        offered_ = Text1(Selected).Text();
        if (auto* edit = qobject_cast<QLineEdit*>(Text1(Selected).Widget())) {
            edit->setFocus();
            edit->selectAll();
        }
        filling_ = false;
        return;
    }

    const int records = file.RecordCount();
    bool autoHeld = false;
    for (int n = 1; n <= kAutoSlot; ++n) {
        TextBox& box = Text1(n);
        box.SetLocked(true);
        // Records past the end of the file are shown as empty without being read.
        const SavedGame g = n <= records ? SavedGame_Read(file, n) : SavedGame{};
        box.SetEnabled(g.HoldsGame());
        box.SetText(g.HoldsGame() ? ShownName(g.Name) : QStringLiteral("(empty)"));
        // An empty slot is greyed and disabled, so it cannot be picked.
        if (!g.HoldsGame()) box.SetBackColor(kEmpty);
        if (n == kAutoSlot) autoHeld = g.HoldsGame();
    }
    cmdSave.SetCaption(QStringLiteral("Restore"));
    Text1(kAutoSlot).SetText(QStringLiteral("AutoSave"));
    const bool local = Com.NetGame == 0;
    Check1.SetVisible(local);
    Text1(kAutoSlot).SetVisible(local);
    Check1.SetValue(Shl.MoveLogOn ? 1 : 0);
    // The AutoSave slot can be picked only in a local game, when it holds a game and the move log
    // is on.
    Text1(kAutoSlot).SetEnabled(local && autoHeld && Shl.MoveLogOn);
    filling_ = false;
}

void SaveForm::Form_Load() {
    Window_PlaceOverTable(Window(), TableSpot::Centre);
    Selected = 0;
}

bool SaveForm::Form_QueryUnload() {
    // Closing the window is a cancel; the window is only hidden.
    Sav.DialogCancelled = true;
    Sav.NetSaveRestored = false;
    Hide();
    return true;
}

void SaveForm::Text1_Click(int index) {
    if (index < 1 || index > kAutoSlot) return;
    Label1.SetCaption(QString());
    Highlight(Selected, false);
    Highlight(index, true);
    if (SaveMode()) {
        // In save mode a click replaces the slot's text with a suggested name. A local two-player
        // game gives "2P_". A net game gives "NET2P_", then the short date, "_" and the short
        // time, then NetSlotName or the player's name.
        const QString players = QString::number(Com.NumPlayers) + "P_";
        if (Com.NetGame == 0) {
            Text1(index).SetText(players);
        } else {
            const QLocale here;
            const QDateTime now = QDateTime::currentDateTime();
            const QString label = "NET" + players + here.toString(now.date(), QLocale::ShortFormat) + "_" +
                                  here.toString(now.time(), QLocale::ShortFormat);
            Text1(index).SetText(label + (NetSlotName ? NetSlotName() : Com.PlayerName));
        }
    } else {
        // In restore mode the slot is read into Sav.Buffer at the click. An Internet save is
        // refused offline with the choice cleared; online it is flagged through NetSaveRestored.
        Sav.Buffer = SavedGame_Read(SavedGameFile(), index);
        if (Sav.Buffer.Name.startsWith(QLatin1String("^^"))) {
            if (Com.NetGame == 0) {
                platform::MsgBox(QStringLiteral("Saved Internet games can only be restored online from the "
                                                "Internet Menu."),
                                 platform::vbInformation, QStringLiteral("Internet Game"));
                Highlight(index, false);
                Selected = 0;
                return;
            }
            Sav.NetSaveRestored = true;
        }
    }
    Selected = index;
    // picked_ records that a slot was clicked, so Cancel asks before dropping the choice.
    picked_ = true;
}

void SaveForm::Text1_MouseDown(int, int, int, double, double) {
    if (SaveMode() && Com.NetGame == 0) Label1.SetCaption(QString());
}

void SaveForm::cmdSave_Click() {
    // With no slot chosen, the window stays open and asks for one.
    if (Selected == 0) {
        QApplication::beep();
        Label1.SetCaption(QStringLiteral("Select a game slot!"));
        return;
    }
    QString name = Text1(Selected).Text().trimmed();
    // A blank name becomes "saved game n", for example "saved game 3", and the box shows it.
    if (name.isEmpty()) {
        name = "saved game " + QString::number(Selected);
        Text1(Selected).SetText(name);
    }
    Sav.DialogCancelled = false;
    Sav.SaveSlot = Selected;
    Sav.SaveName = name;
    // The "^^" mark is added only in a net game with the "NET Save" caption. ShownName strips it
    // again for display.
    if (cmdSave.Caption() == QLatin1String("NET Save") && Com.NetGame != 0)
        Sav.SaveName = "^^" + Sav.SaveName;
    Hide();
}

void SaveForm::Command2_Click() {
    // Cancel in save mode asks first if a slot was clicked or its name changed. Yes returns with
    // the window still open so Save can be pressed, and No cancels.
    if (SaveMode() && Selected != 0 && (picked_ || Text1(Selected).Text() != offered_)) {
        const int answer = platform::MsgBox(
            QStringLiteral("Did you want to save this game?\r\nClick the Save button to save."),
            platform::vbYesNo | platform::vbQuestion, QStringLiteral("Save game?"));
        if (answer == platform::vbYes) return;
    }
    Sav.DialogCancelled = true;
    Sav.NetSaveRestored = false;
    Hide();
}

void SaveForm::Check1_Click() {
    // Changes made by LoadSlots are ignored.
    if (filling_) return;
    if (Check1.Value() == 1) {
        // Ticking opens the move log unless it is already on, and makes the AutoSave slot
        // pickable. Unticking closes the log.
        if (!Shl.MoveLogOn) TempMoves_Open(true);
        Text1(kAutoSlot).SetEnabled(true);
    } else {
        TempMoves_Open(false);
        Text1(kAutoSlot).SetEnabled(false);
    }
}

void SaveForm::Check1_MouseUp(int, int, double, double) {
    // Without a game on the table there is nothing to save, and the last run's save must stay.
    if (Check1.Value() != 1 || !Game_OnTable()) return;
    Eng.TurnCount = 1;
    Game_AutoSave();
}
