#pragma once
// The one list of cindral-cli's commands and options. The parser, the help
// text and the suggestions for a mistyped word are made from it; the manual
// page and the bash completion are held to it by a test.
#include <span>
#include <string>

enum class OptionId {
    Text, Output, InPlace, Jobs,
    KeyFile, Nickname, KeyIndex, PasswordFile,
    Level, Percent, Static, Dynamic, Set, Settings,
    Help, Version,
};

// The parts of the help text the options are listed in, in this order.
enum class OptionGroup { Data, Key, Cipher, Program };

struct OptionSpec
{
    OptionId id;
    const char* longName;   // without the leading "--"
    char shortName;         // 0 when there is none
    const char* valueName;  // the placeholder of its value; null for an option without one
    OptionGroup group;
    bool forKeys;           // the keys command takes it too (encrypt and decrypt take every option)
    const char* help;       // one paragraph; the help text wraps it
};

std::span<const OptionSpec> AllOptions();
const OptionSpec& OptionOf(OptionId id);

// "--key-file", or "-o, --output" with the short form.
std::string LongForm(const OptionSpec& option);

struct CommandSpec
{
    const char* word;
    const char* help;
};

// encrypt, decrypt, keys, help.
std::span<const CommandSpec> AllCommands();
