#pragma once
// What the user asked for on the command line. Parsing checks the shape of the
// request only; keys, files and stored settings are looked at later.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line the program refuses before it does anything: it prints the
// message (and, for a malformed command line, a short usage text) and exits
// with status 2. The message never repeats an option's value.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const std::string& message, bool showUsage = true)
        : std::runtime_error(message), showUsage_(showUsage)
    {
    }
    bool ShowUsage() const { return showUsage_; }

private:
    bool showUsage_;
};

// The most files --jobs lets run at once: far beyond any machine's cores, low
// enough that a mistyped number does not start thousands of threads.
constexpr int kMostJobs = 256;

// The name that stands for standard input as FILE, --key-file or
// --password-file, and for standard output as OUT.
inline constexpr const char* kStandardStream = "-";

enum class CliCommand { Encrypt, Decrypt, Keys, Help, Version };

struct CommandLine
{
    CliCommand command = CliCommand::Help;
    bool textMode = false;
    std::vector<std::string> files;
    std::optional<std::string> outputPath;   // -o OUT, with exactly one FILE
    bool inPlace = false;
    std::optional<int> jobs;                 // --jobs N: files run at once, 1..kMostJobs

    std::optional<std::string> keyFile;
    std::optional<std::string> nickname;
    std::optional<int> keyIndex;             // --key-index N: the stored pair N, as 'keys' numbers it
    std::optional<std::string> passwordFile;
    std::optional<std::string> settingsPath;

    std::optional<int> level;                // 0 None, 1 Some, 2 Full
    std::optional<int> percent;              // 0..100
    std::optional<bool> dynamic;
    std::optional<std::string> setChoice;    // default, all, a set file or a stored set name
};

// Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
