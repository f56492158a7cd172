/*
 * Loads, checks, applies and stores player profiles kept as fixed-size PlayerPrefs records in one
 * record file. Record 1 is a header holding the last player's name and the default options, and
 * each record from 2 on holds one player's options and statistics. Get_Players reads the header,
 * builds the 1-based name list (name i lives in record i + 1) and applies the matching record.
 * Profile_Apply corrects a record against the screen, copies it into the shared Com, Shl, Prof and
 * Eng state and then calls the ProfHooks in a fixed order. Prefs_Save goes the other way through
 * Profile_StoreOptions, and Prefs_Load first gives an unknown name its own place.
 */
#include "shell/Profile.h"
#include "common/Records.h"
#include "common/Shared.h"
#include "engine/Model.h"
#include "platform/Control.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"
#include "platform/Text1252.h"
#include "shell/ShellState.h"
#include "shell/Utilities.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include <string>

ProfileState Prof;

void Profile_Reset() {
    Prof = ProfileState{};
    ProfHooks = ProfileHooks{};
}

namespace {
using platform::RecordBuf;

// The viewer's top left corner stays at least this far inside the screen's right and bottom edges.
constexpr int kHoldViewMinShown = 64;
// Used as the defaults' animation steps, and by DefaultAnimSteps when no CPU speed is known.
constexpr int kDefaultAnimSteps = 45;

// Stored flags use -1 for true and 0 for false; Profile_Apply reads any nonzero value back as
// true.
int Flag(bool b) {
    return b ? -1 : 0;
}

// A name from a file is used only as a plain file name inside its folder.
bool PlainFileName(const QString& name) {
    // Names containing a separator, or equal to "." or "..", are refused, so a name read from a
    // file cannot lead outside its folder.
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != "." && name != "..";
}

// The entry of `folder` named `name` regardless of letter case; "" when there is none.
QString FindNoCase(const QString& folder, const QString& name) {
    // The exact name is tried first, then every file in the folder is compared without case. The
    // spelling found on disk is returned, so "grulm.CMT" on disk answers a request for
    // "Grulm.cmt".
    if (folder.isEmpty() || !PlainFileName(name)) return QString();
    if (QFileInfo(folder + name).isFile()) return name;
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return QString();
}

int DefaultAnimSteps() {
    // With a known CPU speed the step count comes from AnimStepsForMHz.
    return Com.CpuSpeed > 0 ? AnimStepsForMHz(Com.CpuSpeed) : kDefaultAnimSteps;
}

void WarnWriteFailed(const QString& path, const QString& reason) {
    // Only the first failed write of a session shows the message; later failures stay silent while
    // WriteWarned is set.
    if (Prof.WriteWarned) return;
    Prof.WriteWarned = true;
    QString text =
        QStringLiteral("Your profile could not be saved in the file\n%1").arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty()) text += "\n(" + reason + ")";
    text += QStringLiteral("\nYour options and statistics of this session will not be kept.");
    platform::MsgBox(text, platform::vbExclamation, QStringLiteral("Profile Not Saved"));
}

// The comment set an opponent can have: a missing comment file becomes the personality's own.
QString CheckedCommentSet(const QString& set) {
    // These two sets are kept without looking for a file. Any other set needs set + ".cmt" in
    // UserPath, and the name comes back in the disk's spelling without its four-character
    // extension: "Bold" with "bold.CMT" on disk gives "bold".
    if (set == QLatin1String(kNoComments) || set == QLatin1String(kDefaultPersonality)) return set;
    const QString file = FindNoCase(Com.UserPath, set + ".cmt");
    if (file.isEmpty()) return QString::fromLatin1(kDefaultPersonality);
    return file.left(file.size() - 4);
}

// Only the comment set is checked; name, avatar, level and sound column are copied as they stand.
void SeatFrom(SeatRecord& seat, const PlayerIdentity& id) {
    seat.RecName = id.Name;
    seat.RecAvatar = id.Avatar;
    seat.RecCommentSet = CheckedCommentSet(id.CommentSet);
    seat.RecLevel = id.Level;
    seat.RecSoundColumn = id.SoundChoice;
}

