/*
 * Drives the opponents editor. It covers the number of players and, with two players, the number
 * of centres. It also has a set-up page for each opponent seat, a page for the player, and the
 * switches for animations and personality sounds. CmdSetup_Click fills a seat's page while
 * loading_ is set, so filling does not count as an edit. User changes then go through Changed,
 * which sets ChangedSetting and enables Apply. Before another seat, Done or a close,
 * AskSaveChanges offers the pending edit to CmdApply_Click, which saves it.
 */
#include "media/frmMulti.h"
#include "platform/RegularFile.h"
#include "common/Shared.h"
#include "engine/Flow.h"
#include "engine/Model.h"
#include "engine/TableForm.h"
#include "media/CommentSets.h"
#include "media/MediaLists.h"
#include "media/MediaState.h"
#include "media/OpponentsEdit.h"
#include "media/PersonPack.h"
#include "media/Personality.h"
#include "media/Persons.h"
#include "media/Seating.h"
#include "platform/PickDialogs.h"
#include "platform/Services.h"
#include "shell/Profile.h"
#include "shell/SavedGames.h"
#include "shell/ShellState.h"
#include "shell/Utilities.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

const QString kMultiGrulm = QStringLiteral("Grulm");
// Screens narrower than this many twips get the window shrunk to its contents in Form_Load.
constexpr int kNarrowScreen = 10000;

// A personality whose name the profile could not keep would be Grulm at the next start: it is
// refused, with the reason, before it is chosen.
bool RefusedPersonality(const QString& name) {
    const QString why = Person_NameFault(name);
    if (why.isEmpty()) return false;
    platform::MsgBox(QStringLiteral("The personality \"%1\" cannot be chosen.\n%2").arg(name, why),
                     platform::vbExclamation, QStringLiteral("Opponent Personality"));
    return true;
}

// The one registered form, set by the first constructor and cleared only by that form's
// destructor.
MultiForm*& MultiInstance() {
    static MultiForm* form = nullptr;
    return form;
}

} // namespace

MultiForm::MultiForm() : Form(QStringLiteral("frmMulti")) {
    if (!MultiInstance()) MultiInstance() = this;
    SetScaleMode(platform::vbPixels);
    Build();
    Option1.On().Click = [this](int i) { Option1_Click(i); };
    optCenters.On().Click = [this](int i) { optCenters_Click(i); };
    CmdSetup.On().Click = [this](int k) { CmdSetup_Click(k); };
    CboOpponent.On().Click = [this](int) { CboOpponent_Click(); };
    CboOppLevel.On().Click = [this](int) {
        // Levels are kept per opponent seat 0 to 2. The player page and an empty selection (index
        // -1) leave levels_ alone.
        if (seat_ < kPlayerSetup && CboOppLevel.ListIndex() >= 0) levels_[seat_] = CboOppLevel.ListIndex();
        Changed();
    };
    CboComment.On().Click = [this](int) { Changed(); };
    CmdApply.On().Click = [this](int) { CmdApply_Click(); };
    OptWav.On().Click = [this](int i) { OptWav_Click(i); };
    cmdSounds.On().Click = [this](int) { cmdSounds_Click(); };
    OptPlay.On().Click = [this](int i) { OptPlay_Click(i); };
    CmdChangeSound.On().Click = [this](int) { CmdChangeSound_Click(); };
    cmdResetSounds.On().Click = [this](int) { cmdResetSounds_Click(); };
    CmdSaveSounds.On().Click = [this](int) { CmdSaveSounds_Click(); };
    HScrollAvatar.Change = [this] { HScrollAvatar_Change(); };
    Command1.On().Click = [this](int) { Command1_Click(); };
    cmdExport.On().Click = [this](int) { cmdExport_Click(); };
    imgOppAvatar.On().MouseDown = [this](int, int, int, double, double) { imgOppAvatar_MouseDown(); };
    ckShowAvatar.On().Click = [this](int) {
        // The show-avatar switch takes effect at once, on the shared flag and the table's picture,
        // without Apply.
        Shl.AvatarShown = ckShowAvatar.Value() == 1;
        if (HasTableForm()) frmGrulm().ImgAvatar.SetVisible(Shl.AvatarShown);
    };
    ckNoPlayerAvatar.On().Click = [this](int) { ckNoPlayerAvatar_Click(); };
    Check1.On().Click = [this](int i) { Check1_Click(i); };
    cmdDone.On().Click = [this](int) { cmdDone_Click(); };
    CmdCancel.On().Click = [this](int) { CmdCancel_Click(); };
    SetEscapeButton(CmdCancel);
    cmdHelp.On().Click = [](int) { Hooks.ShowHelp(QStringLiteral("Keyword"), QStringLiteral("Opponents")); };
}

