#include "platform/Services.h"
#include "platform/Controls.h"
#include "platform/PulseOutput.h"
#include "platform/RegularFile.h"
#include "platform/TestServices.h"
#include "platform/WaveFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <malloc.h>
#include <thread>

namespace platform {

Services& Svc() {
    static Services s;
    return s;
}

namespace {

// A wait that cannot sleep until an event (a button held over a card, a clock without
// events) looks again after this.
constexpr int kWaitSliceMs = 10;

class RealClock : public Clock {
  public:
    RealClock() { t_.start(); }
    double Now() override { return static_cast<double>(t_.nsecsElapsed()) / 1e9; }
    void WaitUntil(double deadline, const std::function<bool()>& stop, bool processEvents) override {
        if (stop && stop()) return;
        if (!processEvents || !QCoreApplication::instance()) {
            const double left = deadline - Now();
            if (left > 0)
                std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<long long>(left * 1e9)));
            return;
        }
        // The thread sleeps until an event comes or the deadline's timer wakes it.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        for (;;) {
            const double left = deadline - Now();
            if (left <= 0) return;
            wake.start(std::max(1, static_cast<int>(std::ceil(left * 1000.0))));
            QEventLoop loop;
            loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
            if (stop && stop()) return;
        }
    }
    void WaitForEvent(const std::function<bool()>& stop, bool processEvents) override {
        if (stop && stop()) return;
        if (!processEvents || !QCoreApplication::instance()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kWaitSliceMs));
            return;
        }
        QEventLoop loop;
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }

  private:
    QElapsedTimer t_;
};

QMessageBox::Icon BoxIconOf(int style) {
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct BoxButton {
    const char* label;
    QMessageBox::ButtonRole role;
    int answer;
};

// The buttons of a box style in their order; the last one is the cancelling one.
std::vector<BoxButton> BoxButtonsOf(int style) {
    switch (style & 0x0F) {
    case vbOKCancel:
        return {{"OK", QMessageBox::AcceptRole, vbOK}, {"Cancel", QMessageBox::RejectRole, vbCancel}};
    case vbAbortRetryIgnore:
        return {{"&Abort", QMessageBox::RejectRole, vbAbort},
                {"&Retry", QMessageBox::AcceptRole, vbRetry},
                {"&Ignore", QMessageBox::AcceptRole, vbIgnore}};
    case vbYesNoCancel:
        return {{"&Yes", QMessageBox::YesRole, vbYes},
                {"&No", QMessageBox::NoRole, vbNo},
                {"Cancel", QMessageBox::RejectRole, vbCancel}};
    case vbYesNo:
        return {{"&Yes", QMessageBox::YesRole, vbYes}, {"&No", QMessageBox::NoRole, vbNo}};
    case vbRetryCancel:
        return {{"&Retry", QMessageBox::AcceptRole, vbRetry}, {"Cancel", QMessageBox::RejectRole, vbCancel}};
    default:
        return {{"OK", QMessageBox::AcceptRole, vbOK}};
    }
}

class RealBoxes : public MessageBoxes {
  public:
    int Show(const QString& text, int style, const QString& title) override {
        QMessageBox box;
        Dialog_Attach(&box);
        box.setWindowTitle(title.isEmpty() ? QStringLiteral("Grulm and Torvek") : title);
        // Texts may carry names from the network: never taken as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setIcon(BoxIconOf(style));
        std::vector<std::pair<QPushButton*, int>> buttons;
        for (const BoxButton& b : BoxButtonsOf(style))
            buttons.emplace_back(box.addButton(QString::fromLatin1(b.label), b.role), b.answer);
        const int def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
        if (def < static_cast<int>(buttons.size())) box.setDefaultButton(buttons[def].first);
        box.exec();
        for (const auto& [b, answer] : buttons)
            if (box.clickedButton() == b) return answer;
        return BoxClosedAnswer(style);
    }
};

bool AnyWindowOnTop() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    return false;
}

} // namespace

void Dialog_Attach(QWidget* dialog) {
    // A dialog that closed gives the activation back later than the next one may open.
    static QPointer<QWidget> owner;
    QWidget* active = QApplication::activeWindow();
    if (active && !qobject_cast<QDialog*>(active)) owner = active;
    QWidget* parent = active ? active : owner && owner->isVisible() ? owner.data() : nullptr;
    const bool onTop = AnyWindowOnTop();
    dialog->setParent(parent, dialog->windowFlags() | Qt::Dialog);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

int BoxClosedAnswer(int style) {
    return BoxButtonsOf(style).back().answer;
}

void Dialogs_CloseOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
}

void Dialogs_EndAll() {
    Svc().dialogsEnded = true;
    Dialogs_CloseOpen();
}

