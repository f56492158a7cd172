/*
 * Reads the tips file into a list with one tip per line, and moves a 1-based tip number around
 * that list in a ring. A '~' inside a tip becomes a blank line when the tip is shown.
 */
#include "shell/Tips.h"
#include "platform/RegularFile.h"

#include <QFile>

QStringList Tips_Parse(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.isEmpty()) return {};
    // Without this chop, a final newline would split off an empty last tip. For example, "a\nb\n"
    // gives two tips, not three.
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

bool Tips_Load(const QString& path, QStringList* tips) {
    QByteArray bytes;
    if (!platform::RegularFile_ReadAll(path, &bytes)) return false;
    *tips = Tips_Parse(bytes);
    return true;
}

int Tip_Start(int stored, int count) {
    // A stored number outside 0..count falls back to 0. With 5 tips, 5 is kept and 6 or -1 gives
    // 0.
    return stored < 0 || stored > count ? 0 : stored;
}

int Tip_Step(int current, int count, bool back) {
    // The number wraps in both directions. With 5 tips, going back from 1 gives 5, and going
    // forward from 5 gives 1.
    if (back) return current <= 1 ? count : current - 1;
    return current + 1 > count ? 1 : current + 1;
}

QString Tip_Text(const QString& tip) {
    QString out = tip;
    return out.replace('~', QLatin1String("\r\n\r\n"));
}

QString Tips_MissingText() {
    const QString file = QLatin1String(kTipsFile);
    return "That the " + file + " file was not found? " + "\r\n\r\n" + "Create a text file named " + file +
           " using NotePad with 1 tip per line. " +
           "Then place it in the same directory as the application. ";
}
