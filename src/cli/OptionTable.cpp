/*
 * Holds cindral-cli's options and commands as constant arrays and hands them out as spans;
 * OptionOf searches the option table one entry after another.
 */
#include "cli/OptionTable.h"

#include <array>

namespace {

using enum OptionId;
using enum OptionGroup;

// Each entry gives, in OptionSpec's field order, the id, long name, short letter or 0, value
// placeholder or null, group, whether keys takes it too, and the help paragraph. Only output, jobs
// and help have a short letter, and only password-file, settings, help and version are marked for
// the keys command. Every OptionId value has exactly one entry here, which OptionOf relies on.
constexpr std::array kOptions = {
    OptionSpec{Text, "text", 0, nullptr, Data, false,
               "read a text from standard input (UTF-8) and write the result to standard output, with LF line "
               "breaks (CR LF and a lone CR become LF). Blanks, tabs and line breaks survive; an encrypted text "
               "is written in lines of 72 characters, each ending with a line break, and decryption ignores "
               "blanks, tabs and line breaks, so a rewrapped or indented ciphertext still decrypts. Every "
               "character must exist in Windows-1252."},
    OptionSpec{Output, "output", 'o', "OUT", Data, false,
               "write the result of FILE (exactly one) to OUT; OUT may be FILE itself. An OUT of - is standard "
               "output, which gets the result only once the run has succeeded."},
    OptionSpec{InPlace, "in-place", 0, nullptr, Data, false,
               "write each FILE over itself; every FILE is run even when one fails, and the ones that failed are "
               "listed and left as they were"},
    OptionSpec{Jobs, "jobs", 'j', "N", Data, false,
               "run up to N files at once (1 to 256), each on its own thread (default: the number of processors "
               "this program may use; 1 runs them one after the other). The files and the messages are the same "
               "as one after the other."},
    OptionSpec{KeyFile, "key-file", 0, "F", Key, false,
               "the key is the bytes of F, taken as they are, except that one line break (LF or CR LF) at its "
               "end is dropped; an F of - is standard input"},
    OptionSpec{Nickname, "nickname", 0, "NAME", Key, false, "the key stored under NAME (see 'keys')"},
    OptionSpec{KeyIndex, "key-index", 0, "N", Key, false,
               "the key stored at index N, the number that 'keys' shows before its nickname"},
    OptionSpec{PasswordFile, "password-file", 0, "F", Key, true,
               "the password of the stored keys, when they are protected (without it, it is asked for on the "
               "terminal); an F of - is standard input"},
    OptionSpec{Level, "level", 0, "LEVEL", Cipher, false,
               "diffusion, how far the data shifts the random stream: none, some or full (or 0, 1, 2)"},
    OptionSpec{Percent, "percent", 0, "N", Cipher, false, "degree of randomness of the permutations, 0 to 100"},
    OptionSpec{Static, "static", 0, nullptr, Cipher, false, "one permutation for every block"},
    OptionSpec{Dynamic, "dynamic", 0, nullptr, Cipher, false, "a new permutation for each block"},
    OptionSpec{Set, "set", 0, "SET", Cipher, false,
               "the character set: default (the built-in set of the mode), all (all 256 bytes), a file holding "
               "exactly 256 characters '0' and '1' (byte 0 first; one line break may follow), or the name of a "
               "stored set of the mode's family. A text set must hold the bytes 165, 208, 222 and 254 and none "
               "of 0, 9, 10, 13 and 32."},
    OptionSpec{Settings, "settings", 0, "F", Cipher, true,
               "use the settings file F, which must exist (also: the environment variable CINDRAL_SETTINGS)"},
    OptionSpec{Help, "help", 'h', nullptr, Program, true, "show this text"},
    OptionSpec{Version, "version", 0, nullptr, Program, true, "show the program's name, version and licence"},
};

// The command words with their help lines; the help command's line has the same wording as the
// --help option.
constexpr std::array kCommands = {
    CommandSpec{"encrypt", "encrypt a text (--text) or files"},
    CommandSpec{"decrypt", "decrypt a text (--text) or files"},
    CommandSpec{"keys", "list the nicknames of the stored keys with their indices, marking the chosen one "
                        "with * (a key itself is never shown)"},
    CommandSpec{"help", "show this text"},
};

} // namespace

// The span views an array at namespace scope, so it stays valid for the whole run of the program.
std::span<const OptionSpec> AllOptions()
{
    return kOptions;
}

const OptionSpec& OptionOf(OptionId id)
{
    for (const OptionSpec& option : kOptions)
        if (option.id == id) return option;
    // Reached only for a value outside the enum, since each of the sixteen OptionId values has an
    // entry; the first entry, text, is returned then.
    return kOptions.front();
}

std::string LongForm(const OptionSpec& option)
{
    const std::string longName = std::string("--") + option.longName;
    // Example: output gives "-o, --output", and key-file, whose short name is 0, gives only
    // "--key-file".
    return option.shortName ? std::string("-") + option.shortName + ", " + longName : longName;
}

std::span<const CommandSpec> AllCommands()
{
    return kCommands;
}
