/*
 * Loads opponent personalities into seat records and into the engine's working sound and comment
 * sets. Person_Check copies a profile identity into a seat. Person_Load then reads the seat's .pms
 * record, falling back to Grulm's file and then to built-in Grulm data, and installs its pack
 * files. Seat 2 is loaded as the first seat, and its values also fill the working sets and the
 * table. Seats 3 and 4 read what earlier loads left in the working comment set, so Person_SeatAll
 * loads seat 2 first.
 */
#include "media/Persons.h"
#include "common/Shared.h"
#include "common/TextForm.h"
#include "engine/Seats.h"
#include "engine/TableForm.h"
#include "layout/TableCodes.h"
#include "media/CommentSets.h"
#include "media/MediaLists.h"
#include "media/MediaState.h"
#include "media/PersonPack.h"
#include "platform/Services.h"
#include "platform/Text1252.h"
#include "table/TableState.h"

namespace {
const QString kGrulm = QString::fromLatin1(kDefaultOpponent);
const QString kOskrel = QStringLiteral("Oskrel");
const QString kPmsEnding = QStringLiteral(".pms");
constexpr int kGeneralComments = 20;
constexpr int kSeat34Comments = 27;    // seats 3 and 4 take the comments up to here
constexpr int kSituationComments = 33; // the comments "No Comments" silences

bool IsPlain(const QString& set) {
    return set == QLatin1String(kNoComments) || set == QLatin1String(kDefaultPersonality);
}

// Each damaged file is reported once per run; the names already reported are kept in Med.
void ReportDamaged(const QString& file) {
    if (Med.DamagedReported.contains(file)) return;
    Med.DamagedReported << file;
    platform::MsgBox(QStringLiteral("The personality file \"%1\" is damaged and cannot be used.\n"
                                    "Grulm takes the seat instead.")
                         .arg(file),
                     platform::vbExclamation, QStringLiteral("Personality"));
}

// Reads "<name>.pms" of the install folder, whatever the letter case of its file name.
PersonFile ReadNamed(const QString& name, Personality* rec) {
    const QString file = Media_FindNoCase(Person_Folder(), name + kPmsEnding);
    const PersonFile st =
        file.isEmpty() ? PersonFile::Missing : Personality_ReadFile(Person_Folder() + file, rec);
    if (st == PersonFile::Damaged) ReportDamaged(file);
    return st;
}

bool NeverWritten(const QString& s) {
    return s.trimmed().isEmpty() || s.at(0).unicode() == 0;
}
} // namespace

QString Person_Folder() {
    return Com.AppPath + "/Data/PMS/";
}

QString Person_SilentSound() {
    return Com.AppPath + "/Data/empty.wav";
}

// Any level outside 0 to 2, such as 5 or -1, becomes 0.
int Level_Index(int level) {
    return level >= 0 && level <= 2 ? level : 0;
}

void Person_Default(PlayerIdentity& slot) {
    slot.Name = kGrulm;
    slot.Level = 0;
    slot.Avatar = QStringLiteral("Grulm.jpg");
    slot.SoundChoice = 0;
    slot.CommentSet = QString::fromLatin1(kDefaultPersonality);
}

// A never-written name resets the whole profile slot to Grulm's defaults, but the profile is not
// written here.
void Person_Check(SeatRecord& seat, PlayerIdentity& slot) {
    if (NeverWritten(slot.Name)) Person_Default(slot);
    seat.RecName = slot.Name.trimmed();
    seat.RecLevel = slot.Level;
    seat.RecAvatar = slot.Avatar.trimmed();
    seat.RecSoundColumn = slot.SoundChoice;
    seat.RecCommentSet = slot.CommentSet.trimmed();
}

// found reports only whether the named file read cleanly. Otherwise the fallback is Grulm's file,
// then the built-in Grulm record.
Personality Person_Record(const QString& name, bool* found) {
    Personality rec;
    *found = ReadNamed(name, &rec) == PersonFile::Ok;
    if (*found) return rec;
    if (ReadNamed(kGrulm, &rec) != PersonFile::Ok) rec = Personality_Grulm();
    return rec;
}

