#include "platform/PulseOutput.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <pulse/pulseaudio.h>

namespace platform {

namespace {

// About a fifth of a second of sound waits at the server: a sound begins at once, and the
// client's thread wakes a few times a second while it plays.
constexpr pa_usec_t kPulseBufferUsec = 200000;
// A server that has not taken the connection by then is given up; a later sound tries again.
constexpr qint64 kPulseGiveUpMs = 5000;
// After a failed connection a new one is tried no sooner: without a server a game plays several
// sounds a second, and every try reads the client's configuration anew.
constexpr qint64 kPulseRetryMs = 1000;

struct PulseVoice {
    explicit PulseVoice(const char* n) : name(n) {}
    const char* name; // the stream's name on the server
    pa_stream* stream = nullptr;
    QByteArray samples;
    pa_sample_spec spec{};
    VoiceReport report;
    bool pending = false; // waits for the connection to the server
    bool draining = false;
};

enum class PulseLink { Ready, Connecting, None };

pa_sample_format_t PulseFormat(WaveSamples kind) {
    switch (kind) {
    case WaveSamples::UInt8: return PA_SAMPLE_U8;
    case WaveSamples::Int16: return PA_SAMPLE_S16LE;
    case WaveSamples::Int32: return PA_SAMPLE_S32LE;
    case WaveSamples::Float: return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

class PulseLock {
  public:
    explicit PulseLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~PulseLock() { pa_threaded_mainloop_unlock(loop_); }
    PulseLock(const PulseLock&) = delete;
    PulseLock& operator=(const PulseLock&) = delete;

  private:
    pa_threaded_mainloop* loop_;
};

} // namespace

// Everything below runs under the client library's lock: on its thread in the callbacks, on the
// main thread inside a PulseLock.
struct PulseOutput::Engine {
    pa_threaded_mainloop* loop = nullptr;
    bool loopFailed = false;
    pa_context* context = nullptr;
    QElapsedTimer connecting; // since the connection was asked for
    QElapsedTimer failed;     // since the last connection ended or failed
    std::array<PulseVoice, kSoundVoices> voices{PulseVoice{"Game sounds"}, PulseVoice{"Music"}};

    PulseVoice* VoiceOf(const pa_stream* s) {
        for (PulseVoice& v : voices)
            if (v.stream && v.stream == s) return &v;
        return nullptr;
    }
    bool Loop();
    PulseLink Connection();
    void DropContext();
};

namespace {

// A stream let go: it leaves the server and is freed once the server has taken note. One still
// being created is taken off when it is ready; freed earlier, it would stay on the server unfed.
void PulseRetiredState(pa_stream* s, void*) {
    const pa_stream_state_t state = pa_stream_get_state(s);
    if (state == PA_STREAM_READY) {
        pa_stream_disconnect(s);
    } else if (!PA_STREAM_IS_GOOD(state)) {
        pa_stream_set_state_callback(s, nullptr, nullptr);
        pa_stream_unref(s);
    }
}

void PulseEnd(PulseVoice& v) {
    if (v.stream) {
        pa_stream_set_write_callback(v.stream, nullptr, nullptr);
        pa_stream_set_state_callback(v.stream, PulseRetiredState, nullptr);
        PulseRetiredState(v.stream, nullptr);
        v.stream = nullptr;
    }
    v.pending = false;
    v.draining = false;
    v.samples = QByteArray();
}

void PulseDrained(pa_stream* s, int success, void* engine) {
    PulseVoice* v = static_cast<PulseOutput::Engine*>(engine)->VoiceOf(s);
    if (!v) return; // a stream cut before the server answered
    v->report.playedOut = success != 0;
    PulseEnd(*v);
}

void PulseWrite(pa_stream* s, size_t requested, void* engine) {
    PulseVoice* v = static_cast<PulseOutput::Engine*>(engine)->VoiceOf(s);
    if (!v) return;
    const qint64 left = v->samples.size() - v->report.fed;
    std::size_t n = std::min<std::size_t>(requested, static_cast<std::size_t>(left));
    n -= n % pa_frame_size(&v->spec);
    if (n > 0) {
        // The library copies the samples: the voice's may go while the server still holds them.
        if (pa_stream_write(s, v->samples.constData() + v->report.fed, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return; // the stream failed: its state says so next
        v->report.fed += static_cast<qint64>(n);
    }
    if (v->report.fed == v->samples.size() && !v->draining) {
        v->draining = true;
        // The server plays out what it holds, short sounds too, and answers at the sound's end.
        if (pa_operation* op = pa_stream_drain(s, PulseDrained, engine)) pa_operation_unref(op);
    }
}

void PulseStreamState(pa_stream* s, void* engine) {
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(s))) return;
    if (PulseVoice* v = static_cast<PulseOutput::Engine*>(engine)->VoiceOf(s)) PulseEnd(*v);
}

bool PulseStart(PulseOutput::Engine& e, PulseVoice& v) {
    v.pending = false;
    pa_stream* s = pa_stream_new(e.context, v.name, &v.spec, nullptr);
    if (!s) {
        PulseEnd(v);
        return false;
    }
    v.stream = s;
    pa_stream_set_state_callback(s, PulseStreamState, &e);
    pa_stream_set_write_callback(s, PulseWrite, &e);
    const auto unset = static_cast<uint32_t>(-1);
    pa_buffer_attr attr{unset, static_cast<uint32_t>(pa_usec_to_bytes(kPulseBufferUsec, &v.spec)), unset, unset, unset};
    if (pa_stream_connect_playback(s, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        PulseEnd(v);
        return false;
    }
    return true;
}

void PulseContextState(pa_context* c, void* engine) {
    auto& e = *static_cast<PulseOutput::Engine*>(engine);
    if (c != e.context) return;
    const pa_context_state_t state = pa_context_get_state(c);
    if (state == PA_CONTEXT_READY) {
        for (PulseVoice& v : e.voices)
            if (v.pending) PulseStart(e, v);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        e.failed.start();
        for (PulseVoice& v : e.voices) PulseEnd(v);
    }
}

} // namespace

bool PulseOutput::Engine::Loop() {
    if (loop || loopFailed) return loop != nullptr;
    loop = pa_threaded_mainloop_new();
    if (loop) pa_threaded_mainloop_set_name(loop, "game-sound");
    if (loop && pa_threaded_mainloop_start(loop) < 0) {
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
    loopFailed = loop == nullptr;
    return loop != nullptr;
}

void PulseOutput::Engine::DropContext() {
    for (PulseVoice& v : voices) PulseEnd(v);
    if (!context) return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    // The streams let go end with the connection.
    if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
}

// The connection to the server, asked for when there is none and the last failure is old enough.
PulseLink PulseOutput::Engine::Connection() {
    if (context) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) return PulseLink::Ready;
        if (PA_CONTEXT_IS_GOOD(state)) {
            if (connecting.elapsed() < kPulseGiveUpMs) return PulseLink::Connecting;
            failed.start(); // a server that does not answer
        }
        DropContext();
    }
    if (failed.isValid() && failed.elapsed() < kPulseRetryMs) return PulseLink::None;
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Grulm and Torvek");
    if (!context) {
        failed.start();
        return PulseLink::None;
    }
    pa_context_set_state_callback(context, PulseContextState, this);
    // No server is started for the game: without one it is silent.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        DropContext();
        failed.start();
        return PulseLink::None;
    }
    connecting.start();
    return PulseLink::Connecting;
}

PulseOutput::PulseOutput() : e_(std::make_unique<Engine>()) {}

PulseOutput::~PulseOutput() {
    if (!e_->loop) return;
    {
        PulseLock lock(e_->loop);
        e_->DropContext();
    }
    pa_threaded_mainloop_stop(e_->loop);
    pa_threaded_mainloop_free(e_->loop);
}

bool PulseOutput::Play(SoundVoice which, const WaveSound& wave) {
    if (!e_->Loop()) return false;
    PulseLock lock(e_->loop);
    PulseVoice& v = e_->voices[static_cast<int>(which)];
    PulseEnd(v);
    v.report = {v.report.serial + 1, wave.samples.size()};
    v.spec = {PulseFormat(wave.kind), static_cast<uint32_t>(wave.rate), static_cast<uint8_t>(wave.channels)};
    if (wave.samples.isEmpty() || !pa_sample_spec_valid(&v.spec)) return false;
    v.samples = wave.samples;
    switch (e_->Connection()) {
    case PulseLink::Ready: return PulseStart(*e_, v);
    case PulseLink::Connecting: v.pending = true; return true;
    case PulseLink::None: break;
    }
    PulseEnd(v);
    return false;
}

void PulseOutput::Stop(SoundVoice which) {
    if (!e_->loop) return;
    PulseLock lock(e_->loop);
    PulseEnd(e_->voices[static_cast<int>(which)]);
}

VoiceReport PulseOutput::Report(SoundVoice which) {
    const PulseVoice& v = e_->voices[static_cast<int>(which)];
    if (!e_->loop) return v.report;
    PulseLock lock(e_->loop);
    VoiceReport r = v.report;
    r.sounding = v.stream != nullptr || v.pending;
    return r;
}

} // namespace platform
