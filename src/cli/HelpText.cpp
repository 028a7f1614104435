/*
 * Builds the usage and help texts. Word wrapping is done by Wrapped, and the command and option
 * lines are generated from the shared command and option tables. HelpText lays out the fixed texts
 * and the option groups in a set order, while UsageText is the short form printed with a usage
 * error.
 */
#include "cli/HelpText.h"

#include "cli/OptionTable.h"

#include <sstream>

namespace {

// The last column a line may fill: one short of a terminal's 80, so that no
// terminal wraps a line on its own.
constexpr std::size_t kWidth = 79;
// Where the descriptions of the commands and options start.
constexpr std::size_t kDescriptionColumn = 24;

// Shared by UsageText and HelpText, so both show the same synopsis.
constexpr const char* kUsageLines =
    "Usage: cindral-cli encrypt|decrypt --text [options] < IN > OUT\n"
    "       cindral-cli encrypt|decrypt [options] FILE -o OUT\n"
    "       cindral-cli encrypt|decrypt [options] --in-place FILE...\n"
    "       cindral-cli keys [--settings F] [--password-file F]\n"
    "       cindral-cli help|--help|--version\n";

constexpr const char* kIntroduction =
    "Encrypts or decrypts texts and files with the same engine and the same settings as the Cindral window: a "
    "text or file encrypted in one decrypts in the other.";

constexpr const char* kDataHeading = "Where the data goes:";
constexpr const char* kDataNotes =
    "A FILE without -o or --in-place is refused, and so are a file named twice and an output that is the key "
    "file, the password file, a set file or the settings file. A FILE of - is standard input. Standard input, a "
    "pipe or a device as FILE is read whole into an unnamed temporary file (in TMPDIR) before the run; one as "
    "OUT gets the result once the run has succeeded, and nothing when it failed. An argument after -- is always "
    "a FILE.";

constexpr const char* kKeyHeading = "The key (never on the command line):";
constexpr const char* kKeyNotes =
    "Without --key-file, --nickname or --key-index the key is asked for on the terminal without echo (twice when "
    "encrypting) and its characters are taken as the window takes a typed key (as Windows-1252 bytes). An empty "
    "key is refused; a key or password is at most 16383 bytes. Standard input gives only one of a text, FILE, "
    "the key file and the password file. A wrong key or password is not detected, since the format cannot tell: "
    "decryption then gives nonsense with exit status 0, and 'keys' nonsense nicknames.";

constexpr const char* kCipherHeading =
    "Options (without them, the stored settings of the mode are used, as the window uses them; on a fresh "
    "settings file: texts None, 25 %, dynamic, the default text set; files Some, 10 %, static, every byte):";

constexpr const char* kExitStatus =
    "Exit status: 0 done, 1 a run failed (the message says why), 2 usage error (nothing was done), 130, 143 or "
    "129 interrupted by SIGINT (Ctrl-C), SIGTERM or SIGHUP: every file being run was left as it was and the "
    "files not yet started were not started. On a terminal, file runs show their progress on standard error.";

// text wrapped at kWidth, each line indented by indent spaces; the first line
// starts after label, or on a line of its own when label leaves less than two
// blanks before the indent.
std::string Wrapped(const std::string& label, const std::string& text, std::size_t indent)
{
    std::string result = label;
    std::size_t column = label.size();
    // The label must leave two blanks before the indent. "  -o, --output OUT" ends at column 18,
    // and 18 + 2 <= 24, so its description starts on the same line; a label of 23 characters puts
    // it on the next line.
    if (!label.empty() && column + 2 > indent) {
        result += '\n';
        column = 0;
    }
    std::istringstream words(text);
    bool lineStarted = false;
    for (std::string word; words >> word;) {
        // A word that would pass kWidth starts a new line. A word longer than the width still goes
        // on a line of its own.
        if (lineStarted && column + 1 + word.size() > kWidth) {
            result += '\n';
            column = 0;
            lineStarted = false;
        }
        if (!lineStarted) {
            // column is below indent here, so this pads up to the description column.
            result.append(indent - column, ' ');
            column = indent;
        } else {
            result += ' ';
            ++column;
        }
        result += word;
        column += word.size();
        lineStarted = true;
    }
    // Every wrapped block ends with a newline, so blocks can be joined directly.
    return result + '\n';
}

std::string OptionLabel(const OptionSpec& option)
{
    // "  -o, " is six characters, the same as the six blanks, so long names line up whether or not
    // there is a short form.
    std::string label = option.shortName ? std::string("  -") + option.shortName + ", " : std::string(6, ' ');
    label += std::string("--") + option.longName;
    if (option.valueName) label += std::string(" ") + option.valueName;
    return label;
}

std::string OptionsOf(OptionGroup group)
{
    std::string text;
    for (const OptionSpec& option : AllOptions())
        if (option.group == group) text += Wrapped(OptionLabel(option), option.help, kDescriptionColumn);
    return text;
}

} // namespace

std::string UsageText()
{
    return std::string(kUsageLines) + "Try 'cindral-cli --help' for the options.\n";
}

std::string HelpText()
{
    // An indent of 0 wraps the plain paragraphs flush left.
    std::string text = std::string(kUsageLines) + "\n" + Wrapped("", kIntroduction, 0) + "\nCommands:\n";
    for (const CommandSpec& command : AllCommands())
        text += Wrapped(std::string("  ") + command.word, command.help, kDescriptionColumn);
    text += std::string("\n") + kDataHeading + "\n" + OptionsOf(OptionGroup::Data) + "\n" + Wrapped("", kDataNotes, 0);
    text += std::string("\n") + kKeyHeading + "\n" + OptionsOf(OptionGroup::Key) + "\n" + Wrapped("", kKeyNotes, 0);
    // Program options follow the cipher options under the same heading, with no blank line between
    // them.
    text += "\n" + Wrapped("", kCipherHeading, 0) + OptionsOf(OptionGroup::Cipher) + OptionsOf(OptionGroup::Program);
    text += "\n" + Wrapped("", kExitStatus, 0);
    return text;
}
