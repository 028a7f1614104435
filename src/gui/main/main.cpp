// Entry of the window program: checks that a display can be reached, creates
// the application and the program's windows, and runs the event loop.
#include "settings/TSettingsStore.h"
#include "main/DisplayCheck.h"
#include "main/MainTexts.h"
#include "main/ProgramWindows.h"
#include "main/StartupProbe.h"
#include "main/TfrmMain.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    StartupProbe probe;
    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
        std::fprintf(stderr, "cindral: %s\n", reason.c_str());
        std::fprintf(stderr, "Run it on a desktop, or in a virtual one (xvfb-run cindral); "
                             "cindral-cli works without a display.\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(MainTexts::ProgramName);
    QApplication::setApplicationVersion(MainTexts::VersionText);
    try {
        ProgramWindows windows;
        probe.Watch(windows.Main());
        windows.Main().show();
        return app.exec();
    } catch (const SettingsStoreError& error) {
        QMessageBox::critical(nullptr, MainTexts::ProgramName, QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, MainTexts::ProgramName, QString::fromLocal8Bit(error.what()));
    }
    return 1;
}