namespace {

constexpr int kOwnMemoryBytes = 128 * 1024;

// A sound of a server that no longer answers is not waited on past its own length and this.
constexpr qint64 kPlaySyncSlackMs = 2000;
constexpr int kPlaySyncSliceMs = 10;

// Each sound is read and checked here and handed to the output as samples, the music on a
// voice of its own: a damaged, huge or odd file, or a pipe in a file's place, is passed over
// without a word and without a wait.
class RealSound : public Sound {
  public:
    bool PlayAsync(const QString& path) override { return Start(SoundVoice::Sounds, path); }
    bool PlaySync(const QString& path) override {
        if (!PlayAsync(path)) return false;
        const VoiceReport started = out_.Report(SoundVoice::Sounds);
        const qint64 limit = lengthMs_ + kPlaySyncSlackMs;
        QElapsedTimer t;
        t.start();
        for (;;) {
            // Handlers run meanwhile and may start another sound, which ends this one.
            const VoiceReport now = out_.Report(SoundVoice::Sounds);
            if (now.serial != started.serial || !now.sounding || t.elapsed() > limit) return true;
            QEventLoop loop;
            QTimer::singleShot(kPlaySyncSliceMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    void Stop() override { out_.Stop(SoundVoice::Sounds); }
    bool PlayMusic(const QString& path) override { return Start(SoundVoice::Music, path); }
    void StopMusic() override { out_.Stop(SoundVoice::Music); }
    bool MusicPlaying() override { return out_.Report(SoundVoice::Music).sounding; }
    VoiceReport Report(SoundVoice voice) override { return out_.Report(voice); }

  private:
    bool Start(SoundVoice voice, const QString& path) {
        out_.Stop(voice); // a new sound cuts the previous one, also when it cannot play itself
        QFile file;
        WaveSound wave;
        if (!RegularFile_OpenRead(file, path) || WaveFile_Read(file, &wave) != WaveFault::None) return false;
        const qint64 perSecond = static_cast<qint64>(wave.rate) * wave.channels * WaveFile_SampleBytes(wave.kind);
        lengthMs_ = wave.samples.size() * 1000 / perSecond;
        return out_.Play(voice, wave);
    }
    PulseOutput out_;
    qint64 lengthMs_ = 0;
};

class RealScreen : public Screen {
  public:
    int WidthTwips() override { return S() ? TwipsOfPx(S()->geometry().width()) : 12000; }
    int HeightTwips() override { return S() ? TwipsOfPx(S()->geometry().height()) : 9000; }
    int CaptionHeightPixels() override {
        return QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 23;
    }
    int ColourDepth() override { return S() ? S()->depth() : 32; }
    int LogicalDpiX() override { return S() ? static_cast<int>(S()->logicalDotsPerInchX()) : 96; }
    std::vector<QRect> AreasTwips() override {
        std::vector<QRect> areas;
        for (const QScreen* s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            areas.emplace_back(TwipsOfPx(g.x()), TwipsOfPx(g.y()), TwipsOfPx(g.width()),
                               TwipsOfPx(g.height()));
        }
        return areas.empty() ? Screen::AreasTwips() : areas;
    }

  private:
    static QScreen* S() { return QGuiApplication::primaryScreen(); }
};

} // namespace

std::unique_ptr<Clock> MakeRealClock() {
    return std::make_unique<RealClock>();
}

std::unique_ptr<Sound> MakeRealSound() {
    return std::make_unique<RealSound>();
}

void ReleaseServices() {
    auto& s = Svc();
    s.sound.reset();
    s.clock.reset();
    s.boxes.reset();
    s.screen.reset();
}

void InstallRealServices() {
    // Pictures and sounds of this size and more get memory of their own, given back when they go.
    // The allocator's sliding threshold would put them on the heap once a larger block had been
    // freed, and the heap keeps the room freed below any block still held: a sound on its way to
    // the server held a few megabytes of pictures long gone.
    mallopt(M_MMAP_THRESHOLD, kOwnMemoryBytes);
    // Whatever way a program ends, the sound goes while the application object lives.
    static const bool released = [] {
        qAddPostRoutine(ReleaseServices);
        return true;
    }();
    (void)released;
    auto& s = Svc();
    s.clock = std::make_unique<RealClock>();
    s.boxes = std::make_unique<RealBoxes>();
    s.sound = MakeRealSound();
    s.screen = std::make_unique<RealScreen>();
    s.dialogsEnded = false;
    s.random.Randomize(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void TestClock::WaitUntil(double deadline, const std::function<bool()>& stop, bool processEvents) {
    if (stop && stop()) return;
    if (processEvents && QCoreApplication::instance()) {
        QCoreApplication::processEvents();
        ++eventPasses;
        if (stop && stop()) return;
    }
    if (deadline > now_) {
        waited += deadline - now_;
        ++waits;
        now_ = deadline;
    }
}

void Clock::WaitForEvent(const std::function<bool()>& stop, bool processEvents) {
    WaitUntil(Now() + kWaitSliceMs / 1000.0, stop, processEvents);
}

void TestClock::WaitForEvent(const std::function<bool()>& stop, bool processEvents) {
    if (stop && stop()) return;
    if (processEvents && QCoreApplication::instance()) {
        QCoreApplication::processEvents();
        ++eventPasses;
    }
}

int ScriptedBoxes::Show(const QString& text, int style, const QString& title) {
    shown.push_back({text, style, title});
    const int answer = Answer(style);
    for (const int ms : {readingMs, readingMs / 3}) {
        if (ms <= 0) break;
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return answer;
}

int ScriptedBoxes::Answer(int style) {
    if (script.empty()) {
        if (onUnexpected) onUnexpected(shown.back());
        // The cancelling answer is the safe one when a test forgot to script a box.
        switch (style & 0x0F) {
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel:
            return vbCancel;
        case vbYesNo:
            return vbNo;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbOK;
        }
    }
    const int a = script.front();
    script.pop_front();
    return a;
}

TestServices InstallTestServices() {
    auto& s = Svc();
    auto c = std::make_unique<TestClock>();
    auto b = std::make_unique<ScriptedBoxes>();
    auto so = std::make_unique<RecordingSound>();
    auto sc = std::make_unique<FixedScreen>();
    TestServices t{c.get(), b.get(), so.get(), sc.get()};
    s.clock = std::move(c);
    s.boxes = std::move(b);
    s.sound = std::move(so);
    s.screen = std::move(sc);
    s.dialogsEnded = false;
    s.random.Randomize(1);
    return t;
}

} // namespace platform