namespace {
void LoadSounds(SeatRecord& seat, const Personality& rec, int first) {
    // Only column 1 is the second set; anything else read from a profile is the first.
    const int c = seat.RecSoundColumn == 1 ? 1 : 0;
    const QString folder = Com.UserPath + "Sounds/";
    for (int i = 1; i <= kPersonSounds; ++i) {
        const QString file = Media_FindNoCase(folder, rec.Sounds(c, i));
        // A sound missing in every letter case plays the silent file instead, so no slot is left
        // empty.
        if (file.isEmpty()) {
            seat.RecSounds(i) = Person_SilentSound();
            continue;
        }
        seat.RecSounds(i) = folder + file;
        if (first == 1) Eng.SeatSounds(i) = folder + file;
    }
    seat.RecSounds(0) = QString::number(NumVal16(rec.Sounds(0, 0)));
}

void LoadComments(SeatRecord& seat, const Personality& rec, int first) {
    // The first seat sets every comment, blanking the situation comments when comments are off.
    // Seats 3 and 4 overwrite only comments 1 to 27, and none when comments are off. Comments 28
    // to 33 therefore stay as an earlier load left them.
    if (first == 1) {
        for (int i = 1; i <= kPersonComments; ++i)
            Eng.SeatComments(i) = Eng.CommentsOff && i <= kSituationComments ? QString() : rec.Comments(i);
    } else if (!Eng.CommentsOff) {
        for (int i = 1; i <= kSeat34Comments; ++i)
            Eng.SeatComments(i) = rec.Comments(i);
    }
    // A custom set then replaces general comments 1 to 20 in the working set, on top of the
    // personality's own.
    if (!IsPlain(seat.RecCommentSet)) Comments_Load(seat.RecCommentSet);
    // The first seat keeps all kPersonComments; seats 3 and 4 keep comments up to 33.
    const int last = first == 1 ? kPersonComments : kSituationComments;
    // A silenced seat 3 or 4 must not take the comments another seat left in the working set.
    const bool silent = first != 1 && Eng.CommentsOff;
    for (int i = 1; i <= last; ++i)
        seat.RecComments(i) = silent ? QString() : Eng.SeatComments(i);
}
} // namespace

void Person_Load(SeatRecord& seat, int first) {
    // A custom comment set whose .cmt file is gone falls back to the default set before anything
    // reads it.
    if (!IsPlain(seat.RecCommentSet) && Media_FindNoCase(Com.UserPath, seat.RecCommentSet + ".cmt").isEmpty())
        seat.RecCommentSet = QString::fromLatin1(kDefaultPersonality);
    bool found = false;
    const Personality rec = Person_Record(seat.RecName, &found);
    // A missing or unreadable personality seats Grulm under Grulm's name, matching the record that
    // was loaded.
    if (!found) seat.RecName = kGrulm;
    Med.PersonRec = rec;
    // In place of the personality's companion program: its sounds and avatar are put in place now.
    PersonPack_Install(seat.RecName, rec);
    LoadSounds(seat, rec, first);
    // An avatar name from a file is used only when it names a file of the avatar folder.
    const QString avatar = Media_PlainFileName(rec.DefaultAvatar) ? rec.DefaultAvatar : QString();
    if (NeverWritten(seat.RecAvatar)) seat.RecAvatar = avatar;
    Med.PersonDefaultAvatar = avatar;
    if (first == 1) Tbl.PersonDefaultAvatar = avatar;
    // This is set before LoadComments, which reads it to decide what to blank.
    Eng.CommentsOff = seat.RecCommentSet == QLatin1String(kNoComments);
    if (first == 1 && HasTableForm()) frmGrulm().Avatar_Show(seat.RecAvatar);
    LoadComments(seat, rec, first);
}

// Reads a personality without touching any seat and replaces only general comments 1 to 20 of the
// working set.
void Person_Read(const QString& name) {
    bool found = false;
    Med.PersonRec = Person_Record(name, &found);
    for (int i = 1; i <= kGeneralComments; ++i)
        Eng.SeatComments(i) = Med.PersonRec.Comments(i);
}

void Person_SeatAll(PlayerPrefs& prefs) {
    for (int s = 2; s <= 4; ++s) {
        SeatRecord& seat = SeatRecordOf(s);
        Person_Check(seat, prefs.Identity(s - 1));
        Person_Load(seat, s == 2 ? 1 : 0);
    }
}

