#include "app/Wiring.h"
#include "platform/EndSignals.h"
#include "platform/Services.h"
#include "shell/ProgramEnd.h"
#include "shell/Startup.h"
#include "table/frmGrulm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornhelm"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::InstallRealServices();
    for (int i = 1; i < argc; ++i)
        Boot.Arguments << QString::fromLocal8Bit(argv[i]);

    auto* table = new FrmGrulm();
    Program_Install();
    // A logout or Ctrl+C ends the program as the table's close box does: settings kept, files
    // removed; during the start-up (the login waiting for a name) as well.
    platform::EndSignals_Install([] { Program_EndAsked(); });
    table->Show();
    // Every way out ends in the event loop, a start-up that stopped too (another copy runs, files
    // missing, the login left without a name): the table's unload it queued removes the files of
    // the run and quits.
    const int rc = QApplication::exec();
    // The window lives until the event loop has ended.
    delete table;
    platform::ReleaseServices();
    return Boot.Started || Boot.EndAsked ? rc : 1;
}