MultiForm::~MultiForm() {
    if (MultiInstance() == this) MultiInstance() = nullptr;
}

void MultiForm::Form_Load() {
    // loading_ keeps Changed from counting the values set below as edits.
    loading_ = true;
    ShowSoundPanel(false);
    noticeShown_ = false;
    ChangedSetting = ChangedPerson = false;
    lblChoose.SetCaption(QStringLiteral(
        "Click on the buttons below to customize each Opponent's Setup and your Player Avatar."));
    List_Avatars();
    // The range never drops below 1, so with no avatars the scroll still has one position.
    HScrollAvatar.SetRange(1, std::max(1, Med.AvatarCount));
    ckShowAvatar.SetValue(Shl.AvatarShown ? 1 : 0);
    CboOppLevel.Clear();
    for (const char* level : {"Average", "Clever", "Ruthless"})
        CboOppLevel.AddItem(QString::fromLatin1(level));
    for (int s = 0; s < kPlayerSetup; ++s)
        levels_[s] = Level_Index(Prof.Prefs.Identity(s + 1).Level);
    CboOppLevel.SetListIndex(levels_[0]);
    Check1(0).SetValue(Shl.WinAnimOff ? 1 : 0);
    Check1(1).SetValue(Shl.LoseAnimOff ? 1 : 0);
    // The third box is checked whenever sounds are not all. The personality sound options are
    // usable only with all sounds.
    Check1(2).SetValue(Com.SoundMode != kSoundsAll ? 1 : 0);
    OptWav(0).SetEnabled(Com.SoundMode == kSoundsAll);
    OptWav(1).SetEnabled(Com.SoundMode == kSoundsAll);
    players_ = Com.NumPlayers;
    // centers_ stays 0 until a players or centres option is clicked.
    centers_ = 0;
    fraCenters.SetVisible(Com.NumPlayers == 2);
    optCenters(0).SetVisible(Com.NumPlayers == 2);
    optCenters(1).SetVisible(Com.NumPlayers == 2);
    // Option 1 stands for four centres and option 0 for three.
    optCenters(Com.NumCenters == 4 ? 1 : 0).SetValue(true);
    CmdApply.SetEnabled(false);
    if (platform::Svc().screen->WidthTwips() < kNarrowScreen) Window()->adjustSize();
    loading_ = false;
}

void MultiForm::FillCombos() {
    // The form is loaded before the lists are filled, so these values are not set on an unloaded
    // form.
    Load();
    loading_ = true;
    const OpponentChoices c = Opponent_Choices(QString());
    CboComment.Clear();
    for (const QString& s : c.comments)
        CboComment.AddItem(s);
    CboOpponent.Clear();
    for (const QString& s : c.opponents)
        CboOpponent.AddItem(s);
    CboOpponent.SetText(c.opponentShown);
    loading_ = false;
    // Filling the lists is not an edit, so both change flags are cleared.
    ChangedSetting = ChangedPerson = false;
    // Buttons 0 to 2 mean 2 to 4 players. The direct call covers the case where the button is
    // already chosen.
    if (c.playersButton >= 0 && c.playersButton <= 2) {
        if (Option1(c.playersButton).Value())
            Option1_Click(c.playersButton);
        else
            Option1(c.playersButton).SetValue(true);
    }
    cmdDone.SetEnabled(true);
}

void MultiForm::Changed() {
    if (loading_) return;
    ChangedSetting = true;
    CmdApply.SetEnabled(true);
}

