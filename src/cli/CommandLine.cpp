#include "cli/CommandLine.h"

#include "cli/CliMessages.h"

#include <charconv>
#include <string>

namespace {

bool IsSecretOption(const std::string& name)
{
    for (const char* secret : {"-k", "-p", "--key", "--password", "--pass", "--passphrase", "--secret"}) {
        if (name == secret) return true;
    }
    return false;
}

int ParseLevel(const std::string& value)
{
    if (value == "none" || value == "0") return 0;
    if (value == "some" || value == "1") return 1;
    if (value == "full" || value == "2") return 2;
    throw UsageError("--level takes none, some, full, 0, 1 or 2");
}

int ParsePercent(const std::string& value)
{
    int percent = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    if (error != std::errc() || end != value.data() + value.size() || percent < 0 || percent > 100) {
        throw UsageError("--percent takes a whole number from 0 to 100");
    }
    return percent;
}

int ParseJobs(const std::string& value)
{
    int jobs = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > kMostJobs) {
        throw UsageError("--jobs takes a whole number from 1 to " + std::to_string(kMostJobs));
    }
    return jobs;
}

CliCommand ParseCommand(const std::string& word)
{
    if (word == "encrypt") return CliCommand::Encrypt;
    if (word == "decrypt") return CliCommand::Decrypt;
    if (word == "keys") return CliCommand::Keys;
    if (word == "help" || word == "--help" || word == "-h") return CliCommand::Help;
    if (word == "--version") return CliCommand::Version;
    throw UsageError("the first word must be encrypt, decrypt, keys or --help");
}

// Walks the arguments after the command word.
class OptionReader
{
public:
    explicit OptionReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    void Read(CommandLine& line)
    {
        bool optionsEnded = false;
        for (position_ = 1; position_ < arguments_.size(); ++position_) {
            const std::string& argument = arguments_[position_];
            if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
                line.files.push_back(argument);
                continue;
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            ReadOption(argument, line);
        }
    }

private:
    void ReadOption(const std::string& argument, CommandLine& line)
    {
        const std::size_t equals = argument.find('=');
        name_ = argument.substr(0, equals);
        inlineValue_ = equals == std::string::npos ? std::nullopt
                                                   : std::optional<std::string>(argument.substr(equals + 1));

        if (IsSecretOption(name_)) throw UsageError(CliMessages::kSecretOnCommandLine);
        if (name_ == "--help" || name_ == "-h") {
            line.command = CliCommand::Help;
        } else if (name_ == "--version") {
            NoValue();
            line.command = CliCommand::Version;
        } else if (name_ == "--text") {
            Flag(line.textMode);
        } else if (name_ == "--in-place") {
            Flag(line.inPlace);
        } else if (name_ == "--static" || name_ == "--dynamic") {
            NoValue();
            if (line.dynamic && *line.dynamic != (name_ == "--dynamic")) {
                throw UsageError("--static and --dynamic exclude each other");
            }
            line.dynamic = name_ == "--dynamic";
        } else if (name_ == "-o" || name_ == "--output") {
            Once(line.outputPath);
        } else if (name_ == "--key-file") {
            Once(line.keyFile);
        } else if (name_ == "--nickname") {
            Once(line.nickname);
        } else if (name_ == "--password-file") {
            Once(line.passwordFile);
        } else if (name_ == "--settings") {
            Once(line.settingsPath);
        } else if (name_ == "--set") {
            Once(line.setChoice);
        } else if (name_ == "--level") {
            if (line.level) Repeated();
            line.level = ParseLevel(Value());
        } else if (name_ == "--percent") {
            if (line.percent) Repeated();
            line.percent = ParsePercent(Value());
        } else if (name_ == "--jobs" || name_ == "-j") {
            if (line.jobs) Repeated();
            line.jobs = ParseJobs(Value());
        } else {
            throw UsageError("unknown option " + name_);
        }
    }

    void Flag(bool& flag)
    {
        NoValue();
        flag = true;
    }

    void Once(std::optional<std::string>& target)
    {
        if (target) Repeated();
        target = Value();
    }

    [[noreturn]] void Repeated() const { throw UsageError(name_ + " is given twice"); }

    void NoValue() const
    {
        if (inlineValue_) throw UsageError(name_ + " takes no value");
    }

    std::string Value()
    {
        if (inlineValue_) return *inlineValue_;
        if (position_ + 1 >= arguments_.size()) throw UsageError(name_ + " needs a value");
        return arguments_[++position_];
    }

    const std::vector<std::string>& arguments_;
    std::size_t position_ = 0;
    std::string name_;
    std::optional<std::string> inlineValue_;
};

