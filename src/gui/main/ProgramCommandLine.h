#pragma once
// The window program's command line: files to choose at start, --help and
// --version, and the window system's own options, which Qt takes when the
// application is created. Read before any display is needed, so that --help
// and --version answer without one.
#include <QString>
#include <QStringList>

struct ProgramCommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, UsageError };

    Action action = Action::Run;
    QStringList files;   // absolute paths, in the order given
    QString error;       // for UsageError: what is wrong, for standard error

    // arguments[0] is the program itself.
    static ProgramCommandLine Parse(const QStringList& arguments);

    // The texts --help and --version print.
    static QString HelpText();
    static QString VersionText();
};
