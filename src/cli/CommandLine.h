#pragma once
// What the user asked for on the command line. Parsing checks the shape of the
// request only; keys, files and stored settings are looked at later.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A malformed command line: the program prints the message and a short usage
// text and exits with status 2. The message never repeats an option's value.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The most files --jobs lets run at once: far beyond any machine's cores, low
// enough that a mistyped number does not start thousands of threads.
constexpr int kMostJobs = 256;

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
    std::optional<std::string> passwordFile;
    std::optional<std::string> settingsPath;

    std::optional<int> level;                // 0 None, 1 Some, 2 Full
    std::optional<int> percent;              // 0..100
    std::optional<bool> dynamic;
    std::optional<std::string> setChoice;    // default, all, a set file or a stored set name
};

// Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string HelpText();
