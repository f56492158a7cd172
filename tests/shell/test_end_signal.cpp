// The real program asked to end by a logout's SIGTERM while its start-up waits on the player: at
// the login, and under the box that tells of a damaged profile.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

TEST(EndSignal, ALogoutWhileTheStartUpWaitsEndsTheProgramCleanly) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "under the box of a damaged profile" : "at the login");
        TestHome home;
        const QString root = home.Path() + "/data/Vornhelm/", data = root + "Grulm and Torvek/Data/";
        if (damaged) {
            ASSERT_TRUE(QDir().mkpath(data));
            WriteBytes(data + "Prefs.sav", QByteArray(2 * 756, '\x01'));
        }
        QProcess program; // ended by its destructor should the signal not end it
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(VORNHELM_PROGRAM), {});
        // The saved-games file opens just before the login, which then waits for a name; the
        // damaged profile is put aside just before its box.
        const QString waited = data + (damaged ? "Prefs.sav.damaged" : "backup.sav");
        EventsUntil([&] { return QFile::exists(waited); });
        QThread::msleep(300);
        if (!damaged) {
            ASSERT_FALSE(QDir(data).entryList({"~*.tmp"}, QDir::Files).isEmpty())
                << "the sounds were not made";
        }
        program.terminate();
        const bool ended = program.waitForFinished(kHangMs);
        const std::string out = program.readAll().toStdString();
        ASSERT_TRUE(ended) << out;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << out;
        EXPECT_EQ(program.exitCode(), 0) << out;
        EXPECT_EQ(QDir(data).entryList({"*.tmp", "~tempmoves.sav"}, QDir::Files), QStringList()) << out;
        EXPECT_FALSE(QFile::exists(root + "running.lock")) << out;
    }
}
