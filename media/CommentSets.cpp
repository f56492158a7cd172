/*
 * Reads, checks, writes and applies comment sets kept as fixed-size text records. Reading checks
 * the file's size against whole records before it decodes twenty texts. Writing encodes twenty
 * trimmed texts and replaces the target through a save file, and copying a user's file goes
 * through a save file the same way. Name checks run as a chain: CommentSet_BadName tests reserved
 * names, control characters and file-name rules, then hands over to CommentSet_Refused, which asks
 * CommentSet_NameFault whether the profile's field can keep the name. Comments_UseNow puts a set
 * into seat 2 in the engine, into the chat during a net game, and into the player's stored profile
 * record.
 */
#include "media/CommentSets.h"
#include "common/Records.h"
#include "common/Shared.h"
#include "engine/Model.h"
#include "media/MediaState.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"
#include "platform/Text1252.h"
#include "shell/Profile.h"
#include "shell/Utilities.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// QSaveFile writes to a temporary file, and only commit() replaces the target. Any failed step
// falls through to cancelWriting, so the target stays as it was. The error text is taken before
// the cancel.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) return true;
    if (error) *error = out.errorString();
    out.cancelWriting();
    return false;
}

// Canonical paths resolve links but are empty for files that do not exist, so when either file is
// missing the absolute paths are compared instead.
bool SameFile(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

// `texts` is assigned only on Ok. Missing covers a path that is not a regular file as well as one
// that cannot be opened as records.
CommentFile Comments_ReadFile(const QString& path, QStringList* texts) {
    const QFileInfo info(path);
    platform::RecordFile file;
    if (!info.isFile() || !file.OpenReadOnly(path, TextRecord::kSize)) return CommentFile::Missing;
    // The size alone tells whether the file is made of whole records: a huge file is not read.
    if (info.size() == 0 || info.size() % TextRecord::kSize != 0) return CommentFile::Damaged;
    QStringList out;
    // A short set reads its missing records as empty ones.
    for (int i = 1; i <= kSetComments; ++i)
        out << TextRecord::Decode(file.Read(i)).Text.trimmed();
    *texts = out;
    return CommentFile::Ok;
}

// Keyed by the full path, so two files of one name in different folders are each reported once,
// although the message shows only the file name.
void Comments_ReportDamaged(const QString& path) {
    const QString file = QFileInfo(path).fileName();
    if (Med.DamagedReported.contains(path)) return;
    Med.DamagedReported << path;
    platform::MsgBox(QStringLiteral("The comment file \"%1\" is damaged and cannot be read.").arg(file),
                     platform::vbExclamation, QStringLiteral("Comment File"));
}

// Always writes exactly kSetComments records: value(i) turns absent texts into empty records, and
// texts past the twentieth are dropped. For example, a list of 3 gives 3 filled records and 17
// empty ones.
bool Comments_WriteFile(const QString& path, const QStringList& texts, QString* error) {
    QByteArray bytes;
    for (int i = 0; i < kSetComments; ++i) {
        TextRecord rec;
        rec.Text = texts.value(i).trimmed();
        bytes.append(rec.Encode().Bytes());
    }
    return WriteWhole(path, bytes, error);
}

// Naming the same file twice counts as success, and nothing is opened or written.
bool Media_CopyFile(const QString& from, const QString& to, QString* error) {
    if (SameFile(from, to)) return true;
    QFile in;
    QSaveFile out(to);
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        out.cancelWriting();
        return false;
    };
    // A pipe chosen as a sound would hold the copy until something wrote to it.
    if (!platform::RegularFile_OpenRead(in, from))
        return fail(QStringLiteral("\"%1\" is not a file that can be read.").arg(from));
    if (!out.open(QIODevice::WriteOnly)) return fail(out.errorString());
    // In pieces: the user's file may be of any size.
    constexpr qint64 kCopyPiece = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray piece = in.read(kCopyPiece);
        // A read that gives nothing before the end counts as a failure, which also keeps the loop
        // from spinning on a stream that yields no data.
        if (piece.isEmpty()) return fail(in.errorString());
        if (out.write(piece) != piece.size()) return fail(out.errorString());
    }
    // fail() always returns false, so the whole expression is true only when the commit succeeds.
    return out.commit() || fail(out.errorString());
}