void MultiForm::Option1_Click(int i) {
    // For example, i = 1 gives 3 players and enables set-up buttons 0 and 1 but not 2. The
    // player's button 3 lies outside this loop and is untouched.
    players_ = i + 2;
    for (int k = 0; k < kPlayerSetup; ++k)
        CmdSetup(k).SetEnabled(k <= i);
    const bool two = i == 0;
    fraCenters.SetVisible(two);
    optCenters(0).SetVisible(two);
    optCenters(1).SetVisible(two);
    // With two players, four centres are kept only when the current game is already two-player
    // with four; more players always take four.
    if (two)
        optCenters(Com.NumPlayers == 2 && Com.NumCenters == 4 ? 1 : 0).SetValue(true);
    else
        optCenters(1).SetValue(true);
    // centers_ is read back from whichever option is now set; with 3 players that is option 1, so
    // 4.
    if (optCenters(1).Value()) centers_ = 4;
    if (optCenters(0).Value()) centers_ = 3;
    // The page of the highest opponent seat for the new count is opened.
    CmdSetup_Click(i);
}

void MultiForm::optCenters_Click(int i) {
    centers_ = i == 0 ? 3 : 4;
}

void MultiForm::ShowOpponentControls(bool shown) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &CboOpponent, &CboOppLevel, &CboComment, &lblDescription, &OptWav(0), &OptWav(1), &cmdSounds})
        c->SetVisible(shown);
    lblOppSet.ForEach([shown](int, platform::Label& l) { l.SetVisible(shown); });
    lblPlayer.SetVisible(!shown);
    ckNoPlayerAvatar.SetVisible(!shown);
}

void MultiForm::CmdSetup_Click(int k) {
    // A pending edit belongs to the seat still shown, so it is offered for saving before the range
    // check and the switch.
    if (ChangedSetting) AskSaveChanges(seat_);
    if (k < 0 || k > kPlayerSetup) return;
    seat_ = k;
    loading_ = true;
    ShowSoundPanel(false);
    if (k == kPlayerSetup) {
        Frame1.SetCaption(QStringLiteral("Setup for Player"));
        ShowOpponentControls(false);
        lblAvatar.SetCaption(QStringLiteral("Your Avatar:"));
        lblPlayer.SetCaption(
            QStringLiteral("If you would like to use your own picture during your turn for "
                           "multiplayer games, check the Show Player Avatar box and select a picture."));
        CmdApply.SetCaption(QStringLiteral("Save Player"));
        // The box is checked when a player avatar is stored, and only then does the scroll move to
        // it.
        ckNoPlayerAvatar.SetValue(Com.PlayerAvatar.isEmpty() ? 0 : 1);
        if (!Com.PlayerAvatar.isEmpty()) SetAvatarScroll(Com.PlayerAvatar);
    } else {
        const int slot = k + 1;
        // The slot's identity is read only after Opponent_FillBlank has run for it with list entry
        // k and the current comment text.
        Opponent_FillBlank(slot, CboOpponent.List(k), CboComment.Text());
        const PlayerIdentity& id = Prof.Prefs.Identity(slot);
        Frame1.SetCaption(QStringLiteral("Setup for Opponent ") + QString::number(slot));
        ShowOpponentControls(true);
        lblAvatar.SetCaption(QStringLiteral("Avatar:"));
        CmdApply.SetCaption(QStringLiteral("Save Opponent"));
        // With two players the centre count stays choosable while an opponent is set up.
        const bool two = players_ == 2;
        fraCenters.SetVisible(two);
        optCenters(0).SetVisible(two);
        optCenters(1).SetVisible(two);
        CboOpponent.SetText(id.Name.trimmed());
        shownName_ = id.Name.trimmed();
        CboOppLevel.SetListIndex(levels_[k]);
        // An empty avatar falls back to the personality's name plus ".jpg".
        SetAvatarScroll(id.Avatar.trimmed().isEmpty() ? shownName_ + ".jpg" : id.Avatar.trimmed());
        CboComment.SetText(Person_Store(slot));
        // Only SoundChoice 1 selects the second column, and only that column enables the sounds
        // button.
        soundColumn_ = id.SoundChoice == 1 ? 1 : 0;
        OptWav(soundColumn_).SetValue(true);
        cmdSounds.SetEnabled(soundColumn_ == 1);
    }
    loading_ = false;
    // The values set while filling don't count, so the page starts unchanged with Apply off.
    ChangedSetting = false;
    CmdApply.SetEnabled(false);
}

