/*
 * Reads a RIFF WAVE stream. After checking the 12-byte header, it walks the chunk headers, takes
 * the format from "fmt " and the samples from the first "data" chunk. Any problem ends the walk
 * with a WaveFault naming its kind. Only a complete read writes `out`. Bounds on channels, rate,
 * chunk count and sample bytes limit the work a damaged file can cause.
 */
#include "platform/WaveFile.h"

#include <QtEndian>
#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr int kWaveRiffHeader = 12;
constexpr int kWaveChunkHeader = 8;
constexpr int kWaveFmtPlain = 16;
constexpr int kWaveFmtExtensible = 40;
constexpr int kWaveSubFormatAt = 24;
constexpr int kWaveTagPcm = 1;
constexpr int kWaveTagFloat = 3;
constexpr int kWaveTagExtensible = 0xFFFE;
constexpr int kWaveMaxChannels = 8;
constexpr int kWaveMinRate = 1000;
constexpr int kWaveMaxRate = 192000;

quint16 WaveU16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 WaveU32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// The sample kind of a format chunk, when the output takes it.
std::optional<WaveSamples> WaveKind(const QByteArray& fmt) {
    int tag = WaveU16(fmt, 0);
    // In the extensible layout the real tag is the first two bytes of the subformat at offset 24,
    // so the chunk must hold 40 bytes.
    if (tag == kWaveTagExtensible) {
        if (fmt.size() < kWaveFmtExtensible) return std::nullopt;
        tag = WaveU16(fmt, kWaveSubFormatAt);
    }
    // Bits per sample sit at offset 14, after the tag, channels, rate, byte rate and block align.
    const int bits = WaveU16(fmt, 14);
    if (tag == kWaveTagFloat) return bits == 32 ? std::optional(WaveSamples::Float) : std::nullopt;
    if (tag != kWaveTagPcm) return std::nullopt;
    switch (bits) {
    case 8:
        return WaveSamples::UInt8;
    case 16:
        return WaveSamples::Int16;
    case 32:
        return WaveSamples::Int32;
    default:
        return std::nullopt; // 24-bit and odd sizes have no output format
    }
}

bool WaveTakeFormat(const QByteArray& fmt, WaveSound* wave) {
    // A plain format chunk holds at least 16 bytes, with channels at offset 2 and the rate at
    // offset 4.
    if (fmt.size() < kWaveFmtPlain) return false;
    const std::optional<WaveSamples> kind = WaveKind(fmt);
    const int channels = WaveU16(fmt, 2);
    const quint32 rate = WaveU32(fmt, 4);
    if (!kind || channels < 1 || channels > kWaveMaxChannels || rate < kWaveMinRate || rate > kWaveMaxRate)
        return false;
    wave->kind = *kind;
    wave->channels = channels;
    wave->rate = static_cast<int>(rate);
    return true;
}

} // namespace

int WaveFile_SampleBytes(WaveSamples kind) {
    // Bytes per sample are 1 for UInt8, 2 for Int16 and 4 for the 32-bit kinds.
    return kind == WaveSamples::UInt8 ? 1 : kind == WaveSamples::Int16 ? 2 : 4;
}

WaveFault WaveFile_Read(QIODevice& in, WaveSound* out) {
    const qint64 size = in.size();
    // A stream that cannot seek to its start counts as not being a wave.
    if (!in.seek(0)) return WaveFault::NotWave;
    const QByteArray riff = in.read(kWaveRiffHeader);
    if (riff.size() < kWaveRiffHeader || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return WaveFault::NotWave;
    WaveSound wave;
    bool haveFormat = false;
    qint64 pos = kWaveRiffHeader;
    for (int chunks = 0; pos + kWaveChunkHeader <= size; ++chunks) {
        // A file whose chunk count reaches kWaveMaxChunks before a data chunk is given up as
        // Chunks.
        if (chunks == kWaveMaxChunks) return WaveFault::Chunks;
        if (!in.seek(pos)) return WaveFault::Truncated;
        const QByteArray head = in.read(kWaveChunkHeader);
        if (head.size() < kWaveChunkHeader) return WaveFault::Truncated;
        const qint64 body = pos + kWaveChunkHeader;
        const qint64 length = WaveU32(head, 4);
        // A damaged file promises bytes it does not hold; a reader waiting for them never ends.
        if (length > size - body) return WaveFault::Truncated;
        const QByteArray id = head.left(4);
        if (id == "fmt ") {
            // At most 40 bytes of the format are read; any rest is skipped by the position
            // arithmetic below.
            if (!WaveTakeFormat(in.read(std::min<qint64>(length, kWaveFmtExtensible)), &wave))
                return WaveFault::Format;
            haveFormat = true;
        } else if (id == "data") {
            // Samples are useless without a format, so a data chunk ahead of "fmt " fails as
            // Format.
            if (!haveFormat) return WaveFault::Format;
            // Whole frames only. For 16-bit stereo a frame is 4 bytes, so a length of 1003 keeps
            // 1000.
            const qint64 whole = length - length % (WaveFile_SampleBytes(wave.kind) * wave.channels);
            if (whole > kWaveMaxSamples) return WaveFault::TooLarge;
            wave.samples = in.read(whole);
            if (wave.samples.size() != whole) return WaveFault::Truncated;
            *out = std::move(wave);
            return WaveFault::None;
        }
        // Chunks of odd length are followed by one pad byte.
        pos = body + length + (length & 1);
    }
    // The file ran out of room for another chunk header before any data chunk appeared.
    return WaveFault::Truncated;
}

} // namespace platform
