/*
 * Restores a saved or restarted game across an Internet table. On the host, SendRecover announces
 * the game with an SY notice, packs the turn and the snapshot fields into an "RC" line held in
 * Com.NetDeck, and waits for every answerer; it then sends RS and resumes play locally. On a
 * remote, GetRecover parses that line back, using the old-format reader when the peer is old. A
 * snapshot that cannot be read ends the Internet game through RefuseDamaged.
 */
#include "net/Recover.h"
#include "common/NetCodes.h"
#include "common/Shared.h"
#include "common/SoundFiles.h"
#include "common/TextForm.h"
#include "engine/Flow.h"
#include "engine/GameOnTable.h"
#include "engine/Model.h"
#include "engine/TableForm.h"
#include "engine/TurnOrder.h"
#include "layout/TableCodes.h"
#include "net/NetCleanUp.h"
#include "net/NetCodec.h"
#include "net/NetHooks.h"
#include "net/NetShow.h"
#include "net/Snapshot.h"
#include "net/SnapshotOld.h"
#include "platform/Services.h"
#include "platform/Text1252.h"
#include "shell/MenuCommands.h"

namespace {

// The deal button and the saved-game code wait while a snapshot is on its way.
struct RecoverPendingScope {
    // This runs on every return from SendRecover, including the early ones after a failed wait, so
    // no failed wait leaves the pending mark set.
    ~RecoverPendingScope() { Com.RecoverPending = 0; }
};

bool OldPeer() {
    return Version_AtMost(Com.PeerVersion, kOldPeerVersion);
}

QString RecoverNotice() {
    QString notice;
    if (Menu.RestartSend) {
        notice = QStringLiteral("GRULM: Host has restarted this game.");
        Menu.RestartSend = false;
    } else {
        QString name;
        if (NetHooks.SecureSaveTaken(name))
            notice = QStringLiteral("GRULM: This is a secure saved game, saved as: ") + name;
        else
            notice = QStringLiteral("GRULM: This is NOT a secure saved game.");
    }
    // Peers newer than kOldPeerVersion get the notice with a "$-" prefix; older peers get the
    // plain text.
    if (Version_Above(Com.PeerVersion, kOldPeerVersion)) notice.prepend(QStringLiteral("$-"));
    return notice;
}

int TurnForPeer() {
    if (!OldPeer()) return Com.Pturn;
    // An old peer numbers a two-player table from its own side, so turn 1 is sent as 2 and any
    // other turn, 0 included, is sent as 1.
    return Com.Pturn == 1 ? 2 : 1;
}

void ShowResumed() {
    TableForm& f = frmGrulm();
    f.StatusMsg.SetVisible(false);
    f.Stacks_ShowCounts(true);
    if (Com.SoundMode != kSoundsOff)
        platform::Svc().sound->PlayAsync(Com.DataPath + QLatin1String(kSoundDeal));
    f.Table_Redraw();
    f.Label9(kLblNotice).SetCaption(QString());
}

void Resume() {
    // A turn of 2 or more is handed to Hooks.ComputerTurn, and turn 1 enables the local player's
    // piles 1 to 10; turn 0 starts nothing.
    if (Com.Pturn >= 2) {
        Hooks.ComputerTurn();
    } else if (Com.Pturn == 1) {
        TableForm& f = frmGrulm();
        f.Piles_EnableRange(f.Picture7, true, 1, 10);
    }
}

void RefuseDamaged(const QString& sender, const QString& why) {
    platform::MsgBox(QStringLiteral("The game sent by ") + sender + QStringLiteral(" is damaged (") + why +
                         QStringLiteral(").\r\nThe Internet game has ended."),
                     platform::vbExclamation, QStringLiteral("Vornhelm Internet Game"));
    // The damaged RC text and the pending mark are cleared first, before the table is ended and
    // the link is closed.
    Com.NetDeck.clear();
    Com.RecoverPending = 0;
    // The game on the table ends here too: a deal or refill under way stops at its next question.
    Table_GameOver();
    // The host hears the end as a player's leaving, not as a silence to wait out.
    ++Menu.ChatCount;
    Net_Farewell(Menu.ChatCount);
    NetHooks.NetCleanUp();
}
} // namespace

