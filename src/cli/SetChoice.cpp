/*
 * Picks a run's character set from an optional command-line choice: the store's chosen set, the
 * built-in default, every byte, a set file, or a stored set found by name, tried in that order. A
 * set file must hold exactly 256 characters '0' and '1' with at most one line break after them.
 * Only "all" and file sets are checked against the text-set rule; the default and stored sets are
 * returned as they are.
 */
#include "cli/SetChoice.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/CharacterSetFamilies.h"
#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/RunFailure.h"

#include <filesystem>
#include <fstream>

namespace {

bool ObeysTextSetRule(const TCharacterSet& set)
{
    // Every listed reserved byte must be a member; one missing fails the rule.
    for (int reserved : {165, 208, 222, 254}) {
        if (!set[static_cast<std::size_t>(reserved)]) return false;
    }
    // Byte 0 and the white space bytes must all be outside the set.
    for (int excluded : {0, 9, 10, 13, 32}) {
        if (set[static_cast<std::size_t>(excluded)]) return false;
    }
    return true;
}

constexpr std::size_t kSetTextLength = 256;

// Exactly 256 characters '0' and '1', and at most one line break (LF or CR
// LF) after them: anything else is a mistake the user should hear about
// rather than a set guessed from it.
void CheckSetText(const std::string& path, std::string text)
{
    // CR LF is tried first, so its CR is not left behind to be reported as a bad character.
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    else if (text.ends_with('\n')) text.pop_back();
    const std::size_t bad = text.find_first_not_of("01");
    // The position is 1-based: "01x…" reports 3. A bad character past the 256th is not reported
    // here; it falls to the too-long check.
    if (bad != std::string::npos && bad < kSetTextLength) throw CliFailure(CliMessages::SetFileBadCharacter(path, bad + 1));
    // Reports how many characters were found, e.g. 200 for a short file.
    if (text.size() < kSetTextLength) throw CliFailure(CliMessages::SetFileTooShort(path, text.size()));
    if (text.size() > kSetTextLength) throw CliFailure(CliMessages::SetFileTooLong(path));
}

TCharacterSet SetFromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A set text and a line break; reading one character more tells a longer file.
    std::string setText(kSetTextLength + 3, '\0');
    file.read(setText.data(), static_cast<std::streamsize>(setText.size()));
    // A short file sets eof and fail but not bad, so it goes on to the length checks; only a
    // missing or unreadable file stops here.
    if (!file.is_open() || file.bad()) throw CliFailure(CliMessages::MalformedSetFile(path));
    setText.resize(static_cast<std::size_t>(file.gcount()));
    CheckSetText(path, setText);
    try {
        // Only the first 256 characters are passed on; the line break after them has already been
        // checked.
        return SetTextToFlags(setText.substr(0, kSetTextLength));
    } catch (const MalformedSetError&) {
        throw CliFailure(CliMessages::MalformedSetFile(path));
    }
}

std::optional<TCharacterSet> StoredSetNamed(const std::string& name, TSetFamily family, const TSettingsStore& settings)
{
    // Stored names are compared in Windows-1252; a name that cannot be converted matches no stored
    // set.
    const auto eightBitName = Windows1252FromUtf8(name);
    if (!eightBitName) return std::nullopt;
    const int count = SetCount(settings, family);
    for (int n = 0; n < count; ++n) {
        // The first stored set with an equal name wins.
        if (SetName(settings, family, n) == *eightBitName) return SetMembership(settings, family, n);
    }
    return std::nullopt;
}

} // namespace

TCharacterSet ChooseCharacterSet(const std::optional<std::string>& choice, TSetFamily family,
                                 const TSettingsStore& settings)
{
    // Without a choice, the store's chosen set is returned without the text-rule check.
    if (!choice) return SetMembership(settings, family, ChosenIndex(settings, family));

    TCharacterSet set{};
    std::error_code error;
    if (*choice == "default") {
        return BuiltInDefault(family);
    } else if (*choice == "all") {
        set.fill(true);
    } else if (std::filesystem::is_regular_file(*choice, error)) {
        set = SetFromFile(*choice);
    } else if (auto stored = StoredSetNamed(*choice, family, settings)) {
        return *stored;
    } else {
        // A choice matching nothing is a usage error, not a run failure.
        throw UsageError(CliMessages::UnknownSet(*choice));
    }
    // Only "all" and file sets get here. "all" always fails for a text set, since it includes byte
    // 0.
    if (family == sfText && !ObeysTextSetRule(set)) throw CliFailure(CliMessages::kTextSetRule);
    return set;
}
