#include "engine/ScoreFiles.h"
#include "common/Shared.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {
const QDate kOleEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

void Codec(platform::RecordBuf& buf, HighScore& h, bool toBuf) {
    TextAndNumbers(buf, &HighScore::kFields[HighScore::kName], h.Name, {&h.Side, &h.Hand, &h.Hold, &h.Total},
                   toBuf);
}
} // namespace

HighScore HighScore::Decode(const platform::RecordBuf& buf) {
    if (buf.Size() != kSize) throw std::invalid_argument("HighScore needs 36 bytes");
    HighScore h;
    const quint64 bits = qFromLittleEndian<quint64>(buf.Bytes().constData());
    std::memcpy(&h.When, &bits, sizeof bits);
    // A damaged date is no date at all.
    if (!std::isfinite(h.When)) h.When = 0;
    platform::RecordBuf from = buf;
    Codec(from, h, false);
    return h;
}

platform::RecordBuf HighScore::Encode() const {
    QByteArray bytes(kSize, '\0');
    quint64 bits = 0;
    std::memcpy(&bits, &When, sizeof bits);
    qToLittleEndian<quint64>(bits, bytes.data());
    platform::RecordBuf buf(bytes);
    HighScore from = *this;
    Codec(buf, from, true);
    return buf;
}

double OleDate(const QDateTime& t) {
    return static_cast<double>(kOleEpoch.daysTo(t.date())) + t.time().msecsSinceStartOfDay() / kMsPerDay;
}

QDateTime FromOleDate(double days) {
    // Outside the years 100 to 9999 the date is not one the file can hold.
    if (!(days > -657435.0 && days < 2958466.0)) return QDateTime();
    const double whole = std::floor(days);
    const qint64 ms = std::llround((days - whole) * kMsPerDay);
    return QDateTime(kOleEpoch.addDays(static_cast<qint64>(whole)), QTime(0, 0)).addMSecs(ms);
}

namespace {

// The first day a game can have been played on: 31 December 1899. Nearer zero, a date is a
// double of random bits.
constexpr double kFirstOleDay = 1.0;
// Record 1 of "scores.ran" keeps the font colour as decimal text.
constexpr int kScoresColourRecord = 1;

QByteArray FieldBytes(const platform::RecordBuf& buf, const RecordField& f) {
    return buf.Bytes().mid(f.offset, f.size);
}

// A run as the game writes it: counts from each source that add up to its total.
bool RunWritten(int side, int hand, int hold, int total) {
    return side >= 0 && hand >= 0 && hold >= 0 && side + hand + hold == total;
}

// An entry of "highscore.ran": empty as cleared, or a dated, named run.
bool HighScoreWritten(const platform::RecordBuf& buf) {
    if (!Record_TextWritten(FieldBytes(buf, HighScore::kFields[HighScore::kName]))) return false;
    const HighScore h = HighScore::Decode(buf);
    if (h.Empty()) return h.Name.isEmpty() && h.Side == 0 && h.Hand == 0 && h.Hold == 0 && h.Total == 0;
    return h.When >= kFirstOleDay && FromOleDate(h.When).isValid() && !h.Name.isEmpty() &&
           RunWritten(h.Side, h.Hand, h.Hold, h.Total);
}

// A record of "scores.ran": its text typed, its computer's best runs whole, its colour a number.
bool ScoreRecordWritten(const platform::RecordBuf& buf, int recno) {
    if (!Record_TextWritten(FieldBytes(buf, ScoreRecord::kFields[ScoreRecord::kText]))) return false;
    const ScoreRecord r = ScoreRecord::Decode(buf);
    if (recno == kComputerBestRun || recno == kComputerBestSide) return RunWritten(r.A, r.B, r.C, r.D);
    bool number = true;
    if (recno == kScoresColourRecord && !r.Text.trimmed().isEmpty()) r.Text.trimmed().toLongLong(&number);
    return number;
}

} // namespace

QString ScoreFile_Fault(platform::RecordFile& file, const QString& path, int recordLength, bool opened) {
    if (!opened) {
        // A missing file read only is no fault: there is nothing kept yet.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return {};
        if (QFileInfo::exists(path) && !platform::RegularFile_IsPlain(path))
            return QStringLiteral("it is not a plain file");
        return file.ErrorString();
    }
    const qint64 size = QFileInfo(path).size();
    if (size % recordLength != 0) return QStringLiteral("it has been cut short or is not a score file");
    // Every record whole, each field against the others: a date, a name or a count alone can
    // read as one the game wrote.
    for (int i = 1; i <= file.RecordCount(); ++i) {
        const platform::RecordBuf buf = file.Read(i);
        const bool written = recordLength == HighScore::kSize     ? HighScoreWritten(buf)
                             : recordLength == ScoreRecord::kSize ? ScoreRecordWritten(buf, i)
                                                                  : true;
        if (!written) return QStringLiteral("it holds no scores the game wrote");
    }
    return {};
}

bool ScoreFile_Open(platform::RecordFile& file, const QString& path, int recordLength, bool readOnly) {
    const bool opened = readOnly ? file.OpenReadOnly(path, recordLength) : file.Open(path, recordLength);
    const QString why = ScoreFile_Fault(file, path, recordLength, opened);
    if (why.isEmpty()) return opened;
    file.Close();
    static QStringList told;
    if (told.contains(path + why)) return false;
    told << path + why;
    platform::MsgBox(QStringLiteral("The score file \"%1\" cannot be used (%2).\nIt is left as it is; the "
                                    "scores of this session are not kept in it.")
                         .arg(QDir::toNativeSeparators(path), why),
                     platform::vbExclamation, QStringLiteral("Scores Not Kept"));
    return false;
}

QString ScoresPath() {
    return Com.DataPath + QLatin1String(kScoresFile);
}
QString HighScorePath() {
    return Com.DataPath + QLatin1String(kHighScoreFile);
}

int Saturate16(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -32768, 32767));
}
