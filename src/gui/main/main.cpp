// Entry of the window program: reads the command line (--help and --version
// answer without a display), checks that a display can be reached, creates the
// application and the program's windows, chooses the files given, and runs the
// event loop until Quit, Reset All or a signal that ends the program.
#include "secrets/ProcessHardening.h"
#include "settings/TSettingsStore.h"
#include "main/DisplayCheck.h"
#include "main/MainTexts.h"
#include "main/ProgramCommandLine.h"
#include "main/ProgramWindows.h"
#include "main/QuitSignals.h"
#include "main/StartupProbe.h"
#include "main/TfrmMain.h"
#include "translation/ProgramTranslations.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    ProcessHardening::Apply();
    StartupProbe probe;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
    const ProgramCommandLine commandLine = ProgramCommandLine::Parse(arguments);
    switch (commandLine.action) {
    case ProgramCommandLine::Action::ShowHelp:
        std::fputs(ProgramCommandLine::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case ProgramCommandLine::Action::ShowVersion:
        std::fputs(ProgramCommandLine::VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    case ProgramCommandLine::Action::UsageError:
        std::fprintf(stderr, "%s\n", commandLine.error.toLocal8Bit().constData());
        return 2;
    case ProgramCommandLine::Action::Run:
        break;
    }

    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
        std::fprintf(stderr, "cindral: %s\n", reason.c_str());
        std::fprintf(stderr, "Run it on a desktop, or in a virtual one (xvfb-run cindral); "
                             "cindral-cli works without a display.\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(MainTexts::ProgramName);
    QApplication::setApplicationVersion(MainTexts::VersionText);
    // The user's language before the first window, which takes its texts from it.
    const ProgramTranslations translations;
    try {
        // Watched from before the windows exist; until the event loop runs, a
        // signal waits in the pipe.
        QuitSignals quitSignals;
        ProgramWindows windows;
        QObject::connect(&quitSignals, &QuitSignals::Arrived, &windows.Main(), &TfrmMain::QuitBySignal);
        probe.Watch(windows.Main());
        windows.Main().OpenFiles(commandLine.files);
        windows.Main().show();
        const int status = app.exec();
        // Ended by a signal: the status tells it, as for cindral-cli.
        return quitSignals.First() ? quitSignals.ExitStatus() : status;
    } catch (const SettingsStoreError& error) {
        QMessageBox::critical(nullptr, MainTexts::ProgramName, QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, MainTexts::ProgramName, QString::fromLocal8Bit(error.what()));
    }
    return 1;
}
