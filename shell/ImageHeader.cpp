/*
 * Reads the first bytes of an image file to learn its type, size and colour depth without decoding
 * it, and uses that to refuse oversized pictures before Qt loads them. ReadBytes checks the PNG,
 * GIF and BMP signatures at fixed offsets and falls back to scanning for a JPEG frame marker.
 * Picture_Load checks both this header size and QImageReader's own size against the limit.
 */
#include "shell/ImageHeader.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QImageReader>

namespace {
// The JPEG search stops before a marker's fields could run past the buffer.
constexpr int kJpegLimit = 65525;

// The JPEG start-of-frame markers, leaving out C4, C8 and CC, which are not frame headers in JPEG.
bool IsFrameMarker(int m) {
    return (m >= 0xC0 && m <= 0xC3) || (m >= 0xC5 && m <= 0xC7) || (m >= 0xC9 && m <= 0xCB) ||
           (m >= 0xCD && m <= 0xCF);
}
} // namespace

bool clsGetSize::ReadImageInfo(const QString& file) {
    QFile f;
    if (!platform::RegularFile_OpenRead(f, file)) {
        // Empty bytes reset the type to unknown and the sizes to zero, so the getters do not
        // report an earlier file.
        ReadBytes(QByteArray());
        return false;
    }
    ReadBytes(f.read(kBufferSize));
    return true;
}

void clsGetSize::ReadBytes(const QByteArray& head) {
    width_ = height_ = 0;
    depth_ = 0;
    type_ = kUnknown;
    buf_ = head.left(kBufferSize);
    // Zero padding makes a file shorter than the buffer read as zeros past its end.
    buf_.append(QByteArray(kBufferSize - buf_.size(), '\0'));

    if (B(0) == 0x89 && B(1) == 0x50 && B(2) == 0x4E) {
        type_ = kPng;
        const int bits = B(24);
        // Byte 25 is the PNG colour type and byte 24 the bits per sample; for example, 8-bit RGBA
        // (type 6) gives 4 × 8 = 32. Any other type leaves the file unknown, so it goes on to the
        // JPEG scan.
        switch (B(25)) {
        case 0:
            depth_ = static_cast<std::uint8_t>(bits);
            break;
        case 2:
            depth_ = static_cast<std::uint8_t>(3 * bits);
            break;
        case 3:
            depth_ = 8;
            break;
        case 4:
            depth_ = static_cast<std::uint8_t>(2 * bits);
            break;
        case 6:
            depth_ = static_cast<std::uint8_t>(4 * bits);
            break;
        default:
            type_ = kUnknown;
            break;
        }
        if (type_ == kPng) {
            // Only the low two bytes of PNG's four-byte big-endian width and height are read.
            width_ = B(18) * 256 + B(19);
            height_ = B(22) * 256 + B(23);
        }
    } else if (B(0) == 'G' && B(1) == 'I' && B(2) == 'F') {
        type_ = kGif;
        width_ = MakeWord(B(6), B(7));
        height_ = MakeWord(B(8), B(9));
        // The low three bits of the GIF flags, plus one.
        depth_ = static_cast<std::uint8_t>((B(10) & 7) + 1);
    } else if (B(0) == 'B' && B(1) == 'M') {
        type_ = kBmp;
        width_ = MakeWord(B(18), B(19));
        height_ = MakeWord(B(22), B(23));
        depth_ = static_cast<std::uint8_t>(B(28));
    }
    if (type_ == kUnknown) ReadJpeg();
}

void clsGetSize::ReadJpeg() {
    int p = 0;
    // Looks for the start-of-image marker FF D8 followed by another marker's FF.
    while (!(B(p) == 0xFF && B(p + 1) == 0xD8 && B(p + 2) == 0xFF)) {
        if (++p >= kJpegLimit) return;
    }
    int q = p + 2;
    for (;;) {
        // Skips to an FF not followed by another FF, passing over fill bytes.
        while (B(q) != 0xFF || B(q + 1) == 0xFF) {
            if (++q >= kJpegLimit) return;
        }
        const int m = B(q + 1);
        if (IsFrameMarker(m)) {
            const int r = q + 1;
            type_ = kJpeg;
            // After the marker come a two-byte length and a precision byte, then height, width and
            // the component count; three components give a depth of 24.
            height_ = B(r + 4) * 256 + B(r + 5);
            width_ = B(r + 6) * 256 + B(r + 7);
            depth_ = static_cast<std::uint8_t>(8 * B(r + 8));
            return;
        }
        // Any other segment is jumped over by its big-endian length.
        q = q + 1 + B(q + 2) * 256 + B(q + 3);
        if (q >= kJpegLimit) return;
    }
}

QImage Picture_Load(const QString& file, int limit) {
    clsGetSize header;
    if (!header.ReadImageInfo(file)) return QImage();
    // The header check refuses large images before a reader is made.
    if (header.Width() > limit || header.Height() > limit) return QImage();
    QFile f;
    if (!platform::RegularFile_OpenRead(f, file)) return QImage();
    QImageReader reader(&f);
    const QSize size = reader.size();
    // The reader's size is checked too, because a header of unknown type reports 0 × 0 and passes
    // the first check.
    if (!size.isValid() || size.width() > limit || size.height() > limit) return QImage();
    return reader.read();
}
