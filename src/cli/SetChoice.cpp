#include "cli/SetChoice.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/CharacterSetFamilies.h"
#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/RunFailure.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

bool ObeysTextSetRule(const TCharacterSet& set)
{
    for (int reserved : {165, 208, 222, 254}) {
        if (!set[static_cast<std::size_t>(reserved)]) return false;
    }
    for (int excluded : {0, 9, 10, 13, 32}) {
        if (set[static_cast<std::size_t>(excluded)]) return false;
    }
    return true;
}

TCharacterSet SetFromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string setText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) throw CliFailure(CliMessages::MalformedSetFile(path));
    try {
        return SetTextToFlags(setText);
    } catch (const MalformedSetError&) {
        throw CliFailure(CliMessages::MalformedSetFile(path));
    }
}

std::optional<TCharacterSet> StoredSetNamed(const std::string& name, TSetFamily family, const TSettingsStore& settings)
{
    const auto eightBitName = Windows1252FromUtf8(name);
    if (!eightBitName) return std::nullopt;
    const int count = SetCount(settings, family);
    for (int n = 0; n < count; ++n) {
        if (SetName(settings, family, n) == *eightBitName) return SetMembership(settings, family, n);
    }
    return std::nullopt;
}

} // namespace

TCharacterSet ChooseCharacterSet(const std::optional<std::string>& choice, TSetFamily family,
                                 const TSettingsStore& settings)
{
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
        throw UsageError(CliMessages::UnknownSet(*choice));
    }
    if (family == sfText && !ObeysTextSetRule(set)) throw CliFailure(CliMessages::kTextSetRule);
    return set;
}
