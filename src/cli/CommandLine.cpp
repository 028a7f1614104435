/*
 * Turns the program's arguments into a CommandLine in a fixed order. First the raw arguments are
 * scanned for options that would put a key or password on the command line. Then the first word is
 * matched to a command, and OptionReader runs getopt_long over the rest to fill the fields. Last,
 * the chosen command's rules for combining options are checked. Every lookup goes through the
 * shared option table, whose order also fixes the numbers getopt_long returns for options without
 * a short form. Each problem is reported by throwing UsageError.
 */
#include "cli/CommandLine.h"

#include "cli/CliMessages.h"
#include "cli/ClosestWord.h"
#include "cli/OptionTable.h"

#include <algorithm>
#include <charconv>
#include <getopt.h>
#include <string>

namespace {

// getopt_long's number for an option without a short form: beyond every
// character.
constexpr int kLongOnly = 256;

// Prefers the short form, so messages say "-o" when an option has one and "--" plus the long name
// otherwise.
std::string NameOf(const OptionSpec& option)
{
    return option.shortName ? std::string("-") + option.shortName : std::string("--") + option.longName;
}

// Words that ask for a key or a password on the command line, and every
// abbreviation getopt_long would take for --key-file or --password-file before
// it reaches their "-f": refused before parsing, so that no abbreviation turns
// a secret given on the command line into the name of a file.
bool IsSecretOption(const std::string& argument)
{
    // A single-dash argument. A word equal to a long name, as in -NAME, is left to OptionReader,
    // which reports it as a long name typed with one dash.
    if (argument.size() >= 2 && argument[0] == '-' && argument[1] != '-') {
        // -k and -p, also with the value stuck on (-kSECRET), unless it is an
        // option's long name typed with one dash.
        const std::string word = argument.substr(1, argument.find('=') - 1);
        const auto options = AllOptions();
        const bool longName = std::any_of(options.begin(), options.end(),
                                          [&](const OptionSpec& option) { return word == option.longName; });
        return !longName && (argument[1] == 'k' || argument[1] == 'p');
    }
    // A bare "--" is the end of options, handled by the caller. Any other argument not starting
    // with "--", such as "-" or a FILE, is no secret.
    if (!argument.starts_with("--") || argument.size() == 2) return false;
    // Only the name counts: "--key=x" is compared as "--key".
    const std::string name = argument.substr(0, argument.find('='));
    for (const char* secret : {"--key", "--pass", "--password", "--passphrase", "--passwd", "--pw", "--secret"})
        if (name == secret) return true;
    // A prefix shorter than the safe length is refused. "--key-" (6 characters, under 7) is
    // refused, while "--key-f" and longer can only mean --key-file, whose value is a file name.
    const auto abbreviates = [&](const std::string& option, std::size_t safeLength) {
        return name.size() < safeLength && option.starts_with(name);
    };
    return abbreviates("--key-file", std::string("--key-f").size()) ||
           abbreviates("--password-file", std::string("--password-f").size());
}

// Whether getopt_long takes the next argument as this one's value: an option
// with a value that is not stuck on.
bool TakesNextArgument(const std::string& argument)
{
    // With "=" the value is inside this argument. An exact long name decides at once. An
    // abbreviation takes the next argument only when it fits exactly one option and that option
    // takes a value; an ambiguous or unknown prefix takes nothing.
    if (argument.starts_with("--")) {
        if (argument.find('=') != std::string::npos) return false;
        int valued = 0, matching = 0;
        for (const OptionSpec& option : AllOptions()) {
            const std::string longName = std::string("--") + option.longName;
            if (longName == argument) return option.valueName != nullptr;
            if (longName.starts_with(argument)) {
                ++matching;
                if (option.valueName) ++valued;
            }
        }
        return matching == 1 && valued == 1;
    }
    // Only a bare "-X" takes the next argument; "-oOUT" has its value stuck on.
    if (argument.size() != 2 || argument[0] != '-') return false;
    for (const OptionSpec& option : AllOptions())
        if (option.shortName == argument[1]) return option.valueName != nullptr;
    return false;
}

// Values are skipped so that an argument that only looks like an option is not refused. In "-o
// -p", "-p" is the output's name.
void RefuseSecrets(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--" come files, whatever their names.
        if (argument == "--") return;
        // The argument itself is checked before its value is skipped.
        if (IsSecretOption(argument)) throw UsageError(CliMessages::kSecretOnCommandLine);
        if (TakesNextArgument(argument)) ++i;
    }
}