// The count and the 1-based name list are resized together, and the entries already in the list
// are kept.
void SetPlayerNames(int count) {
    Prof.PlayerCount = count;
    Prof.PlayerNames.RedimPreserve(count);
}
} // namespace

// ---------------------------------------------------------------- names and defaults

QString Profile_Path() {
    return Com.DataPath + kProfileFile;
}

QString Profile_StoredName(const QString& name) {
    // The name as a record holds it: trimmed, fitted to kPlayerNameWidth (a longer name is cut),
    // then stripped of padding.
    return platform::TrimFixed(platform::FixedText(name.trimmed(), kPlayerNameWidth));
}

bool Profile_SameName(const QString& a, const QString& b) {
    // Compares stored forms without case, so "Ann " and "ann" are the same player.
    return Profile_StoredName(a).compare(Profile_StoredName(b), Qt::CaseInsensitive) == 0;
}

int Profile_FindPlayer(const QString& name) {
    // A blank name never matches. The result is the 1-based list index, or 0 when the name is not
    // found; the player's record number is the index plus one.
    if (Profile_StoredName(name).isEmpty()) return 0;
    for (int i = 1; i <= Prof.PlayerCount; ++i)
        if (Profile_SameName(Prof.PlayerNames(i), name)) return i;
    return 0;
}

PlayerPrefs Profile_Defaults() {
    PlayerPrefs d;
    d.FontColour = 0x00FFFFFF;
    d.MatColour = 0x00408000;
    // Zero is not a colour choice: Profile_Apply replaces it with the screen-depth default.
    d.DeckColour = 0;
    d.NumPlayers = 2;
    d.NumCenters = 3;
    d.CommentFontSize = 10;
    d.LastBackground = 0;
    d.SpeedIndex = 2;
    d.AnimSteps = kDefaultAnimSteps;
    d.SoundMode = kSoundsAll;
    d.SoundSet = 1;
    d.DeckStyle = 6;
    d.CardBack = 0;
    // These three and AutoSave use the -1 "on" flag.
    d.IntroOn = -1;
    d.AvatarShown = -1;
    d.StatusBarShown = -1;
    d.AutoSave = -1;
    d.SideSize = 19;
    d.ForcedCards = 0;
    d.DecksSeparate = 0;
    d.NoWildAce = 0;
    // Identity 0 is the player, who starts without a name. Identities 1 to 3 are the opponents,
    // who start as the default opponent with the default personality.
    d.Identity(0) = PlayerIdentity{QString(), QString(), QString::fromLatin1(kDefaultPersonality), 0, 0};
    for (int e = 1; e <= 3; ++e)
        d.Identity(e) = PlayerIdentity{QString::fromLatin1(kDefaultOpponent), QString(),
                                       QString::fromLatin1(kDefaultPersonality), 0, 0};
    return d;
}

QString Profile_FileFault(const QString& path) {
    // A link to nowhere holds nothing to keep: it is a file that cannot be made.
    if (!QFileInfo::exists(path)) return {};
    // The checks run in order (plain file, readable, not empty, whole records, written identity
    // text), and the first one that fails names the fault. A good or absent file gives "".
    if (!platform::RegularFile_IsPlain(path)) return QStringLiteral("it is not a plain file");
    QByteArray bytes;
    if (!platform::RegularFile_ReadAll(path, &bytes)) return QStringLiteral("it cannot be read");
    if (bytes.isEmpty()) return QStringLiteral("it is empty");
    if (bytes.size() % PlayerPrefs::kSize != 0) return QStringLiteral("it has been cut short");
    // The names, avatars and comment sets of each record's four identities, before their numbers.
    constexpr int kIdentityText = PlayerIdentity::kSize - 4;
    // Every record's four identity blocks are checked, and the first block whose text
    // Record_TextWritten rejects marks the file.
    for (qsizetype at = 0; at < bytes.size(); at += PlayerPrefs::kSize)
        for (int e = 0; e < 4; ++e) {
            const qsizetype text =
                at + PlayerPrefs::kFields[PlayerPrefs::kIdentity].offset + e * PlayerIdentity::kSize;
            if (!Record_TextWritten(bytes.mid(text, kIdentityText)))
                return QStringLiteral("it holds no profile the game wrote");
        }
    return {};
}