void MultiForm::CboOpponent_Click() {
    const int row = CboOpponent.ListIndex();
    // The description follows the chosen row even while loading; rows run 0 to PersonCount
    // inclusive.
    if (row >= 0 && row <= Med.PersonCount) lblDescription.SetCaption(Med.PersonList(0, row));
    if (loading_) return;
    // A refused name is put back to the last shown personality under loading_, so the reset is not
    // an edit.
    if (RefusedPersonality(CboOpponent.Text())) {
        loading_ = true;
        CboOpponent.SetText(shownName_);
        loading_ = false;
        return;
    }
    // A new personality resets the avatar, level, comment set and sound column, and marks the
    // person as changed.
    SetAvatarScroll(CboOpponent.Text() + ".jpg");
    CboOppLevel.SetListIndex(0);
    CboComment.SetListIndex(0);
    OptWav(0).SetValue(true);
    ChangedPerson = true;
    Changed();
}

void MultiForm::CmdApply_Click() {
    if (seat_ == kPlayerSetup) {
        // The player avatar is kept only when the box is checked; otherwise it is cleared.
        Com.PlayerAvatar = ckNoPlayerAvatar.Value() == 1 ? avatar_ : QString();
    } else {
        if (RefusedPersonality(CboOpponent.Text()) || CommentSet_Refused(CboComment.Text())) return;
        CheckPersonalitySounds();
        const OpponentEdit e{CboOpponent.Text(), levels_[seat_], avatar_, CboComment.Text(), soundColumn_};
        // Opponent_Save gets the name shown before the edit along with the new choices. Afterwards
        // the new name becomes what a refused choice falls back to.
        Opponent_Save(seat_ + 1, e, shownName_);
        shownName_ = e.name;
    }
    ChangedSetting = ChangedPerson = false;
    CmdApply.SetEnabled(false);
}

void MultiForm::AskSaveChanges(int seat) {
    const QString text = seat == kPlayerSetup ? QStringLiteral("Did you want to save your Avatar?")
                                              : QStringLiteral("Did you want to save Opponent") +
                                                    QString::number(seat + 1) + "'s settings?";
    if (platform::MsgBox(text, platform::vbYesNo, QStringLiteral("Save Settings?")) == platform::vbYes)
        CmdApply_Click();
    else
        CmdApply.SetEnabled(false);
    // Either answer clears the pending flag. No also turns Apply off, but leaves the controls as
    // edited.
    ChangedSetting = false;
}

void MultiForm::CheckPersonalitySounds() {
    const QString name = CboOpponent.Text();
    // Our packs stand in for the sound programs: a personality without one has no sounds.
    if (noticeShown_ || name == kMultiGrulm || PersonPack_Has(name)) return;
    // The notice shows at most once per opening, since Form_Load clears noticeShown_.
    noticeShown_ = true;
    platform::MsgBox(
        QStringLiteral("Torvek and Zubs's personality sounds were not found.\n\nYou can download them "
                       "separately from\nthe download page of the Vornhelm web site.\n\nYou can still use "
                       "these personalities but only Grulm's personality currently has sounds."),
        platform::vbInformation, QStringLiteral("Missing Personality Sounds"));
}

void MultiForm::SetAvatarScroll(const QString& name) {
    int at = 1;
    // Avatars are listed 1 to AvatarCount. A name that is not found leaves the scroll at 1 but is
    // still shown, so avatar_ can name something outside the list.
    for (int i = 1; i <= Med.AvatarCount; ++i) {
        if (Med.AvatarList(i) == name.trimmed()) {
            at = i;
            break;
        }
    }
    // The scroll is moved under loading_ so that HScrollAvatar_Change does nothing. The caller's
    // own loading_ is then put back, so it stays set inside CmdSetup_Click.
    const bool was = loading_;
    loading_ = true;
    HScrollAvatar.SetValue(at);
    loading_ = was;
    ShowAvatar(name.trimmed());
}

void MultiForm::ShowAvatar(const QString& name) {
    // avatar_ takes the name even when no file matches; the picture is then blank.
    avatar_ = name;
    const QString file = Media_FindNoCase(Com.UserPath + "Avatars/", name);
    imgOppAvatar.SetPicture(file.isEmpty() ? QImage()
                                           : platform::RegularFile_Image(Com.UserPath + "Avatars/" + file));
}

void MultiForm::HScrollAvatar_Change() {
    if (loading_) return;
    const int v = HScrollAvatar.Value();
    // Values out of range are ignored, such as position 1 with an empty list.
    if (v < 1 || v > Med.AvatarCount) return;
    ShowAvatar(Med.AvatarList(v));
    Changed();
}