// The candidates ClosestWord compares a mistyped command against.
std::vector<std::string> CommandWords()
{
    std::vector<std::string> words;
    for (const CommandSpec& command : AllCommands()) words.emplace_back(command.word);
    return words;
}

CliCommand ParseCommand(const std::string& word)
{
    if (word == "encrypt") return CliCommand::Encrypt;
    if (word == "decrypt") return CliCommand::Decrypt;
    if (word == "keys") return CliCommand::Keys;
    if (word == "help" || word == "--help" || word == "-h") return CliCommand::Help;
    if (word == "--version") return CliCommand::Version;
    // Only the part before "=" is named, so a stuck-on value never appears in the message.
    if (word.starts_with('-')) throw UsageError(CliMessages::OptionBeforeCommand(word.substr(0, word.find('='))));
    throw UsageError(CliMessages::UnknownCommand(word, ClosestWord(word, CommandWords())));
}

// The whole value must be digits of a number in [lowest, highest]. "12a", "", "+3" and numbers
// beyond int all fail, with rule as the whole message. For example, "-j 0" is refused because 0 is
// below the lowest, 1.
int WholeNumber(const std::string& value, int lowest, int highest, const std::string& rule)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < lowest || number > highest)
        throw UsageError(rule);
    return number;
}

int ParseLevel(const std::string& value)
{
    if (value == "none" || value == "0") return 0;
    if (value == "some" || value == "1") return 1;
    if (value == "full" || value == "2") return 2;
    throw UsageError("--level takes none, some, full, 0, 1 or 2");
}

// The options after the command word, through getopt_long: -oOUT, -j2,
// --name=value, "--" and the unambiguous abbreviations of long names are
// understood. FILEs and options come in any order, also under POSIXLY_CORRECT.
class OptionReader
{
public:
    // arguments[0] is the command word, which getopt_long sees replaced by a program name as
    // argv[0]; so arguments must not be empty. argv_ points into strings_, and the pointers are
    // taken only once strings_ is complete, so none moves afterwards.
    explicit OptionReader(const std::vector<std::string>& arguments)
    {
        // getopt_long takes a C argument vector whose first entry is the program.
        strings_.emplace_back("cindral-cli");
        strings_.insert(strings_.end(), arguments.begin() + 1, arguments.end());
        for (std::string& s : strings_) argv_.push_back(s.data());
        argv_.push_back(nullptr);
        for (const OptionSpec& option : AllOptions()) {
            // A short option's number is its character. Every other option gets 256 plus its place
            // in the table, so the option at index 2 without a short form gets 258, beyond any
            // character.
            const int number = option.shortName ? option.shortName : kLongOnly + static_cast<int>(longs_.size());
            longs_.push_back({option.longName, option.valueName ? required_argument : no_argument, nullptr, number});
            numbers_.push_back(number);
            if (option.shortName) {
                shorts_ += option.shortName;
                if (option.valueName) shorts_ += ':';
            }
        }
        // getopt_long finds the end of the long table by this all-zero entry.
        longs_.push_back({nullptr, 0, nullptr, 0});
    }

    // Returns early, with the command set, at --help or --version.
    void Read(CommandLine& line)
    {
        // "-": every FILE is returned in its place among the options, whatever
        // POSIXLY_CORRECT says; ":": a missing value is told apart from an
        // unknown option. The messages are the program's own.
        const std::string optionString = "-:" + shorts_;
        // opterr = 0 keeps getopt_long from printing its own messages. optind = 0 makes the GNU
        // implementation start its scan afresh, dropping state left from any earlier scan.
        opterr = 0;
        optind = 0;
        // The trailing null pointer is not an argument.
        const int argc = static_cast<int>(argv_.size()) - 1;
        for (;;) {
            // The argument about to be scanned is recorded before the call, for Unknown to quote.
            element_ = std::max(optind, 1);
            const int number = getopt_long(argc, argv_.data(), optionString.c_str(), longs_.data(), nullptr);
            if (number == -1) break;
            // Because of the leading "-" in the option string, a FILE comes back as number 1 with
            // its name in optarg.
            if (number == 1) {
                AddFile(line, optarg);
            } else if (number == '?') {
                Unknown();
            } else if (number == ':') {
                // optopt holds the number of the option that lacks its value, so SpecOf finds its
                // entry.
                throw UsageError(NameOf(SpecOf(optopt)) + " needs a value");
            } else {
                const OptionSpec& option = SpecOf(number);
                if (option.id == OptionId::Help || option.id == OptionId::Version) {
                    line.command = option.id == OptionId::Help ? CliCommand::Help : CliCommand::Version;
                    return;
                }
                // optarg is read only for options that take a value.
                Apply(option, option.valueName ? std::optional<std::string>(optarg) : std::nullopt, line);
            }
        }
        // After "--": files only.
        for (int index = optind; index < argc; ++index) AddFile(line, argv_[static_cast<std::size_t>(index)]);
    }

private:
    // number must be one of numbers_. Its index is the option's index in AllOptions, since both
    // were filled in one pass in table order.
    const OptionSpec& SpecOf(int number) const
    {
        const auto found = std::find(numbers_.begin(), numbers_.end(), number);
        return AllOptions()[static_cast<std::size_t>(found - numbers_.begin())];
    }

