// The cost of a flood of chat on a remote's program: how long a burst of long lines keeps the game
// waiting, with the chat window on the screen and the lines handed over a read of 64 KiB at a time.
#include "common/Shared.h"
#include "net/ChatProcess.h"
#include "net/ChatState.h"
#include "net/frmChat.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "tests/bench/BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLinesARead = 320;

// range(0) lines of 190 characters, the view filled from the event loop after every read.
void BM_ChatBurst(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const QString flood = " of the flood" + QString(170, '.');
    Com.PeerVersion = "96";
    Com.NetHost = 0;
    Com.NetGame = 1;
    frmChat().Show();
    auto& sound = static_cast<platform::RecordingSound&>(*platform::Svc().sound);
    for (auto _ : state) {
        for (int i = 1; i <= lines; ++i) {
            Net_ProcessChat(QString("SY %1#Kara: line %1").arg(i) + flood, 0);
            if (i % kLinesARead == 0) QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        sound.played.clear();
        state.ResumeTiming();
    }
    frmChat().Unload();
    Chat_Reset();
}
BENCHMARK(BM_ChatBurst)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return Bench_Main(argc, argv);
}