void MultiForm::Command1_Click() {
    // Get_Avatars gives the new avatar's name, or an empty string when none was added. The list
    // and range are rebuilt before the new avatar is selected.
    const QString name = Get_Avatars();
    if (name.isEmpty()) return;
    List_Avatars();
    HScrollAvatar.SetRange(1, std::max(1, Med.AvatarCount));
    SetAvatarScroll(name);
    Changed();
}

void MultiForm::cmdExport_Click() {
    const QString own = Media_FindNoCase(Com.UserPath + "Avatars/", avatar_);
    // Only an avatar with a file in the user's Avatars folder can be exported. A successful copy
    // remembers its folder for next time.
    if (own.isEmpty()) return;
    const QString to =
        platform::Picks().SaveFile({QStringLiteral("Export Avatar picture"), GetLastDir(), avatar_,
                                    QStringLiteral("Avatar Files (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp")});
    if (to.isEmpty()) return;
    if (Media_CopyFile(Com.UserPath + "Avatars/" + own, to, nullptr))
        SaveLastDir(QFileInfo(to).absolutePath());
}

void MultiForm::imgOppAvatar_MouseDown() {
    const QString gone = avatar_;
    // Nothing else changes unless Avatar_Delete reports that the current avatar was deleted.
    if (!Avatar_Delete(gone)) return;
    HScrollAvatar.SetRange(1, std::max(1, Med.AvatarCount));
    // On the player page, a deleted avatar that was the player's is also cleared from the setting.
    if (seat_ == kPlayerSetup) {
        if (Com.PlayerAvatar == gone) Com.PlayerAvatar.clear();
        ShowAvatar(QString());
        return;
    }
    // An opponent falls back to its personality's default avatar. That avatar is written to the
    // profile record and applied to the seat at once, without Apply.
    SetAvatarScroll(CboOpponent.Text() + ".jpg");
    Prof.Prefs.Identity(seat_ + 1).Avatar = avatar_;
    Prefs_WriteRecord(Prof.PlayerRecord, Prof.Prefs);
    ApplyOpponent(seat_ + 1);
}

void MultiForm::ckNoPlayerAvatar_Click() {
    if (loading_) return;
    // Checking moves the scroll to the first avatar; unchecking clears the player avatar at once.
    if (ckNoPlayerAvatar.Value() == 1) {
        HScrollAvatar.SetValue(1);
        return;
    }
    Com.PlayerAvatar.clear();
    // In a game of three or more players with Pturn 1, the table shows seat 2's avatar in its
    // place.
    if (Com.NumPlayers >= 3 && Com.Pturn == 1 && HasTableForm())
        frmGrulm().Avatar_Show(Eng.Seat2Rec.RecAvatar);
}

void MultiForm::Check1_Click(int i) {
    const bool on = Check1(i).Value() == 1;
    if (i == 0) Shl.WinAnimOff = on;
    if (i == 1) Shl.LoseAnimOff = on;
    if (i != 2) return;
    // Box 2 switches sounds between all and game-only. Checking it changes only the all mode,
    // while unchecking it returns any other mode to all.
    if (on && Com.SoundMode == kSoundsAll) Com.SoundMode = kSoundsGameOnly;
    if (!on && Com.SoundMode != kSoundsAll) Com.SoundMode = kSoundsAll;
    OptWav(0).SetEnabled(!on);
    OptWav(1).SetEnabled(!on);
}

void MultiForm::cmdDone_Click() {
    // Done offers any pending edit, then passes on the chosen player and centre counts.
    if (ChangedSetting) AskSaveChanges(seat_);
    Opponents_Done(players_, centers_);
    Unload();
}

void MultiForm::CmdCancel_Click() {
    // Cancel closes without a save question and marks the dialog as cancelled.
    Sav.DialogCancelled = true;
    Unload();
}

bool MultiForm::Form_QueryUnload() {
    // Only a close by the user is handled here: the pending edit is offered and the dialog counts
    // as cancelled.
    if (!UserClosing()) return false;
    if (ChangedSetting) AskSaveChanges(seat_);
    Sav.DialogCancelled = true;
    return false;
}

MultiForm& frmMulti() {
    if (!MultiInstance()) new MultiForm(); // lives until the program ends
    return *MultiInstance();
}