void Net_RefuseDamaged(const QString& why) {
    RefuseDamaged(QStringLiteral("the host"), why);
}

void Net_RefuseDamagedFrom(int element, const QString& why) {
    // On a remote the sender is always the host. On the host it is the element's player, called "a
    // player" when the trimmed name is blank.
    if (Com.NetHost == 0) return Net_RefuseDamaged(why);
    const QString name = Com.NetSockets.at(static_cast<size_t>(element)).Name.trimmed();
    RefuseDamaged(name.isEmpty() ? QStringLiteral("a player") : name, why);
}

void SendRecover() {
    RecoverPendingScope pending;
    Net_GameBegins();
    TableForm& f = frmGrulm();
    // Who went first was the old deal's news: the game sent resumes where it stands.
    f.Label9(kLblComment).SetCaption(QString());
    Net_StatusShow(QStringLiteral("Waiting for opponent"));
    ++Menu.ChatCount;
    Net_SendAllText(platform::FromCp1252(Msg_SY(Menu.ChatCount, RecoverNotice())));
    // The turn, in the peer's numbering, is always the first field. A new peer's snapshot fields
    // are appended from the second one on, and their own first field is dropped.
    std::vector<int> fields{TurnForPeer()};
    if (OldPeer()) {
        if (!SendRecoverOld(fields)) return;
    } else {
        // A new peer must have taken the layout before the snapshot is captured, and a failed
        // layout exchange abandons the recovery.
        if (!Net_Wait(NetHooks.Net_SendLayout())) return;
        const std::vector<int> rest = Snapshot_Fields(Snapshot_Capture());
        fields.insert(fields.end(), rest.begin() + 1, rest.end());
    }
    // NetDeck holds the RC line only while it is on its way; it is cleared once the wait ends,
    // whether it was answered or not.
    Com.NetDeck = QStringLiteral("RC ") + Net_FieldList(fields);
    const Exchange rc = Net_Open(kNetRC, Net_Answerers());
    Net_SendAllText(Com.NetDeck);
    f.Label9(kLblNotice).SetCaption(QStringLiteral("WAITING for Opponent"));
    const bool answered = Net_Wait(rc);
    Com.NetDeck.clear();
    if (!answered) return;
    Net_SendAllText(QStringLiteral("RS"));
    ShowResumed();
    // The mark is cleared here, not only by the scope, so the turn that Resume starts already sees
    // no snapshot pending.
    Com.RecoverPending = 0;
    Resume();
}

bool GetRecover() {
    const auto fields = Snapshot_Numbers(Com.NetDeck);
    // An unparsable field or an empty list is refused before Game_Begin runs.
    if (!fields || fields->empty()) {
        Net_RefuseDamaged(QStringLiteral("a field is not a number"));
        return false;
    }
    // The snapshot is the game from now on, whether it is applied or refused as damaged.
    Game_Begin(true);
    if (OldPeer()) {
        QString why;
        if (!GetRecoverOld(*fields, &why)) {
            Net_RefuseDamaged(why);
            return false;
        }
        // Only the old path sets the pending mark here, before the turn order is rebuilt from
        // WhosOnFirst.
        Com.RecoverPending = 1;
        WhosOnFirst();
        Com.Pturn = Eng.TurnOrder(1);
        Com.NetDeck.clear();
        Hooks.Rules_ShowCaption();
        TableForm& f = frmGrulm();
        f.ImgTurn1.SetVisible(Com.Pturn == 1);
        f.ImgTurn2.SetVisible(Com.Pturn != 1);
        if (Com.Pturn == 1) f.Piles_EnableRange(f.Picture7, true, 1, 10);
        f.Table_Redraw();
        return true;
    }
    QString why;
    const auto snapshot = Snapshot_Decode(Com.NetDeck, &why);
    if (!snapshot) {
        Net_RefuseDamaged(why);
        return false;
    }
    Snapshot_Apply(*snapshot);
    return true;
}
