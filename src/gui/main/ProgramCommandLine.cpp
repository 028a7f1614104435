/*
 * Parses the window program's arguments in one pass. Plain arguments, a lone "-", and everything
 * after "--" become absolute file paths. -h and -v set flags. Qt's window-system options are
 * accepted and stepped over together with their values. Any other dash argument stops parsing with
 * a usage error. The same option table both checks arguments and fills the help text, so one entry
 * here makes an option accepted and listed.
 */
#include "main/ProgramCommandLine.h"

#include "main/MainTexts.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// The window system's options that Qt takes from the command line, in their
// one-dash spelling (two dashes work as well); a value follows as the next
// argument or after "=".
struct QtOption
{
    const char* name;
    const char* value;  // null for an option without a value
    const char* meaning;
};

// Names are stored without dashes; both parsing and HelpText read this table.
const QtOption kQtOptions[] = {
    {"platform", "NAME[:OPTIONS]", "the window system (xcb, wayland, offscreen, ...)"},
    {"platformpluginpath", "PATH", "where the window system plug-ins are"},
    {"platformtheme", "NAME", "the desktop theme plug-in"},
    {"plugin", "NAME", "an additional input plug-in"},
    {"display", "DISPLAY", "the X display to use (as DISPLAY)"},
    {"geometry", "GEOMETRY", "the main window's geometry on X (WxH+X+Y)"},
    {"qwindowgeometry", "GEOMETRY", "the main window's geometry (WxH+X+Y)"},
    {"qwindowicon", "ICON", "the windows' icon"},
    {"qwindowtitle", "TITLE", "the main window's title"},
    {"style", "STYLE", "the widget style (Fusion, ...)"},
    {"stylesheet", "FILE", "a style sheet for the windows"},
    {"session", "ID", "the session to restore"},
    {"reverse", nullptr, "lay the windows out from right to left"},
    {"widgetcount", nullptr, "print the number of widgets at the end"},
    {"nograb", nullptr, "never grab the mouse or the keyboard (X)"},
    {"dograb", nullptr, "grab the mouse and keyboard even under a debugger"},
    {"sync", nullptr, "talk to the X server synchronously (debugging)"},
};

// Exact, case-sensitive match on the name with its dashes and any "=value" already removed.
const QtOption* FindQtOption(const QString& name)
{
    for (const QtOption& option : kQtOptions)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

ProgramCommandLine Error(const char* text, const QString& argument)
{
    ProgramCommandLine result;
    result.action = ProgramCommandLine::Action::UsageError;
    // The offending argument is substituted into the message, and the pointer to --help follows on
    // its own line.
    result.error = QString(text).arg(argument) + "\n" + MainTexts::TryHelp;
    return result;
}

// A file as a desktop hands it over: a path, or a file URL.
QString AbsoluteFile(const QString& argument)
{
    const QString path = argument.startsWith("file:") ? QUrl(argument).toLocalFile() : argument;
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

ProgramCommandLine ProgramCommandLine::Parse(const QStringList& arguments)
{
    ProgramCommandLine result;
    bool help = false;
    bool version = false;
    bool filesOnly = false;
    // Index 0 is the program itself and is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Once "--" has been seen, even an argument that starts with a dash is a file.
        if (filesOnly || !argument.startsWith('-') || argument == "-") {
            result.files << AbsoluteFile(argument);
            continue;
        }
        if (argument == "--") {
            filesOnly = true;
            continue;
        }
        // For example, "--platform=xcb" gives spelled "platform=xcb", name "platform" and an
        // attached value; "-style Fusion" gives name "style", with its value in the next argument.
        const QString spelled = argument.mid(argument.startsWith("--") ? 2 : 1);
        const QString name = spelled.section('=', 0, 0);
        const bool valueAttached = spelled.contains('=');
        // The whole argument is compared, so "--help=x" is not help: it reaches FindQtOption as
        // "help", finds nothing, and becomes an unknown option.
        if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "-v" || argument == "--version") {
            version = true;
        } else if (const QtOption* option = FindQtOption(name)) {
            // The ++i steps over a separate value. With arguments {"prog", "-display"}, i becomes
            // 2, which equals the size, so the value is reported missing.
            if (option->value && !valueAttached && ++i >= arguments.size())
                return Error(MainTexts::MissingOptionValue, argument);
        } else {
            return Error(MainTexts::UnknownOption, argument);
        }
    }
    // Help wins over version, and version wins over running. The files are still collected in
    // every case. An error anywhere returns at once, even after --help.
    if (help)
        result.action = Action::ShowHelp;
    else if (version)
        result.action = Action::ShowVersion;
    return result;
}

QString ProgramCommandLine::HelpText()
{
    QString text = MainTexts::CommandLineUsage;
    for (const QtOption& option : kQtOptions) {
        QString spelled = QString("  -") + option.name;
        if (option.value) spelled += QString(" ") + option.value;
        // Padding to 28 columns lines up the meanings: "  -platformpluginpath PATH" is 26
        // characters and gets 2 spaces. A longer spelling is not truncated.
        text += spelled.leftJustified(28) + option.meaning + "\n";
    }
    return text + MainTexts::CommandLineMore;
}

QString ProgramCommandLine::VersionText()
{
    return QString(MainTexts::ProgramName) + " " + MainTexts::VersionText + "\n";
}
