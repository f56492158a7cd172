// The program with its real sound, on a private sound server of its own (PulseAudio with a null
// sink, scripts/sound-server.sh) that it starts, kills and starts again: the start with no server,
// the intro music once the server is there, every game sound, damaged sound files and intro
// files, the server killed mid-music and mid-sound and started again with Home pressed between,
// a whole game between computer seats with all sounds on and two of the opponent's sounds damaged,
// and the player closing the window, with the server there or killed just before. Prints what it
// found and ends with status 0 when every sound that should play played, every damaged one was
// passed over, and nothing waited on a server that had gone; status 77 when it cannot start a
// sound server.
//   sound_node [--server-gone-at-exit]     (HOME and the XDG folders name a fresh home)
#include "app/Wiring.h"
#include "common/Shared.h"
#include "engine/Deal.h"
#include "engine/Model.h"
#include "engine/Seats.h"
#include "media/GameSounds.h"
#include "media/Music.h"
#include "media/Personality.h"
#include "opponent/TurnLoop.h"
#include "platform/TestServices.h"
#include "shell/Folders.h"
#include "shell/KeyCommand.h"
#include "shell/ShellHooks.h"
#include "shell/Startup.h"
#include "shell/frmWelcome.h"
#include "table/frmGrulm.h"
#include "tests/support/PipeInPlace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <cstdio>

namespace {

using platform::SoundVoice;

// Hang limits, more than ten times the slowest seen under the sanitizers on a loaded machine (in
// brackets). Nothing is judged by how long it took; these only end a wait that would never end.
constexpr int kServerUpLimitMs = 5000; // a server started takes its socket (0.11 s)
constexpr int kVoiceLimitMs = 5000;    // a voice reaches the server, or notes that it has gone (0.11 s)
constexpr int kHomeLimitMs = 15000;    // Homes until the intro reaches a server come back (1.3 s)
constexpr int kHomeRetryMs = 200;      // between two Homes while the output waits to try the server again
constexpr int kHomeKey = 36;            // Windows key code

int failures = 0;

void Check(bool ok, const QString& what) {
    std::fprintf(stderr, "%s %s\n", ok ? "ok" : "FAIL", qPrintable(what));
    if (!ok) ++failures;
}

void RealWait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets events run until `done`; false when it never came.
bool Until(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > limitMs) return false;
        RealWait(5);
    }
    return true;
}

// The node's own sound server, started as scripts/sound-server.sh runs one, killed as a crash
// would end it (SIGKILL) and started again on the same socket.
class PrivateServer {
  public:
    QString Socket() const { return dir_.path() + QStringLiteral("/pulse/native"); }
    bool Start() {
        proc_.setStandardOutputFile(QProcess::nullDevice());
        proc_.setStandardErrorFile(dir_.path() + QStringLiteral("/log"));
        proc_.start(QStringLiteral("bash"), {QStringLiteral(SOUND_SERVER_SCRIPT), QStringLiteral("run"), dir_.path()});
        return proc_.waitForStarted(kServerUpLimitMs) && Until([this] {
                   QLocalSocket s;
                   s.connectToServer(Socket());
                   return s.waitForConnected(100);
               }, kServerUpLimitMs);
    }
    void Kill() {
        proc_.kill();
        proc_.waitForFinished(kServerUpLimitMs);
    }
    QTemporaryDir dir_{QStringLiteral("/tmp/vornhelm-node-sound.XXXXXX")};

  private:
    QProcess proc_; // killed with the node
};

PrivateServer* server = nullptr;

// Pauses pass at once; a wait lets pending events run, as the test clock does.
class NodeClock : public platform::Clock {
  public:
    double Now() override { return now_; }
    void WaitUntil(double deadline, const std::function<bool()>& stop, bool processEvents) override {
        if (stop && stop()) return;
        if (processEvents) QCoreApplication::processEvents();
        if (deadline > now_) now_ = deadline;
    }

  private:
    double now_ = 1000.0;
};

// Boxes are answered as a player who wants the game to go on, and noted.
class NodeBoxes : public platform::MessageBoxes {
  public:
    int Show(const QString& text, int style, const QString& title) override {
        std::fprintf(stderr, "box %s: %s\n", qPrintable(title), qPrintable(text));
        const int buttons = style & 0x0F;
        if (buttons == platform::vbYesNo || buttons == platform::vbYesNoCancel) return platform::vbNo;
        return buttons == platform::vbOKCancel ? platform::vbCancel : platform::vbOK;
    }
};

// The real sound, counting what started and what was passed over.
class NodeSound : public platform::Sound {
  public:
    NodeSound() : real_(platform::MakeRealSound()) {}
    bool PlayAsync(const QString& path) override { return Count(path, real_->PlayAsync(path)); }
    bool PlaySync(const QString& path) override { return Count(path, real_->PlaySync(path)); }
    void Stop() override { real_->Stop(); }
    bool PlayMusic(const QString& path) override { return real_->PlayMusic(path); }
    void StopMusic() override { real_->StopMusic(); }
    bool MusicPlaying() override { return real_->MusicPlaying(); }
    platform::VoiceReport Report(SoundVoice voice) override { return real_->Report(voice); }
    int started = 0;
    QStringList passed;