QString Person_Store(int slot) {
    // An out-of-range slot returns the default set name without touching the profile. A custom set
    // whose file is gone is replaced by the default, and the profile is written.
    if (!Prof.Prefs.Identity.InBounds(slot)) return QString::fromLatin1(kDefaultPersonality);
    PlayerIdentity& id = Prof.Prefs.Identity(slot);
    const QString cs = id.CommentSet.trimmed();
    if (IsPlain(cs)) return cs;
    if (!Media_FindNoCase(Com.UserPath, cs + ".cmt").isEmpty()) return cs;
    id.CommentSet = QString::fromLatin1(kDefaultPersonality);
    Prefs_WriteRecord(Prof.PlayerRecord, Prof.Prefs);
    return id.CommentSet;
}

// Returns empty when the name fits the profile's name field in code page 1252. Otherwise returns
// the check's message prefixed with "Its name ".
QString Person_NameFault(const QString& name) {
    constexpr int kWidth = PlayerIdentity::kFields[PlayerIdentity::kName].size;
    const QString fault = platform::Cp1252_KeepFault(name, kWidth, QStringLiteral("your profile"));
    return fault.isEmpty() ? fault : QStringLiteral("Its name ") + fault;
}

// Grulm always comes first at row 0, and Oskrel comes last when present; the rest keep the
// folder's name order. Example: Zub.pms, grulm.pms and Oskrel.pms give Grulm, Zub, Oskrel, with
// PersonCount 2 because rows start at 0.
void List_Personalities() {
    QStringList names{kGrulm};
    bool oskrel = false;
    for (const QString& f : Media_FolderFiles(Person_Folder(), {"PMS"})) {
        // Media_FolderFiles checks only the last three letters, so the full ".pms" ending and a
        // non-empty stem are checked here.
        if (!f.endsWith(kPmsEnding, Qt::CaseInsensitive) || f.size() <= kPmsEnding.size()) continue;
        const QString stem = f.left(f.size() - kPmsEnding.size());
        if (stem.compare(kGrulm, Qt::CaseInsensitive) == 0) continue;
        if (stem.compare(kOskrel, Qt::CaseInsensitive) == 0) {
            oskrel = true;
            continue;
        }
        names << stem;
    }
    if (oskrel) names << kOskrel;
    Med.PersonCount = static_cast<int>(names.size()) - 1;
    Med.PersonList.Redim(1, Med.PersonCount);
    for (int r = 0; r <= Med.PersonCount; ++r)
        Med.PersonList(1, r) = names.at(r);
    // With Grulm alone, no record is read and the index is 0.
    if (Med.PersonCount == 0) {
        Tbl.PersonIndex = 0;
        return;
    }
    for (int r = 0; r <= Med.PersonCount; ++r) {
        Personality rec;
        const QString file = Media_FindNoCase(Person_Folder(), names.at(r) + kPmsEnding);
        // Only a missing file is replaced: row 0 with built-in Grulm data, other rows with an
        // empty record.
        if (file.isEmpty() || Personality_ReadFile(Person_Folder() + file, &rec) == PersonFile::Missing)
            rec = r == 0 ? Personality_Grulm() : Personality{};
        Med.PersonList(0, r) = rec.Comments(0);
        PersonPack_InstallAvatar(names.at(r), rec);
    }
}

void ChangePerson() {
    const QString name = Eng.Seat2Rec.RecName;
    if (HasTableForm() && frmGrulm().Label9.Exists(kLblSeat2Name)) frmGrulm().Label9(kLblSeat2Name).SetCaption(name);
    Tbl.PersonName = name;
    // A name not in the list leaves the index at PersonCount + 1, one past the last row.
    Tbl.PersonIndex = Med.PersonCount + 1;
    for (int r = 0; r <= Med.PersonCount; ++r) {
        if (Med.PersonList(1, r).trimmed() == name.trimmed()) {
            Tbl.PersonIndex = r;
            break;
        }
    }
}

// Entries missing from a short file become empty strings. A damaged file is reported and then
// ignored, leaving the working set unchanged.
void Comments_Load(const QString& name) {
    const QString file = Media_FindNoCase(Com.UserPath, name + kCommentEnding);
    if (file.isEmpty()) return;
    QStringList texts;
    const CommentFile st = Comments_ReadFile(Com.UserPath + file, &texts);
    if (st == CommentFile::Damaged) Comments_ReportDamaged(Com.UserPath + file);
    if (st != CommentFile::Ok) return;
    for (int i = 1; i <= kGeneralComments; ++i)
        Eng.SeatComments(i) = texts.value(i - 1);
}
