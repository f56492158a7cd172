#pragma once
// The game's sound output: checked samples handed to the sound server (PulseAudio, or a server
// that speaks its protocol) by the client library's own thread. The main thread never waits on
// the server: every call returns at once, whether the server is there, gone, slow or back again.
// A voice whose server went away is silent; the next sound after that connects anew.
#include "platform/Services.h"
#include "platform/WaveFile.h"

#include <memory>

namespace platform {

class PulseOutput {
  public:
    PulseOutput();
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Starts `wave` on `voice`, cutting what the voice played. False when it cannot sound: samples
    // the server does not take, or no server (tried again by a later sound).
    bool Play(SoundVoice voice, const WaveSound& wave);
    void Stop(SoundVoice voice);
    VoiceReport Report(SoundVoice voice);

    struct Engine;

  private:
    std::unique_ptr<Engine> e_;
};

} // namespace platform
