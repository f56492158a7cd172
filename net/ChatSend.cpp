// The chat window's sending side: the entry box and its send button, the quick
// phrases, the icon and sound lists, the emoticon shortcuts and the small buttons.
// More of FrmChat, which frmChat.h declares.
#include "net/frmChat.h"

#include "common/NetCodes.h"
#include "common/Shared.h"
#include "common/TextForm.h"
#include "engine/Flow.h"
#include "engine/Model.h"
#include "engine/TableForm.h"
#include "net/ChatLines.h"
#include "net/ChatState.h"
#include "net/NetMessage.h"
#include "net/NetRows.h"
#include "platform/Services.h"
#include "shell/Utilities.h"
#include "table/Avatar.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr int kFontStep = 2;

bool SendStartsCi(const QString& s, const char* head) {
    return s.startsWith(QLatin1String(head), Qt::CaseInsensitive);
}
bool PeerAtMost(const char* gate) {
    return Version_AtMost(Com.PeerVersion, gate);
}

QString Folder(const char* name) {
    return Com.UserPath + QLatin1String(name);
}

// Plays a file from the user's Sounds folder; a missing file, or sounds turned off, plays nothing.
void PlayOwn(const QString& fileName) {
    const QString file = Chat_FindFile(Folder("Sounds"), fileName);
    if (!file.isEmpty() && Com.SoundMode != kSoundsOff) platform::Svc().sound->PlayAsync(file);
}

QString IconFile(const QString& name) {
    const QString gif = Chat_FindFile(Folder("Icons"), name + QStringLiteral(".gif"));
    return gif.isEmpty() ? Chat_FindFile(Folder("Icons"), name + QStringLiteral(".jpg")) : gif;
}

// A notice in the conversation that is not part of what was said: not logged.
void Notice(const QString& text) {
    Chat.Transcript = Chat_Append(Chat.Transcript, text);
    Chat_ShowLine(text);
}

// The list opens above its button, or below it where the window has more room there, wholly
// inside the window and off the button, made smaller where the window is.
void ShowListAbove(QListWidget* list, QPushButton* button) {
    const QSize room = list->parentWidget()->size();
    const QPoint at = button->mapTo(list->parentWidget(), QPoint(0, 0));
    const int below = at.y() + button->height();
    // The list opens upward when the room above the button is at least the room it could have
    // below, both capped at kChatListHeight; it then takes no more height than that side offers.
    const bool up = at.y() >= std::min(kChatListHeight, room.height() - below);
    list->setFixedSize(std::min(kChatListWidth, room.width()),
                       std::min(kChatListHeight, up ? at.y() : room.height() - below));
    // The width was already capped at the window's width, so the clamp's range is never empty and
    // the list stays inside the window.
    list->move(std::clamp(at.x(), 0, room.width() - list->width()), up ? at.y() - list->height() : below);
    list->show();
    list->raise();
}

} // namespace

// Peers too old for emotes get the text as typed. Otherwise the first shortcut found chooses its
// icon through lstIcons_Click, and the shortcut is cut from the text.
QString FrmChat::ShortCutCheck(const QString& text) {
    if (PeerAtMost(kVersionNoEmotes)) return text;
    const ChatShortCut cut = Chat_FindShortCut(text);
    if (cut.at < 0) return text;
    const auto found = lstIcons->findItems(cut.icon, Qt::MatchFixedString);
    // Without its icon the shortcut stays as typed rather than vanish.
    if (found.isEmpty()) return text;
    lstIcons_Click(lstIcons->row(found.first()));
    return Chat_RemoveShortCut(text, cut);
}

void FrmChat::Command1_Click() {
    const QString typed = Text2->text().trimmed();
    if (typed.isEmpty() && !IconOn) return;
    if (Com.NetGame == kNetGameConnecting) {
        platform::MsgBox(QStringLiteral("You have to be connected to your opponent first!"),
                         platform::vbCritical, QStringLiteral("Vornhelm Online"));
        return;
    }
    ChatLine = ShortCutCheck(typed);
    // The count goes up before the message is built, so the line carries the new count.
    ++ChatCount();
    if (IconOn) {
        // With an icon chosen, the box is rewritten as "PIC <name> words" for the player's own
        // window, while the peer receives "ICO name!words"; the icon is then cleared.
        Text2->setText(QStringLiteral("PIC <") + IconName + QStringLiteral("> ") + ChatLine);
        ChatLine = QStringLiteral("ICO ") + IconName + QLatin1Char('!') + ChatLine;
        IconShow(QString(), false);
    }
    // Only a bare slap is changed. The box still says <SLAP>, so DisplayLine shows "You slapped
    // your opponent" while the peer receives <SMACK>.
    if (ChatLine == QLatin1String("<SLAP>")) ChatLine = QStringLiteral("<SMACK>");
    const QString entry = Text2->text().trimmed();
    // A newer peer gets the picked sound file in place of the typed name, and each line is
    // prefixed with the player's name: Ann typing hi sends "SY ", the count, "#" and "Ann: hi".
    if (Version_Above(Com.PeerVersion, kOldPeerVersion)) {
        if (SendStartsCi(entry, "WAV ")) ChatLine = QStringLiteral("WAV ") + ChatSoundFile;
        ChatLine = Com.PlayerName + QStringLiteral(": ") + ChatLine;
    }
    const QString message = QStringLiteral("SY ") + NumStr(ChatCount()) + QLatin1Char('#') + ChatLine;
    if (Com.NetHost != 1)
        Net_SendText(message, 1);
    else
        Net_SendAllText(message, 0);
    // If sending leaves no game, the window closes and the line is not shown.
    if (Com.NetGame == 0) {
        Unload();
        return;
    }
    Chat_AddLine(DisplayLine(entry));
    Text2->clear();
}