  private:
    bool Count(const QString& path, bool ok) {
        if (ok)
            ++started;
        else
            passed << QFileInfo(path).fileName();
        return ok;
    }
    std::unique_ptr<platform::Sound> real_;
};

NodeSound& Sound() {
    return static_cast<NodeSound&>(*platform::Svc().sound);
}

platform::VoiceReport Voice(SoundVoice voice) {
    return Sound().Report(voice);
}

// The damaged files a user's folder may hold: empty, a header cut short, a data length
// far beyond the file.
QList<QPair<QString, QByteArray>> Damaged() {
    const QByteArray good = GameSound_Make(kGameSoundLast);
    QByteArray huge = good;
    qToLittleEndian<quint32>(0xFFFFFFF0u, huge.data() + 40);
    return {{"zero.wav", QByteArray()}, {"cut.wav", good.left(20)}, {"huge.wav", huge}};
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// The player presses Home on the table: the intro again, and its box.
void PressHome() {
    Keys.KeyArmed = true;
    KeyCommand(kHomeKey, 0);
}

bool MusicStops() {
    return Until([] { return !MP3_IsPlaying(); }, kVoiceLimitMs);
}

// Home until the intro reaches the server: a Home just after the server went away is silent,
// and the next one after a moment tries the server again.
bool HomePlaysMusic() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kHomeLimitMs) {
        PressHome();
        if (Until([] { return Voice(SoundVoice::Music).fed > 0 || !MP3_IsPlaying(); }, kVoiceLimitMs) &&
            Voice(SoundVoice::Music).fed > 0)
            return true;
        RealWait(kHomeRetryMs);
    }
    return false;
}

void StartWithoutServer() {
    Check(Boot.Started, "the program starts with no sound server");
    Music_PlayIntro();
    Check(MusicStops(), "with no sound server the intro is silent and the table goes on");
    Check(server->Start(), "the sound server starts");
    Check(HomePlaysMusic(), "once the server is there, Home plays the intro");
}

void PlayGameSounds() {
    auto& sound = *platform::Svc().sound;
    const int music = Voice(SoundVoice::Music).serial;
    for (int id = kGameSoundFirst; id <= kGameSoundLast; ++id)
        Check(sound.PlayAsync(GameSound_File(id)), QStringLiteral("game sound %1 starts").arg(id));
    const bool played = sound.PlaySync(GameSound_File(123));
    const platform::VoiceReport r = Voice(SoundVoice::Sounds);
    Check(played && r.bytes > 0 && r.fed == r.bytes && r.playedOut && !r.sounding,
          QStringLiteral("a sound plays to its end: %1 of %2 bytes played out").arg(r.fed).arg(r.bytes));
    const platform::VoiceReport m = Voice(SoundVoice::Music);
    Check(m.serial == music && (m.sounding || m.playedOut), "the sounds do not cut the music");
}

void PlayDamaged() {
    auto& sound = *platform::Svc().sound;
    const QString intro = Music_IntroFile();
    for (const auto& [name, bytes] : Damaged()) {
        const QString path = Com.UserPath + "Sounds/" + name;
        WriteFile(path, bytes);
        Check(!sound.PlayAsync(path) && !sound.PlaySync(path), name + " is passed over");
        Check(sound.PlayAsync(GameSound_File(118)), "the next sound after " + name + " starts");
        // A player's own intro file, damaged the same way.
        WriteFile(intro, bytes);
        PressHome();
        Check(!MP3_IsPlaying(), "an intro file like " + name + " is silence");
    }
    // A pipe in a sound's place: opening it to read would wait for a writer.
    PipeInPlace pipe(Com.UserPath + "Sounds/pipe.wav");
    Check(pipe.made && !sound.PlayAsync(Com.UserPath + "Sounds/pipe.wav"), "a pipe is passed over");
    QFile::remove(intro);
    PipeInPlace introPipe(intro);
    PressHome();
    Check(introPipe.made && !MP3_IsPlaying(), "a pipe in the intro's place is silence");
    Check(!pipe.Waited() && !introPipe.Waited(), "a pipe holds nothing up");
    QFile::remove(intro);
    WriteFile(intro, Music_IntroTune());
}

// The server dies while the intro plays; Home and the sounds meet no server; it comes back.
void LoseServerMidMusic() {
    auto& sound = *platform::Svc().sound;
    Check(HomePlaysMusic(), "the intro plays before the server goes");
    server->Kill();
    Check(MusicStops(), "the music ends with the server, and the table goes on");
    sound.PlayAsync(GameSound_File(118));
    sound.PlaySync(GameSound_File(123));
    PressHome();
    Check(MusicStops() && Until([] { return !Voice(SoundVoice::Sounds).sounding; }, kVoiceLimitMs),
          "with the server gone, Home and the sounds are silent");
    Check(server->Start(), "the sound server starts again");
    Check(HomePlaysMusic(), "Home plays the intro again on the server that came back");
}

