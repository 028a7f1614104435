/*
 * Lists the stored nicknames on standard output, one line per index, with the chosen pair marked
 * by an asterisk; a failure is caught by FailureOf, printed on standard error, and yields exit
 * status 1.
 */
#include "cli/KeysCommand.h"

#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/KeySource.h"
#include "cli/RunFailure.h"
#include "cli/StandardStreams.h"
#include "keys/KeyStore.h"

#include <cstdio>

int RunKeysCommand(const CommandLine& line, const TSettingsStore& settings)
{
    const auto failure = FailureOf([&] {
        KeyStore keys(settings);
        const int chosen = LoadStoredPairs(line, keys);
        if (keys.nrKeys() == 0) {
            PrintFailure(CliMessages::kNoStoredKeys);
            return;
        }
        std::string listing;
        for (int i = 0; i < keys.nrKeys(); ++i) {
            // The stored nicknames are Windows-1252 bytes, so they are turned into UTF-8 for the
            // output.
            const std::string nickname = Windows1252ToUtf8(keys.NicknameList()[static_cast<std::size_t>(i)]);
            // Example: with pair 1 chosen, index 1 gives "* 1 " before its nickname and every
            // other index gets two blanks.
            listing += std::string(i == chosen ? "* " : "  ") + std::to_string(i) + " " + nickname + "\n";
        }
        WriteStandardOutput(listing);
        // A wrong password is not detected; it shows as nonsense above.
        if (keys.PasswordProtected()) PrintFailure(CliMessages::kPasswordMayBeWrong);
    });
    if (!failure) return 0;
    PrintFailure(*failure);
    return 1;
}