void CheckKeysCommand(const CommandLine& line)
{
    const bool cipherOptions = line.textMode || line.inPlace || line.outputPath || line.keyFile
        || line.nickname || line.level || line.percent || line.dynamic || line.setChoice || line.jobs;
    if (cipherOptions || !line.files.empty()) {
        throw UsageError("keys takes only --settings and --password-file");
    }
}

void CheckCipherCommand(const CommandLine& line)
{
    if (line.keyFile && line.nickname) throw UsageError("--key-file and --nickname exclude each other");
    if (line.textMode) {
        if (!line.files.empty() || line.outputPath || line.inPlace) {
            throw UsageError("--text reads standard input and writes standard output; it takes no FILE, -o or --in-place");
        }
        if (line.jobs) throw UsageError("--jobs runs files at once; --text takes no --jobs");
        return;
    }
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
    if (arguments.empty()) throw UsageError("no command given");
    CommandLine line;
    line.command = ParseCommand(arguments[0]);
    if (line.command == CliCommand::Help || line.command == CliCommand::Version) return line;

    OptionReader(arguments).Read(line);
    if (line.command == CliCommand::Help || line.command == CliCommand::Version) return line;
    if (line.command == CliCommand::Keys) {
        CheckKeysCommand(line);
    } else {
        CheckCipherCommand(line);
    }
    return line;
}

namespace {

constexpr const char* kUsageLines =
    "Usage: cindral-cli encrypt|decrypt --text [options] < IN > OUT\n"
    "       cindral-cli encrypt|decrypt [options] FILE -o OUT\n"
    "       cindral-cli encrypt|decrypt [options] --in-place FILE...\n"
    "       cindral-cli keys [--settings F] [--password-file F]\n";

} // namespace

std::string UsageText()
{
    return std::string(kUsageLines) + "Try 'cindral-cli --help' for the options.\n";
}

std::string HelpText()
{
    return std::string(kUsageLines) + R"(
Encrypts or decrypts texts and files with the same engine and the same settings
as the Cindral window: a text or file encrypted in one decrypts in the other.

Commands:
  encrypt, decrypt      transform a text (--text) or files
  keys                  list the nicknames of the stored keys with their
                        indices, marking the chosen one (never shows a key)

Where the data goes:
  --text                read a text from standard input (UTF-8) and write the
                        result to standard output. Blanks, tabs and line breaks
                        survive; an encrypted text is written in lines of 72
                        characters, and decryption ignores blanks, tabs and line
                        breaks, so a rewrapped or indented ciphertext still
                        decrypts. Every character must exist in Windows-1252.
  FILE -o OUT           write the result of FILE to OUT (OUT may be FILE)
  --in-place FILE...    write each FILE over itself; every FILE is run even when
                        one fails, and the ones that failed are listed
                        A FILE without -o or --in-place is refused.
  -j, --jobs N          run up to N files at once, each on its own thread
                        (default: the number of processors this program may
                        use; 1 runs them one after the other). The files and
                        the messages are the same as one after the other.

The key (never on the command line):
  --key-file F          the key is the bytes of F, taken as they are, except that
                        one line break (LF or CR LF) at its end is dropped;
                        a key is at most 16383 bytes, however it is given
  --nickname NAME       the key stored under NAME (see 'keys')
                        Without either, the key is asked for on the terminal
                        without echo (twice when encrypting) and its characters
                        are taken as the window takes a typed key (as
                        Windows-1252 bytes). An empty key is refused.
  --password-file F     the password of the stored keys, when they are protected;
                        without it the password is asked for on the terminal

Options (without them, the stored settings for the mode are used, as the window
uses them; on a fresh settings file: texts None, 25 %, dynamic, the default text
set; files Some, 10 %, static, every byte):
  --level none|some|full (or 0|1|2)
                        diffusion: how far the data shifts the random stream
  --percent N           degree of randomness of the permutations, 0 to 100
  --static, --dynamic   one permutation for every block, or a new one per block
  --set default|all|F|NAME
                        the character set: the built-in default of the mode,
                        all 256 bytes, a file F holding exactly 256 characters
                        '0' and '1' (byte 0 first; one line break may follow),
                        or the name of a stored set of the mode's family. A
                        text set must hold the bytes 165, 208, 222 and 254 and
                        none of 0, 9, 10, 13 and 32.
  --settings F          use the settings file F (also: CINDRAL_SETTINGS)
  -h, --help            show this text
  --version             show the program's name and version

Exit status: 0 done, 1 a run failed (the message says why), 2 usage error,
130, 143 or 129 interrupted by SIGINT (Ctrl-C), SIGTERM or SIGHUP: every file
being run was left as it was and the files not yet started were not started.
On a terminal, file runs show their progress on standard error.
)";
}