// The server dies while a long sound plays to its end: the wait for it ends with the server.
void LoseServerMidSound() {
    auto& sound = *platform::Svc().sound;
    QTimer killer;
    QObject::connect(&killer, &QTimer::timeout, [&killer] {
        if (Voice(SoundVoice::Sounds).fed == 0) return;
        killer.stop();
        server->Kill();
    });
    killer.start(1);
    const bool started = sound.PlaySync(GameSound_File(122));
    const platform::VoiceReport r = Voice(SoundVoice::Sounds);
    Check(started && !killer.isActive() && !r.playedOut && r.fed < r.bytes && !r.sounding,
          QStringLiteral("a sound cut by the server's end ends its wait (%1 of %2 bytes)").arg(r.fed).arg(r.bytes));
    Check(MusicStops(), "the music ended with it");
    Check(server->Start(), "the sound server starts once more");
    Check(HomePlaysMusic(), "and Home plays the intro");
}

int Winner() {
    if (Eng.PlayerSideCount == 0) return 1;
    for (int seat = 2; seat <= Com.NumPlayers; ++seat)
        if (SeatRecordOf(seat).RecSideCount == 0) return seat;
    return 0;
}

void PlayGame() {
    // The opponent's turn-over sound ends every turn of it, its wild-card sound each King.
    SeatRecord& rec = SeatRecordOf(2);
    const auto damaged = Damaged();
    WriteFile(rec.RecSounds(kSndTurnOver), damaged[2].second);
    WriteFile(rec.RecSounds(kSndWildOpponent), damaged[0].second);
    Com.SoundMode = 0;
    Com.SideSize = 9;
    Opponent_PlaySeat1(2);
    const int before = Sound().started;
    Game_New();
    for (int round = 0; round < 60 && Winner() == 0 && Eng.StaleMode != 1 && !Com.GameAbort; ++round)
        ComputerTurn();
    Check(Winner() != 0 || Eng.StaleMode == 1,
          QStringLiteral("the game ends (winner seat %1)").arg(Winner()));
    Check(Sound().started - before > 50,
          QStringLiteral("%1 sounds played in the game").arg(Sound().started - before));
    Check(Sound().passed.contains(QFileInfo(rec.RecSounds(kSndTurnOver)).fileName()),
          "the opponent's damaged turn-over sound is passed over");
    Opponent_PlaySeat1(-1);
}

void Run(bool serverGoneAtExit) {
    if (!Boot.Started) {
        Check(false, "the program starts");
        QCoreApplication::exit(1);
        return;
    }
    StartWithoutServer();
    PlayGameSounds();
    PlayDamaged();
    LoseServerMidMusic();
    LoseServerMidSound();
    PlayGame();
    HomePlaysMusic();
    if (serverGoneAtExit) server->Kill();
    // The player closes the window: the orderly exit, then the end of the event loop.
    frmGrulm().Window()->close();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornhelm"));
    QApplication::setQuitOnLastWindowClosed(false);
    const bool serverGoneAtExit = app.arguments().contains(QStringLiteral("--server-gone-at-exit"));
    PrivateServer ownServer;
    if (!ownServer.dir_.isValid() || QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
        std::fprintf(stderr, "no pulseaudio to start a sound server with\n");
        return 77;
    }
    server = &ownServer;
    // Every connection of the program goes to the node's server, which is not there yet.
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(ownServer.Socket()));
    auto& s = platform::Svc();
    s.clock = std::make_unique<NodeClock>();
    s.boxes = std::make_unique<NodeBoxes>();
    s.sound = std::make_unique<NodeSound>();
    s.screen = std::make_unique<platform::FixedScreen>();
    s.random.Randomize(7);
    Folders_SetAppPath(QStringLiteral(ASSETS_BUILT));

    auto* table = new FrmGrulm();
    Program_Install();
    Startup.LoginShow = [] {
        WelcomeForm& w = frmWelcome();
        w.Show(false);
        w.Combo1.SetText(QStringLiteral("Sam"));
        w.Command1_Click();
    };
    Startup.TutorialShow = [] {};
    Startup.TipShow = [] {};
    table->Show();
    QTimer::singleShot(0, [serverGoneAtExit] { Run(serverGoneAtExit); });
    const int rc = QApplication::exec();
    const QString data = Com.DataPath;
    delete table;
    platform::ReleaseServices();
    Check(rc == 0, "the event loop ends with status 0");
    Check(QDir(data).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty(),
          "the exit removes the sounds");
    std::fprintf(stderr, "%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