    static void AddFile(CommandLine& line, const char* file)
    {
        // An empty argument such as '' is refused as a FILE.
        if (*file == '\0') throw UsageError("a FILE name is empty");
        line.files.emplace_back(file);
    }

    // getopt_long refused an option: tell which and why.
    [[noreturn]] void Unknown() const
    {
        // A value given to an option that takes none.
        if (std::find(numbers_.begin(), numbers_.end(), optopt) != numbers_.end() && optopt != 0)
            throw UsageError("--" + std::string(SpecOf(optopt).longName) + " takes no value");
        // A nonzero optopt not in the table is an unknown short character.
        if (optopt != 0) {
            // A long name typed with one dash: getopt_long read it as -k, -e, ...
            const std::string argument = argv_[static_cast<std::size_t>(element_)];
            const std::string word = argument.substr(0, argument.find('='));
            for (const OptionSpec& option : AllOptions())
                if (word == std::string("-") + option.longName)
                    throw UsageError(CliMessages::UnknownOption(word, std::string("--") + option.longName));
            throw UsageError(CliMessages::UnknownOption(std::string("-") + static_cast<char>(optopt), {}));
        }
        // optopt 0 means an unknown or ambiguous long option; getopt_long has already moved optind
        // past it.
        const std::string argument = argv_[static_cast<std::size_t>(optind - 1)];
        const std::string name = argument.substr(0, argument.find('='));
        std::vector<std::string> matches, names;
        for (const OptionSpec& option : AllOptions()) {
            const std::string longName = std::string("--") + option.longName;
            names.push_back(longName);
            // More than one long name starting with what was typed makes it ambiguous. Otherwise
            // the nearest whole long name is suggested.
            if (longName.starts_with(name)) matches.push_back(longName);
        }
        if (matches.size() > 1) throw UsageError(CliMessages::AmbiguousOption(name, matches));
        throw UsageError(CliMessages::UnknownOption(name, ClosestWord(name, names)));
    }

    void Apply(const OptionSpec& option, const std::optional<std::string>& value, CommandLine& line)
    {
        // Set first, so that Once names this option when it refuses a repeat.
        name_ = NameOf(option);
        // "--output=" and "-o ''" are refused alike.
        if (value && value->empty()) throw UsageError("the value of " + name_ + " is empty");
        using enum OptionId;
        switch (option.id) {
        case Text: line.textMode = true; break;
        case InPlace: line.inPlace = true; break;
        case Static:
        case Dynamic:
            // --static and --dynamic share one field: repeating the same one is accepted, while
            // giving the other is refused.
            if (line.dynamic && *line.dynamic != (option.id == Dynamic))
                throw UsageError("--static and --dynamic exclude each other");
            line.dynamic = option.id == Dynamic;
            break;
        case Output: Once(line.outputPath, *value); break;
        case KeyFile: Once(line.keyFile, *value); break;
        case Nickname: Once(line.nickname, *value); break;
        case PasswordFile: Once(line.passwordFile, *value); break;
        case Settings: Once(line.settingsPath, *value); break;
        case Set: Once(line.setChoice, *value); break;
        case Level: Once(line.level, ParseLevel(*value)); break;
        case Percent:
            Once(line.percent, WholeNumber(*value, 0, 100, "--percent takes a whole number from 0 to 100"));
            break;
        case Jobs:
            Once(line.jobs, WholeNumber(*value, 1, kMostJobs,
                                        "-j takes a whole number from 1 to " + std::to_string(kMostJobs)));
            break;
        case KeyIndex:
            // 1 << 30 is 1073741824, the largest index accepted.
            Once(line.keyIndex, WholeNumber(*value, 0, 1 << 30, "--key-index takes a whole number from 0"));
            break;
        // Read returns at these before Apply is called.
        case Help:
        case Version: break;
        }
    }

