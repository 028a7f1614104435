// The window program's command line: files, --help, --version, Qt's options.
#include "main/ProgramCommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using Action = ProgramCommandLine::Action;

TEST(ProgramCommandLine, TakesFilesAndItsOptionsAndLeavesQtsOptionsToQt)
{
    // Relative arguments are expected to come back made absolute against the working folder, so
    // the expected paths of the rows are built from it.
    const QString here = QDir::currentPath();
    // One row per command line: the arguments after the program name, the action and files Parse
    // should give, and the exact error text, empty when there is none.
    struct Case
    {
        QStringList arguments;
        Action action;
        QStringList files;
        QString error;
    };
    // Every usage error's text ends with this hint, as the last two rows expect.
    const QString tryHelp = "\nTry 'cindral --help' for the options.";
    // The rows set the rules: a file URL becomes a local path with %20 turned back into a blank,
    // --help wins over --version in either order, Qt's own options and their values are passed
    // over and never taken as files, and after -- every word is a file, even "--help".
    const Case cases[] = {
        {{}, Action::Run, {}, {}},
        {{"a.txt", "/data/b.txt"}, Action::Run, {here + "/a.txt", "/data/b.txt"}, {}},
        {{"file:///data/with%20blank.txt"}, Action::Run, {"/data/with blank.txt"}, {}},
        {{"--version"}, Action::ShowVersion, {}, {}},
        {{"-v", "a.txt"}, Action::ShowVersion, {here + "/a.txt"}, {}},
        {{"--version", "--help"}, Action::ShowHelp, {}, {}},
        {{"-h"}, Action::ShowHelp, {}, {}},
        {{"-platform", "offscreen", "a.txt", "--style=Fusion", "-reverse"}, Action::Run, {here + "/a.txt"}, {}},
        {{"--", "-odd.txt", "--help"}, Action::Run, {here + "/-odd.txt", here + "/--help"}, {}},
        {{"--bogus", "a.txt"}, Action::UsageError, {}, "cindral: unknown option '--bogus'" + tryHelp},
        {{"a.txt", "-platform"}, Action::UsageError, {}, "cindral: the option '-platform' needs a value" + tryHelp},
    };
    for (const Case& c : cases) {
        // Parse gets the whole argument list with the program name first, as main receives it.
        const ProgramCommandLine parsed = ProgramCommandLine::Parse(QStringList{"cindral"} + c.arguments);
        const std::string label = c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.action, c.action) << label;
        // On a usage error the files are not compared, so whatever Parse leaves in them is left
        // unchecked.
        if (c.action != Action::UsageError) {
            EXPECT_EQ(parsed.files, c.files) << label;
        }
        EXPECT_EQ(parsed.error, c.error) << label;
    }
}

// The built program answers --version and --help without any display.
TEST(ProgramCommandLine, VersionAndHelpAnswerWithoutADisplay)
{
    // The window program is looked for in the same folder as the file CINDRAL_CLI_PATH names.
    const QString program = QFileInfo(CINDRAL_CLI_PATH).dir().filePath("cindral");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these three gone Qt has no display to find, so the runs show whether --version and
    // --help get by without one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);

    // Starts the program with that environment, waits up to 10 seconds, gives back the exit code
    // and standard error through the references, and returns standard output.
    const auto run = [&](const QStringList& arguments, int& exitCode, QByteArray& error) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(10000));
        exitCode = process.exitCode();
        error = process.readAllStandardError();
        return process.readAllStandardOutput();
    };
    int exitCode = -1;
    QByteArray error;
    EXPECT_EQ(run({"--version"}, exitCode, error), "Cindral 1.4\n");
    EXPECT_EQ(exitCode, 0);

    const QByteArray help = run({"--help"}, exitCode, error);
    EXPECT_EQ(exitCode, 0);
    for (const char* option : {"FILE", "--help", "--version", "-platform", "-display", "-style"})
        EXPECT_TRUE(help.contains(option)) << option;

    // The exit codes tell the cases apart: 0 for an answer, 2 for a usage error, and 1 below for a
    // file that needs the missing display.
    EXPECT_EQ(run({"--bogus"}, exitCode, error), "");
    EXPECT_EQ(exitCode, 2);
    EXPECT_TRUE(error.startsWith("cindral: unknown option '--bogus'"));

    // Files need the window, and so a display.
    run({"a.txt"}, exitCode, error);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(error.startsWith("cindral: no display is available"));
}