QString Profile_KeepDamaged() {
    const QString path = Profile_Path();
    // With no data folder nothing is checked and nothing is moved.
    const QString why = Com.DataPath.isEmpty() ? QString() : Profile_FileFault(path);
    if (why.isEmpty()) return {};
    // A file kept from an earlier start is never overwritten.
    QString kept = path + QStringLiteral(".damaged");
    const QString dated = kept + QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-hhmmss"));
    // The plain ".damaged" name is tried first, then the dated name, then the dated name with -2,
    // -3 and so on. A dangling link counts as taken, since exists() alone would not see it.
    for (int n = 1; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = n == 1 ? dated : dated + QLatin1Char('-') + QString::number(n);
    const bool moved = QFile::rename(path, kept);
    QString text = QStringLiteral("Your profile file \"%1\" is damaged (%2).\n")
                       .arg(QDir::toNativeSeparators(path), why);
    text += moved ? QStringLiteral("It has been kept as \"%1\", and a new profile is made: your options "
                                   "and statistics start afresh.")
                        .arg(QDir::toNativeSeparators(kept))
                  : QStringLiteral("It could not be moved aside, and is left as it is: your options and "
                                   "statistics of this session will not be kept.");
    platform::MsgBox(text, platform::vbExclamation, QStringLiteral("Profile Damaged"));
    // The new name is returned only when the file was moved; "" means it is still in place, or
    // that nothing was wrong with it.
    return moved ? kept : QString();
}

// Only missing files are made, and an existing profile or score file is left untouched. The
// message goes to `error` only when a pointer is given.
bool Profile_CreateDefaults(QString* error) {
    auto fail = [&](const QString& path, const QString& reason) {
        if (error)
            *error =
                QStringLiteral("Grulm and Torvek cannot create the file \"%1\" (%2). Please check that the "
                               "folder can be written and start the game again.")
                    .arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    if (Com.DataPath.isEmpty())
        return fail(QString::fromLatin1(kProfileFile), QStringLiteral("no data folder"));

    const QString prefs = Profile_Path();
    if (!QFileInfo::exists(prefs)) {
        platform::RecordFile f;
        if (!f.Open(prefs, PlayerPrefs::kSize)) return fail(prefs, f.ErrorString());
        // Record 2 is the first player's place, still without a name.
        const PlayerPrefs header = Profile_Defaults();
        // A failed write removes the half-made file, so the next start does not find a profile
        // with one record or none.
        if (!f.Write(1, header.Encode()) || !f.Write(2, header.Encode())) {
            const QString reason = f.ErrorString();
            f.Close();
            QFile::remove(prefs);
            return fail(prefs, reason);
        }
    }

    const QString scores = Com.DataPath + kScoreFile;
    if (!QFileInfo::exists(scores)) {
        // An empty score file reads as zero records: no best runs, no settings kept yet.
        QFile f(scores);
        if (!f.open(QIODevice::WriteOnly)) return fail(scores, f.errorString());
    }
    return true;
}

// ---------------------------------------------------------------- records

int Prefs_RecordCount() {
    platform::RecordFile f;
    // An unreadable or missing file counts as zero records.
    if (!f.OpenReadOnly(Profile_Path(), PlayerPrefs::kSize)) return 0;
    return f.RecordCount();
}

bool Prefs_ReadRecord(int recno, PlayerPrefs* out) {
    platform::RecordFile f;
    // Record numbers start at 1. `out` may be null to only ask whether the record exists.
    if (recno < 1 || !f.OpenReadOnly(Profile_Path(), PlayerPrefs::kSize) || recno > f.RecordCount())
        return false;
    if (out) *out = PlayerPrefs::Decode(f.Read(recno));
    return true;
}

bool Prefs_WriteRecord(int recno, const PlayerPrefs& rec) {
    const QString path = Profile_Path();
    platform::RecordFile f;
    // A record number below 1 opens nothing, so the warning may carry no reason.
    if (recno < 1 || !f.Open(path, PlayerPrefs::kSize) || !f.Write(recno, rec.Encode())) {
        WarnWriteFailed(path, f.ErrorString());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- loading

std::int32_t Profile_DefaultDeckColour(int colourDepth) {
    // Red 255, green 224 (255 on a shallow screen), blue 192.
    return colourDepth > 15 ? 0x00C0E0FF : 0x00C0FFFF;
}

PlayerPrefs Profile_Corrected(const PlayerPrefs& rec, int screenWidthPx, int screenHeightPx) {
    PlayerPrefs p = rec;
    // Side size must be one of 9, 14, 19 or 25, and anything else becomes 19. A player count
    // outside 2 to 4 becomes 2.
    if (p.SideSize != 9 && p.SideSize != 14 && p.SideSize != 19 && p.SideSize != 25) p.SideSize = 19;
    if (p.NumPlayers < 2 || p.NumPlayers > 4) p.NumPlayers = 2;
    // More than two players always use four centres; two players keep 3 or 4. For example 3
    // players with 3 centres become 4 centres.
    if (p.NumPlayers > 2)
        p.NumCenters = 4;
    else if (p.NumCenters != 3 && p.NumCenters != 4)
        p.NumCenters = 3;
    if (p.AnimSteps <= 0) p.AnimSteps = DefaultAnimSteps();
    // Only the low three bits of ForcedCards are kept.
    p.ForcedCards &= 7;
    // The viewer's place is kept in twips, as the viewer stores it.
    p.HoldViewLeft =
        std::clamp(p.HoldViewLeft, 0, platform::TwipsOfPx(std::max(0, screenWidthPx - kHoldViewMinShown)));
    p.HoldViewTop =
        std::clamp(p.HoldViewTop, 0, platform::TwipsOfPx(std::max(0, screenHeightPx - kHoldViewMinShown)));
    // Sound set 2 is read as set 0, and any nonzero menu style as 1.
    if (p.SoundSet == 2) p.SoundSet = 0;
    if (p.MenuStyle != 0) p.MenuStyle = 1;
    // Opponents' levels and sound columns index tables.
    for (int e = 1; e <= 3; ++e) {
        PlayerIdentity& id = p.Identity(e);
        id.Level = std::clamp(id.Level, 0, 2);
        id.SoundChoice = std::clamp(id.SoundChoice, 0, 1);
        if (id.Name.isEmpty()) id.Name = QString::fromLatin1(kDefaultOpponent);
    }
    return p;
}

void Profile_Apply(const PlayerPrefs& rec, bool startUp) {
    platform::Screen& screen = *platform::Svc().screen;
    const int depth = screen.ColourDepth();
    const PlayerPrefs p = Profile_Corrected(rec, platform::PxOfTwips(screen.WidthTwips()),
                                            platform::PxOfTwips(screen.HeightTwips()));

    // The counts in force before this profile are kept in PrevPlayers and PrevCenters before being
    // overwritten.
    Com.PrevPlayers = Com.NumPlayers;
    Com.PrevCenters = Com.NumCenters;

    Shl.FontColour = static_cast<quint32>(p.FontColour);
    Com.MatColour = static_cast<quint32>(p.MatColour);
    // A stored zero colour takes the default for the screen's colour depth.
    Com.DeckColour =
        static_cast<quint32>(p.DeckColour != 0 ? p.DeckColour : Profile_DefaultDeckColour(depth));
    Com.CommentFontSize = p.CommentFontSize;
    Shl.FontBackdrop = p.FontBackdrop != 0;
    Prof.BackgroundStretch = p.BackgroundStretch != 0;
    Com.SpeedIndex = p.SpeedIndex;
    Com.AnimSteps = p.AnimSteps;
    Shl.LastBackground = p.LastBackground;
    Com.SoundMode = p.SoundMode;
    Com.SoundSet = p.SoundSet;
    Prof.MenuStyle = p.MenuStyle;
    Prof.IntroOff = p.IntroOn == 0;
    Prof.SmallDisplay = p.SmallDisplay != 0;
    Com.PlaceholderStyle = p.PlaceholderStyle;
    Com.BackStyle = p.CardBack;
    Com.DeckStyle = p.DeckStyle;
    Prof.HoldViewLeft = p.HoldViewLeft;
    Prof.HoldViewTop = p.HoldViewTop;
    Shl.LoseAnimOff = p.LoseAnimOff != 0;
    Shl.WinAnimOff = p.WinAnimOff != 0;
    Com.NumCenters = p.NumCenters;
    Com.NumPlayers = p.NumPlayers;
    Com.SideSize = p.SideSize;
    Com.DecksSeparate = p.DecksSeparate != 0;
    Com.NoWildAce = p.NoWildAce != 0;
    Com.ForcedCards = p.ForcedCards;

    // A picture that is not there is not shown.
    Com.PlayerAvatar =
        Com.UserPath.isEmpty() ? QString() : FindNoCase(Com.UserPath + "Avatars/", p.Identity(0).Avatar);

    // The hooks run after every option is copied in: intro, move log, ShowProfile, then the seats
    // and SeatOpponents, LayOut, and last Options_Apply.
    if (startUp && !Prof.IntroOff) ProfHooks.PlayIntro();

    // The status bar is shown by ShowProfile; peeking is the player's own choice in each game.
    Prof.StatusBarShown = p.StatusBarShown != 0;
    Shl.AvatarShown = p.AvatarShown != 0;
    // A zero AutoSave does not close a log that is already open.
    if (p.AutoSave != 0) ProfHooks.TempMovesOpen(true);

    ProfHooks.ShowProfile(startUp);

    // The three seats are filled before SeatOpponents reads them.
    SeatFrom(Eng.Seat2Rec, p.Identity(1));
    SeatFrom(Eng.Seat3Rec, p.Identity(2));
    SeatFrom(Eng.Seat4Rec, p.Identity(3));
    ProfHooks.SeatOpponents();

    ProfHooks.LayOut();
    Options_Apply();
}

// The reverse of Profile_Apply for options only. Identities and statistics in `r` are left as they
// were.
void Profile_StoreOptions(PlayerPrefs& r) {
    r.FontColour = static_cast<std::int32_t>(Shl.FontColour);
    r.MatColour = static_cast<std::int32_t>(Com.MatColour);
    r.DeckColour = static_cast<std::int32_t>(Com.DeckColour);
    r.NumPlayers = Com.NumPlayers;
    r.NumCenters = Com.NumCenters;
    r.CommentFontSize = Com.CommentFontSize;
    r.LastBackground = Shl.LastBackground;
    r.SpeedIndex = Com.SpeedIndex;
    r.AnimSteps = Com.AnimSteps;
    r.SoundMode = Com.SoundMode;
    r.SoundSet = Com.SoundSet;
    r.DeckStyle = Com.DeckStyle;
    r.CardBack = Com.BackStyle;
    // Pixels, so even a very wide screen fits the 16-bit field.
    r.HoldViewLeft = Record_Clamp16(Prof.HoldViewLeft);
    r.HoldViewTop = Record_Clamp16(Prof.HoldViewTop);
    r.FontBackdrop = Flag(Shl.FontBackdrop);
    r.StatusBarShown = Flag(Prof.StatusBarShown);
    r.IntroOn = Flag(!Prof.IntroOff);
    r.PlaceholderStyle = Com.PlaceholderStyle;
    r.MenuStyle = Prof.MenuStyle;
    r.SmallDisplay = Flag(Prof.SmallDisplay);
    r.AvatarShown = Flag(Shl.AvatarShown);
    r.AutoSave = Flag(Shl.MoveLogOn);
    r.LoseAnimOff = Flag(Shl.LoseAnimOff);
    r.WinAnimOff = Flag(Shl.WinAnimOff);
    r.SideSize = Com.SideSize;
    r.ForcedCards = Com.ForcedCards;
    r.DecksSeparate = Flag(Com.DecksSeparate);
    r.NoWildAce = Flag(Com.NoWildAce);
    r.BackgroundStretch = Flag(Prof.BackgroundStretch);
}

void Get_Players(bool startUp) {
    // State is cleared first, so a file that cannot be read leaves no player known.
    Prof.ProfileName.clear();
    Prof.PlayerRecord = 1;
    Prof.PlayerKnown = false;
    SetPlayerNames(0);

    platform::RecordFile f;
    if (!f.OpenReadOnly(Profile_Path(), PlayerPrefs::kSize) || f.RecordCount() < 1) {
        // No header to read: the built-in defaults, and no player yet.
        Prof.Prefs = Profile_Defaults();
        Profile_Apply(Prof.Prefs, startUp);
        return;
    }
    const int records = f.RecordCount();
    const PlayerPrefs header = PlayerPrefs::Decode(f.Read(1));

    // The list ends at the last named record; unnamed records after it are free places.
    QStringList names;
    int count = 0;
    // With records 2 "Ann", 3 "", 4 "Bo" and 5 "", count is 3 and the list is Ann, "" and Bo,
    // keeping each name at index recno - 1.
    for (int recno = 2; recno <= records; ++recno) {
        names << PlayerPrefs::Decode(f.Read(recno)).Identity(0).Name;
        if (!names.last().isEmpty()) count = recno - 1;
    }
    SetPlayerNames(count);
    for (int i = 1; i <= count; ++i)
        Prof.PlayerNames(i) = names.at(i - 1);

    const QString last = header.Identity(0).Name;
    PlayerPrefs rec = header;
    // A last name that is not in the list is kept as ProfileName, but the header's options apply
    // and PlayerKnown stays false.
    if (!last.isEmpty()) {
        Prof.ProfileName = last;
        if (const int i = Profile_FindPlayer(last)) {
            Prof.PlayerKnown = true;
            Prof.PlayerRecord = i + 1;
            Prof.ProfileName = Prof.PlayerNames(i);
            rec = PlayerPrefs::Decode(f.Read(Prof.PlayerRecord));
        }
    }
    f.Close();
    Prof.Prefs = rec;
    Profile_Apply(rec, startUp);
}

void Players_SetUp(int record, bool startUp) {
    PlayerPrefs rec;
    // The falls are tried in order: the asked record, then the header, then the built-in defaults.
    if (!Prefs_ReadRecord(record, &rec) && !Prefs_ReadRecord(1, &rec)) rec = Profile_Defaults();
    Prof.Prefs = rec;
    Profile_Apply(rec, startUp);
}

double Profile_PauseFor(int speedIndex, double current) {
    // Indexes 0 to 5 give the pause in seconds (index 3 gives 0.2), and any other index keeps
    // `current`.
    static constexpr double kSeconds[6] = {0.9, 0.6, 0.4, 0.2, 0.05, 0.0};
    return speedIndex >= 0 && speedIndex <= 5 ? kSeconds[speedIndex] : current;
}

int Profile_BackgroundChoice(int lastBackground, int backgroundCount, int gameBoardIndex, int colourDepth) {
    // Indexes from 1 to backgroundCount choose a board, and backgroundCount + 1 is the plain
    // choice.
    const int plain = backgroundCount + 1;
    // A negative index would point before the list: the default board instead.
    int v = std::max(0, lastBackground);
    // With 5 boards: a last choice of 0 on an 8-bit screen gives 6; a last choice of 0 on a 32-bit
    // screen with game board 2 gives 2; a last choice of 7 gives 6.
    if (v == 0 && colourDepth < 16) v = plain;
    if (v > backgroundCount) return plain;
    if (v == 0) {
        if (gameBoardIndex >= 1 && gameBoardIndex <= backgroundCount) return gameBoardIndex;
        return backgroundCount >= 1 ? 1 : plain;
    }
    return v;
}

void Options_Apply() {
    // The pause follows the speed index before the hook applies the other options.
    Com.ComputerPause = Profile_PauseFor(Com.SpeedIndex, Com.ComputerPause);
    ProfHooks.ApplyOptions();
}

// ---------------------------------------------------------------- storing

bool Prefs_Save(bool reload) {
    // The table's state is gathered first, so the options stored are the current ones.
    ProfHooks.GatherTable();
    const QString path = Profile_Path();
    const QString name = Profile_StoredName(Prof.ProfileName);

    platform::RecordFile f;
    const bool writable = f.Open(path, PlayerPrefs::kSize);
    QString reason = f.ErrorString();
    // The write error is taken before the read-only open can replace it. The read-only file still
    // supplies the header and record, so Prof.Prefs is updated even when nothing can be written.
    if (!writable) f.OpenReadOnly(path, PlayerPrefs::kSize);
    const int records = f.RecordCount();

    PlayerPrefs header = records >= 1 ? PlayerPrefs::Decode(f.Read(1)) : Profile_Defaults();
    // The header always names the current player as the last one.
    header.Identity(0).Name = name;
    bool ok = writable && f.Write(1, header.Encode());

    PlayerPrefs rec = header;
    const int at = Prof.PlayerRecord;
    if (at >= 2) {
        // A record past the end of the file reads as empty, and the write below extends the file
        // to it.
        const PlayerPrefs there = at <= records ? PlayerPrefs::Decode(f.Read(at)) : PlayerPrefs{};
        // A known player's named record is reused; any other place starts from the header's
        // options with cleared statistics.
        if (Prof.PlayerKnown && at <= records && !there.Identity(0).Name.isEmpty()) {
            rec = there;
        } else {
            // A new player starts from the header's options, with statistics of his own.
            rec.ClearStatistics();
        }
        rec.Identity(0).Name = name;
        // Options and avatar are stored only for a known player; an unknown one keeps the header's
        // options.
        if (Prof.PlayerKnown) {
            rec.Identity(0).Avatar = Com.PlayerAvatar;
            Profile_StoreOptions(rec);
        }
        ok = ok && f.Write(at, rec.Encode());
    } else if (Prof.PlayerKnown) {
        // A known player always has a record of his own; the header keeps the defaults.
        QApplication::beep();
    }
    if (writable && !ok) reason = f.ErrorString();
    f.Close();

    if (!ok) WarnWriteFailed(path, reason);
    Prof.Prefs = rec;
    // A reload runs Profile_Apply with startUp false, so the intro is not played again.
    if (reload) Profile_Apply(rec, false);
    return ok;
}

bool Prefs_Load() {
    const QString name = Profile_StoredName(Prof.ProfileName);
    // Nobody has logged in: there is no player's record to keep.
    if (name.isEmpty()) return true;
    // An unknown name goes to the end of the list: with 3 names, a new "Cy" becomes index 4 and
    // record 5, and Prefs_Save writes that record.
    if (!Prof.PlayerKnown || Prof.PlayerRecord < 2) {
        int i = Profile_FindPlayer(name);
        if (i == 0) {
            SetPlayerNames(Prof.PlayerCount + 1);
            i = Prof.PlayerCount;
            Prof.PlayerNames(i) = name;
        }
        Prof.PlayerRecord = i + 1;
        Prof.PlayerKnown = true;
        Prof.ProfileName = Prof.PlayerNames(i);
    }
    return Prefs_Save(false);
}