    template <typename T>
    void Once(std::optional<T>& target, T value) const
    {
        // A second occurrence is refused even when its value is the same.
        if (target) throw UsageError(name_ + " is given twice");
        target = std::move(value);
    }

    std::vector<std::string> strings_;
    std::vector<char*> argv_;
    std::vector<option> longs_;
    std::vector<int> numbers_;   // getopt_long's number for each option of the table, in its order
    std::string shorts_;
    int element_ = 1;            // the argument getopt_long was working on
    std::string name_;           // the option being applied, as messages name it
};

void CheckKeysCommand(const CommandLine& line)
{
    // Every field except settingsPath and passwordFile, the two options keys accepts.
    const bool cipherOptions = line.textMode || line.inPlace || line.outputPath || line.keyFile || line.nickname ||
        line.keyIndex || line.level || line.percent || line.dynamic || line.setChoice || line.jobs;
    if (cipherOptions || !line.files.empty()) throw UsageError("keys takes only --settings and --password-file");
}

void CheckStandardInput(const CommandLine& line)
{
    // Counts what would read standard input: --text, a key file or password file of "-", and each
    // FILE of "-". Giving "-" twice as FILE gives 2 and is refused.
    const auto isStream = [](const std::optional<std::string>& name) { return name && *name == kStandardStream; };
    const int readers = (line.textMode ? 1 : 0) + (isStream(line.keyFile) ? 1 : 0) +
        (isStream(line.passwordFile) ? 1 : 0) +
        static_cast<int>(std::count(line.files.begin(), line.files.end(), kStandardStream));
    if (readers > 1) throw UsageError(CliMessages::kStandardInputTwice);
    if (line.inPlace && std::count(line.files.begin(), line.files.end(), kStandardStream) > 0)
        throw UsageError("standard input (-) cannot be written in place; give -o OUT");
}

void CheckCipherCommand(const CommandLine& line)
{
    // At most one source of the key may be named.
    if ((line.keyFile ? 1 : 0) + (line.nickname ? 1 : 0) + (line.keyIndex ? 1 : 0) > 1)
        throw UsageError("--key-file, --nickname and --key-index exclude each other");
    CheckStandardInput(line);
    if (line.textMode) {
        if (!line.files.empty() || line.outputPath || line.inPlace) {
            throw UsageError("--text reads standard input and writes standard output; it takes no FILE, -o or --in-place");
        }
        if (line.jobs) throw UsageError("--jobs runs files at once; --text takes no --jobs");
        return;
    }
    // File mode needs at least one FILE and exactly one of -o and --in-place.
    if (line.files.empty()) throw UsageError("give --text or at least one FILE");
    if (line.outputPath && line.inPlace) throw UsageError("-o and --in-place exclude each other");
    if (line.outputPath && line.files.size() != 1) throw UsageError("-o OUT takes exactly one FILE");
    if (!line.outputPath && !line.inPlace) {
        throw UsageError("a FILE needs -o OUT or --in-place, so that nothing is written over by accident");
    }
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    // Runs before anything else, arguments[0] included, so that no later message can quote a key
    // or password. On an empty list it does nothing, and "no command given" follows.
    RefuseSecrets(arguments);
    if (arguments.empty()) throw UsageError("no command given");
    CommandLine line;
    line.command = ParseCommand(arguments[0]);
    // With help or --version as the first word, the rest of the arguments is not read.
    if (line.command == CliCommand::Help || line.command == CliCommand::Version) return line;

    OptionReader(arguments).Read(line);
    // --help or --version among the options ends parsing before any checks.
    if (line.command == CliCommand::Help || line.command == CliCommand::Version) return line;
    if (line.command == CliCommand::Keys) {
        CheckKeysCommand(line);
    } else {
        CheckCipherCommand(line);
    }
    return line;
}