QString CommentSet_Name(const QString& typed) {
    QString name = typed.trimmed();
    // chop(4) removes the length of ".cmt". For example, " Mine.CMT " trims to "Mine.CMT" and
    // loses its ending to give "Mine"; the second trim turns "Mine .cmt" into "Mine".
    if (name.endsWith(QLatin1String(kCommentEnding), Qt::CaseInsensitive)) name.chop(4);
    return name.trimmed();
}

// The checks run in order, and the first one that refuses shows its own message. A reserved name
// gets its own box, control characters get the shared bad-file-name message, and BadFileName's
// result is returned as it stands.
bool CommentSet_BadName(const QString& name) {
    const bool control =
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    // The comment lists' own two choices: a set so named would only switch the comments off.
    for (const char* reserved : {kNoComments, kDefaultPersonality}) {
        // The compare is on the trimmed name and ignores case, so a reserved name typed in another
        // case or with spaces round it is refused too.
        if (name.trimmed().compare(QLatin1String(reserved), Qt::CaseInsensitive) != 0) continue;
        platform::MsgBox(QStringLiteral("\"%1\" is one of the comment lists' own choices and cannot name "
                                        "a comment set.\nPlease enter another name.")
                             .arg(QLatin1String(reserved)),
                         platform::vbExclamation, QStringLiteral("Reserved Name"));
        return true;
    }
    if (control) {
        BadFileName_Tell();
        return true;
    }
    if (BadFileName(name)) return true;
    return CommentSet_Refused(name);
}

QString CommentSet_NameFault(const QString& name) {
    // The two reserved choices give no fault, since they are the lists' own entries and never file
    // names. This compare is exact and case-sensitive.
    if (name == QLatin1String(kNoComments) || name == QLatin1String(kDefaultPersonality)) return {};
    // The limit is taken from the profile's comment-set field definition, so it follows that
    // record's layout.
    constexpr int kSetNameWidth = PlayerIdentity::kFields[PlayerIdentity::kCommentSet].size;
    const QString fault = platform::Cp1252_KeepFault(name, kSetNameWidth, QStringLiteral("your profile"));
    return fault.isEmpty() ? fault : QStringLiteral("Its name ") + fault;
}

bool CommentSet_Refused(const QString& name) {
    const QString why = CommentSet_NameFault(name);
    if (why.isEmpty()) return false;
    platform::MsgBox(QStringLiteral("\"%1\" cannot name a comment set.\n%2").arg(name, why),
                     platform::vbExclamation, QStringLiteral("Comment File"));
    return true;
}

// Returns a 1-based position so that 0 can mean every text fits. A fault in the first text returns
// 1, and only the first fault's reason is put in `why`.
int Comments_FirstUnkept(const QStringList& texts, QString* why) {
    for (int i = 0; i < texts.size(); ++i) {
        const QString fault =
            platform::Cp1252_KeepFault(texts.at(i).trimmed(), kCommentChars, QStringLiteral("a comment file"));
        if (fault.isEmpty()) continue;
        if (why) *why = fault;
        return i + 1;
    }
    return 0;
}

// The texts are 0-based while the seats' comment slots are 1-based. value() gives an empty text
// for entries the list lacks.
void Comments_UseNow(const QStringList& texts) {
    for (int i = 1; i <= kSetComments; ++i) {
        const QString t = texts.value(i - 1).trimmed();
        Eng.SeatComments(i) = t;
        Eng.Seat2Rec.RecComments(i) = t;
        if (Com.NetGame != 0) MedHooks.Chat_SetComment(i, t);
    }
    Prof.Prefs.Identity(1).CommentSet = Eng.Seat2Rec.RecCommentSet;
    // The stored record is rewritten only for record numbers 2 and up, and only when it reads
    // back; otherwise only the prefs in memory change.
    if (Prof.PlayerRecord < 2) return;
    PlayerPrefs rec;
    if (!Prefs_ReadRecord(Prof.PlayerRecord, &rec)) return;
    rec.Identity(1).CommentSet = Eng.Seat2Rec.RecCommentSet;
    Prefs_WriteRecord(Prof.PlayerRecord, rec);
}
