// Starts the window program's windows in the language the environment asks
// for, as the program does, and prints what the main window shows: the menu
// titles and the plain pane's prompt, one per line (the prompt's own line
// breaks as \n). Run by the language tests with LANG and LANGUAGE of their
// choice; nothing is shown on a screen.
#include "main/ProgramWindows.h"
#include "main/TfrmMain.h"
#include "translation/ProgramTranslations.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const ProgramTranslations translations;
    ProgramWindows windows;
    QStringList lines;
    for (QAction* menu : windows.Main().menuBar()->actions()) lines << menu->text();
    lines << windows.Main().findChild<QPlainTextEdit*>("memOrig")->toPlainText().replace('\n', QStringLiteral("\\n"));
    std::fputs((lines.join('\n') + '\n').toUtf8().constData(), stdout);
    return 0;
}
