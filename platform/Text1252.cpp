/*
 * Converts between QString and Windows-1252 one character per byte. Code points below 0x80 and in
 * 0xA0..0xFF map to the same byte value, the 0x80..0x9F bytes go through kHigh, and anything else
 * encodes as '?'. FixedText and TrimFixed build on this pair to write and read blank-padded
 * fixed-width fields. Cp1252_KeepFault uses a round trip through both directions to report what a
 * field would lose.
 */
#include "platform/Text1252.h"

namespace platform {
namespace {
// Code points of bytes 0x80..0x9F; 0 marks the five bytes that have none.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char EncodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // A linear search of the table: a match in slot i yields byte 0x80 + i.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}
} // namespace

QByteArray ToCp1252(const QString& s) {
    QByteArray out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        // A surrogate pair is one character outside the Basic Multilingual Plane, so the pair
        // becomes a single '?' rather than two. A lone surrogate reaches EncodeOne and also
        // becomes '?'.
        if (ch.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        out.append(EncodeOne(ch.unicode()));
    }
    return out;
}

QString Cp1252_KeepFault(const QString& text, int width, const QString& keeper) {
    QString foreign;
    // Each code point is tested on its own, and one that does not survive the round trip is listed
    // once, in the order first seen.
    for (const char32_t u : text.toUcs4()) {
        const QString c = QString::fromUcs4(&u, 1);
        if (FromCp1252(ToCp1252(c)) != c && !foreign.contains(c)) foreign += c;
    }
    if (!foreign.isEmpty()) return QStringLiteral("has letters %1 cannot keep: %2").arg(keeper, foreign);
    // This is reached only when every character round-trips, so each is one UTF-16 unit and size()
    // counts characters.
    if (text.size() > width) return QStringLiteral("is longer than the %1 characters %2 keeps.").arg(width).arg(keeper);
    return {};
}

QString FromCp1252(const QByteArray& b) {
    QString out;
    out.reserve(b.size());
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u <= 0x9F) {
            const char16_t m = kHigh[u - 0x80];
            // A byte with no table entry decodes to the code point equal to its own value.
            out.append(QChar(m != 0 ? m : u));
        } else {
            out.append(QChar(static_cast<char16_t>(u)));
        }
    }
    return out;
}

QByteArray FixedText(const QString& s, int width) {
    // One byte per character means cutting at `width` bytes keeps the first `width` characters.
    // For example, "abcdef" at width 4 gives "abcd", and "abc" at width 5 gives "abc" plus two
    // blanks.
    QByteArray b = ToCp1252(s).left(width);
    if (b.size() < width) b.append(QByteArray(width - b.size(), ' '));
    return b;
}

QString TrimFixed(const QByteArray& b) {
    int lo = 0, hi = b.size();
    // Blanks and NULs are stripped from both ends only, so inner ones stay. An all-blank field
    // decodes to an empty string.
    auto blank = [](char c) { return c == ' ' || c == '\0'; };
    while (lo < hi && blank(b.at(lo)))
        ++lo;
    while (hi > lo && blank(b.at(hi - 1)))
        --hi;
    return FromCp1252(b.mid(lo, hi - lo));
}
} // namespace platform