QString FrmChat::DisplayLine(const QString& entry) {
    if (SendStartsCi(entry, "WAV ")) {
        // The sound heard locally is ChatSoundFile, the file picked from the list, while the shown
        // line names what was typed; warnings for older peers follow the version gates.
        ChatSoundName = entry.mid(4).trimmed();
        PlayOwn(ChatSoundFile);
        QString line = QStringLiteral("Sent: WAV ") + ChatSoundName;
        const QString opp = Chat_OpponentName();
        if (PeerAtMost(kVersionNoChatSounds))
            line += kCrLf + QStringLiteral(">>> ") + opp +
                    QStringLiteral(" can't hear the sound you are playing. Feature only works with v.7+");
        else if (PeerAtMost(kOldPeerVersion) &&
                 ChatSoundFile.endsWith(QLatin1String(".pmw"), Qt::CaseInsensitive))
            line += kCrLf + QStringLiteral(">>> ") + opp +
                    QStringLiteral(" can't hear personality sounds. Feature only works with v.7.5+");
        return line;
    }
    if (SendStartsCi(entry, "<SMACK>")) {
        // Only the smack shakes the player's own avatar; a plain slap is just reported.
        if (HasTableForm()) AvatarSlap();
        return QStringLiteral("Sent: Smack Slap! (Ouch!) ");
    }
    if (SendStartsCi(entry, "<SLAP>")) return QStringLiteral("Sent: You slapped your opponent! ");
    return Com.PlayerName + QStringLiteral(": ") + entry;
}

void FrmChat::CmdChat_Click(int index) {
    lstIcons->hide();
    lstWavs->hide();
    if (index >= 1 && index <= kQuickPhrases) Text2->setText(Eng.SeatComments(index));
}

void FrmChat::lstIcons_Click(int row) {
    lstIcons->hide();
    if (row < 0 || row >= lstIcons->count()) return;
    const QString name = lstIcons->item(row)->text();
    if (name == QLatin1String("(refresh)")) {
        GetIconList();
        return;
    }
    // Row 0 chooses nothing; the warning about an older peer appears only once a game is on.
    if (row == 0) return;
    IconShow(IconFile(name), true);
    IconOn = true;
    IconName = name;
    if (Com.NetGame != kNetGameConnecting && Com.NetGame != 0 && PeerAtMost(kVersionNoEmotes))
        Notice(QStringLiteral(">>> ") + Chat_OpponentName() +
               QStringLiteral(" can't see the picture you are sending. Feature only works with v.8.2+"));
}

void FrmChat::lstWavs_Click(int row) {
    IconShow(QString(), false);
    // A click counts only while the list is open; any chosen icon is dropped first, so an icon and
    // a sound are never sent together.
    if (lstWavs->isHidden()) return;
    lstWavs->hide();
    if (row < 0 || row >= lstWavs->count()) return;
    const QString name = lstWavs->item(row)->text();
    if (name == QLatin1String("(refresh)")) {
        GetSoundList();
        return;
    }
    if (row == 0) return;
    if (name.compare(QLatin1String("SLAP"), Qt::CaseInsensitive) == 0) {
        Text2->setText(QStringLiteral("<SLAP>"));
        PlayOwn(QStringLiteral("slap.wav"));
    } else {
        Text2->setText(QStringLiteral("WAV ") + name);
    }
    const bool wav = lstWavs->item(row)->data(Qt::UserRole).toInt() == 1;
    // Items marked 1 are .wav files; all others are taken as .pmw personality sounds.
    ChatSoundFile = name + (wav ? QStringLiteral(".wav") : QStringLiteral(".pmw"));
    // While still connecting, the sound is only previewed; otherwise it is sent at once.
    if (Com.NetGame == kNetGameConnecting) {
        PlayOwn(ChatSoundFile);
        return;
    }
    Command1_Click();
}

void FrmChat::cmdIcon_Click() {
    lstWavs->hide();
    ShowListAbove(lstIcons, cmdIcon);
}

void FrmChat::cmdShowSounds_Click() {
    lstIcons->hide();
    ShowListAbove(lstWavs, cmdShowSounds);
}

void FrmChat::cmdText_Click(int index) {
    // Index 0 enlarges both boxes and any other index shrinks them, never below 4 points.
    const double step = index == 0 ? kFontStep : -kFontStep;
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
        QFont f = w->font();
        f.setPointSizeF(std::max(4.0, f.pointSizeF() + step));
        w->setFont(f);
    }
}

void FrmChat::cmdSize_Click() {
    // Alternates between growing and shrinking, and keeps the size reached as the window's own.
    const double by = sizeState_ ? kChatGrow : kChatShrink;
    SetClientSizePx(static_cast<int>(Window()->width() * by), static_cast<int>(Window()->height() * by));
    ownSize_ = Window()->size();
    sizeState_ = !sizeState_;
}

void FrmChat::cmdOnTop_Click() {
    OnTop(onTopState_);
    SetPin(onTopState_ ? 0 : 1);
    onTopState_ = !onTopState_;
}

void FrmChat::Text2_Backspace() {
    if (IconOn && Text2->text().isEmpty()) IconShow(QString(), false);
}

void FrmChat::Text1_LinkClicked(const QString& address) {
    // Only http and https links are opened; any other scheme is ignored.
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) OpenURL(address);
}
