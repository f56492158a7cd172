// The program's sound on a real sound server: the node starts, kills and starts again a private
// PulseAudio of its own (scripts/sound-server.sh). Without pulseaudio this is skipped, unless the
// run says the sound tests must run (scripts/test.sh, where it could start one).
#include "tests/support/TestSupport.h"

#include <QProcess>

namespace {

// Ten times the slowest whole run seen under the sanitizers on a loaded machine (29 s): only a hang
// ends here.
constexpr int kSoundNodeLimitMs = 300000;
constexpr int kNoSoundServer = 77;

struct SoundRun {
    const char* what;
    QStringList args;
};

} // namespace

TEST(SoundDevice, TheProgramPlaysOnAServerThatComesAndGoesAndEndsCleanly) {
    const SoundRun runs[] = {
        {"the server there at the exit", {}},
        {"the server killed just before the exit", {QStringLiteral("--server-gone-at-exit")}},
    };
    for (const SoundRun& run : runs) {
        SCOPED_TRACE(run.what);
        TestHome home;
        QProcess node;
        node.setProcessChannelMode(QProcess::MergedChannels);
        node.start(QStringLiteral(SOUND_NODE), run.args);
        ASSERT_TRUE(node.waitForStarted(kSoundNodeLimitMs));
        const bool finished = node.waitForFinished(kSoundNodeLimitMs);
        if (!finished) node.kill();
        const QString out = QString::fromLocal8Bit(node.readAll());
        ASSERT_TRUE(finished) << "the program froze\n" << out.toStdString();
        if (node.exitStatus() == QProcess::NormalExit && node.exitCode() == kNoSoundServer) {
            // The run that promised a server says so: then its absence is a failure.
            if (qEnvironmentVariableIsSet("VORNHELM_SOUND_SERVER")) FAIL() << out.toStdString();
            GTEST_SKIP() << "No pulseaudio to start a sound server with: install it to play through a real server";
        }
        EXPECT_EQ(node.exitStatus(), QProcess::NormalExit) << out.toStdString();
        EXPECT_EQ(node.exitCode(), 0) << out.toStdString();
        EXPECT_FALSE(out.contains("FAIL")) << out.toStdString();
        EXPECT_TRUE(out.contains("ok Home plays the intro again on the server that came back")) << out.toStdString();
    }
}
