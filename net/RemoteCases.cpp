/*
 * Handles, on a remote, each state that the host's latest message put in Com.NetState. RemoteCases
 * dispatches on that state, and each helper updates the table, the seats and the shared state,
 * answering the host on element 0 where a reply is due. Replies and numbering depend on the host's
 * version: an old host gets the turn swapped and its name shown at once. Before an old host's
 * set-up is done, its deal is answered straight away. A lost link or a refused snapshot ends the
 * Internet game from here.
 */
#include "net/RemoteCases.h"
#include "common/NetCodes.h"
#include "common/Shared.h"
#include "common/SoundFiles.h"
#include "engine/Flow.h"
#include "engine/Model.h"
#include "engine/Seats.h"
#include "engine/TableForm.h"
#include "layout/TableCodes.h"
#include "net/AvatarBook.h"
#include "net/Joining.h"
#include "net/NetCodec.h"
#include "net/NetHooks.h"
#include "net/NetRows.h"
#include "net/NetShow.h"
#include "net/NetSockets.h"
#include "net/NetState.h"
#include "net/Recover.h"
#include "platform/Services.h"
#include "platform/Text1252.h"

namespace {

// Decks above this style are pictures, which the oldest programs cannot show.
constexpr int kLastNumberDeck = 5;
// When the host is old, picture decks are replaced by this number style.
constexpr int kNumberDeck = 1;

void Answer(const QByteArray& line) {
    Net_Send(platform::FromCp1252(line), 0);
}

bool HostOld() {
    return !Version_Above(Com.PeerVersion, kOldPeerVersion);
}

void Identified() {
    Net_StatusShow(QStringLiteral(" Connected! ") + kCrLf +
                   QStringLiteral(" Waiting for dealer to start game... "));
    Net_PlayDataSound(kSoundAlert);
    if (Net.HandSortOff) {
        platform::MsgBox(
            QStringLiteral("Your opponent is not playing with the latest version of Vornhelm. Not all "
                           "features will be available."),
            platform::vbOKOnly, QStringLiteral("Vornhelm"));
        // Only a host flagged by HandSortOff causes the switch. For example, style 7 becomes 1 and
        // the small deck is reloaded.
        if (Com.DeckStyle > kLastNumberDeck) {
            platform::MsgBox(QStringLiteral("Unable to use picture playing cards!") + kCrLf +
                                 QStringLiteral("Switching to number cards!"),
                             platform::vbOKOnly, QStringLiteral("Vornhelm"));
            Com.DeckStyle = kNumberDeck;
            NetHooks.Deck_LoadSmall();
        }
    }
    Answer(Msg_IP(-1));
    Com.NetGame = 1;
}

void HostNamed() {
    const QString name = Net_CleanName(Com.NetText);
    NetHooks.PersonName_Set(name);
    // The name labels are redrawn here only for an old host.
    if (HostOld()) {
        Eng.Seat2Rec.RecName = name;
        Hooks.Labels_PlayerNames();
    }
    Net.NetOppName = name;
    Eng.Seat2Rec.RecName = name;
    Answer(Msg_NM(Com.PlayerName, false));
    Net_Label9(kLblComment, QStringLiteral("You are connected to Host: ") + name);
    Avatar_Load(Eng.Seat2Rec, false);
}

void NewGame() {
    // With a newer host, or with an old host whose set-up is done (NetReady 1), the player is
    // asked to deal.
    if (!HostOld() || Net.NetReady == 1) {
        Net_TableClear();
        Net_StatusShow(QStringLiteral("Click the DEAL button to begin."));
        Net_Label9(kLblComment, QStringLiteral("Click the DEAL button to begin:"));
        Net_Label9(kLblMessage, kCrLf + QStringLiteral("HOST began a NEW GAME!"));
        Net_Beep();
        Net_DealButton(true);
    } else {
        // An older host before the set-up is finished: it deals at once.
        Lines_TakeDealAnswer();
        Lines_Expect(kNetDK);
        Answer(Msg_Bare(kNetGS));
        // Setting NetAnswered ends the loop in Net_WaitOpponent.
        Com.NetAnswered = true;
        Net_StatusHide();
    }
    Net_Label9(kLblNotice, QString());
}

void FirstTurn() {
    Com.Pturn = Com.NetNum;
    // An older host sends its own numbering of a two-player table.
    if (HostOld()) Com.Pturn = Com.Pturn == 1 ? 2 : 1;
    Net_Label9(kLblNotice, QStringLiteral(" "));
    NetHooks.ChatEntryEnable();
    // NetAckCount starts at the player count, for example 3 at a three-player table.
    Com.NetAckCount = Com.NumPlayers;
}

void HostLeft() {
    // The Internet game has already ended here, or this player is the one leaving.
    if (Com.NetGame == 0 || Net.Leaving) return;
    // Element 0 is closed first. NetAnswered then ends the loop in Net_WaitOpponent, and NetState
    // is set to kNetNone.
    Winsock1().Close(0);
    const QString text = QStringLiteral("Dealer has terminated game.");
    if (!Net_GameWon()) Net_Label9(kLblMessage, text);
    platform::MsgBox(text, platform::vbCritical, QStringLiteral("Vornhelm"));
    Net_AskSaveEndedGame();
    NetHooks.NetCleanUp();
    Com.NetAnswered = true;
    Com.NetState = kNetNone;
}

void ResumeSnapshot() {
    Com.NetDeck = Com.NetText;
    // A snapshot that GetRecover refused has already ended the game, so nothing else is shown.
    if (!GetRecover()) return;
    Net_StatusShow(QStringLiteral("Click the Deal button to resume this game."));
    Net_Label9(kLblMessage, kCrLf + QStringLiteral("HOST resumed a saved game."));
    if (Version_AtMost(Com.PeerVersion, kVersionUnsecuredSaves) && HasTableForm()) {
        frmGrulm().LabelPeek.SetCaption(QStringLiteral("This is NOT a secure saved game."));
        frmGrulm().LabelPeek.SetVisible(true);
    }
    Net_DealButton(true);
    Net_Beep();
}

void NewLayout() {
    Net_TableClear();
    Com.PrevPlayers = Com.NumPlayers;
    Com.PrevCenters = Com.NumCenters;
    // NetNum carries either a player count or kLayoutTwoFour. For example, 3 gives three players
    // and four centers, 2 gives two players and three centers, and kLayoutTwoFour gives two
    // players and four centers.
    if (Com.NetNum == kLayoutTwoFour) {
        Com.NumPlayers = 2;
        Com.NumCenters = 4;
    } else {
        Com.NumPlayers = Com.NetNum;
        Com.NumCenters = Com.NumPlayers == 2 ? 3 : 4;
    }
    if (Com.NumPlayers != Com.PrevPlayers || Com.NumCenters != Com.PrevCenters) NetHooks.Table_Relayout();
    Answer(Msg_Bare(kNetLO));
    NetHooks.ChatEntryEnable();
    // NetGame becomes the player count less one, and TotalCards becomes 52 per player; 3 players
    // give 2 and 156.
    Com.NetGame = Com.NumPlayers - 1;
    Com.TotalCards = Com.NumPlayers * 52;
    for (int seat = 2; seat <= Com.NumPlayers; ++seat) {
        SeatRecord& rec = SeatRecordOf(seat);
        rec.RecName = Net_CleanName(rec.RecName);
        Avatar_Load(rec, false);
    }
    Hooks.Labels_PlayerNames();
    Hooks.Rules_ShowCaption();
    // A layout that comes while NetReady is 0 leaves the state as kNetEarlyLO instead of kNetLO.
    if (Net.NetReady == 0) Com.NetState = kNetEarlyLO;
}

} // namespace

// The int argument is unused, and unlisted states are ignored.
void RemoteCases(int) {
    switch (Com.NetState) {
    case kNetIP:
        Identified();
        break;
    case kNetNM:
        HostNamed();
        break;
    case kNetGS:
        NewGame();
        break;
    case kNetDK:
        // The deck text is only stored; nothing is dealt from it in this case.
        Com.NetDeck = Com.NetText;
        break;
    case kNetTR:
        FirstTurn();
        break;
    case kNetLost:
        HostLeft();
        break;
    case kNetRC:
        ResumeSnapshot();
        break;
    case kNetLO:
        NewLayout();
        break;
    case kNetEG:
        Net_TableClear();
        Net_Label9(kLblMessage,
                   QStringLiteral("Host has ended this game. Wait for the start of a new game."));
        Net_Label9(kLblComment, QString());
        break;
    default:
        break;
    }
}
