#include "cli/KeysCommand.h"

#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/KeySource.h"
#include "cli/RunFailure.h"
#include "keys/KeyStore.h"

#include <cstdio>

int RunKeysCommand(const CommandLine& line, const TSettingsStore& settings)
{
    const auto failure = FailureOf([&] {
        KeyStore keys(settings);
        const int chosen = LoadStoredPairs(line, keys);
        if (keys.nrKeys() == 0) {
            std::fprintf(stderr, "%s\n", CliMessages::kNoStoredKeys);
            return;
        }
        for (int i = 0; i < keys.nrKeys(); ++i) {
            const std::string nickname = Windows1252ToUtf8(keys.NicknameList()[static_cast<std::size_t>(i)]);
            std::printf("%c %d %s\n", i == chosen ? '*' : ' ', i, nickname.c_str());
        }
        if (std::fflush(stdout) != 0) throw CliFailure(CliMessages::kCannotWriteOutput);
    });
    if (!failure) return 0;
    PrintFailure(*failure);
    return 1;
}
