#include "cli/KeySource.h"

#include "cli/CliMessages.h"
#include "cli/EightBitText.h"
#include "cli/RunFailure.h"
#include "cli/SecretFile.h"
#include "cli/TerminalPrompt.h"
#include "engine/LongestKey.h"
#include "keys/KeyStore.h"
#include "keys/KeyStoreMessages.h"
#include "secrets/StringWipe.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

SecretString AskHidden(const char* prompt, const char* noTerminalMessage, const std::string& what)
{
    const auto typed = ReadHiddenLine(prompt);
    if (!typed) throw CliFailure(noTerminalMessage);
    // The conversion takes and gives std::string; both copies are wiped.
    std::string utf8(typed->View());
    const ScopedStringWipe wipeUtf8(utf8);
    SecretString secret(EightBitFromUtf8(utf8, what, TextKind::Secret));
    if (secret.size() > kLongestKey) throw CliFailure(CliMessages::TypedSecretTooLong(what, secret.size(), kLongestKey));
    return secret;
}

SecretString PromptedKey(bool encrypt)
{
    const SecretString key = AskHidden(CliMessages::kKeyPrompt, CliMessages::kNoTerminal, "key");
    if (encrypt && !key.empty()) {
        const SecretString again = AskHidden(CliMessages::kKeyRepeatPrompt, CliMessages::kNoTerminal, "key");
        if (again != key) throw CliFailure(CliMessages::kKeysDiffer);
    }
    return key;
}

// The stored key chosen by its nickname or, without one, by its index.
SecretString StoredKey(const CommandLine& line, const TSettingsStore& settings,
                       const std::optional<std::string>& nickname)
{
    KeyStore keys(settings);
    LoadStoredPairs(line, keys);
    if (keys.nrKeys() == 0) throw CliFailure(CliMessages::kNoStoredKeys);
    // Under a wrong password the nicknames are nonsense and none matches.
    const std::string hint = keys.PasswordProtected() ? std::string("\n") + CliMessages::kPasswordMayBeWrong : "";
    std::size_t index = 0;
    if (nickname) {
        const auto& nicknames = keys.NicknameList();
        const auto found = std::find(nicknames.begin(), nicknames.end(), *nickname);
        if (found == nicknames.end()) throw CliFailure(CliMessages::UnknownNickname(*nickname) + hint);
        index = static_cast<std::size_t>(found - nicknames.begin());
    } else {
        if (*line.keyIndex >= keys.nrKeys()) throw CliFailure(CliMessages::UnknownKeyIndex(*line.keyIndex, keys.nrKeys()));
        index = static_cast<std::size_t>(*line.keyIndex);
    }
    return keys.RealKeyList()[index];
}

// Derives the key of the stored pairs from the password (a third of a second).
// On a terminal a line says so meanwhile and goes again, as the progress line
// of a file run does; scripts, which read standard error, get no extra line.
void DeriveStoredPairsKey(KeyStore& keys)
{
    if (!keys.MasterKeyPending()) return;
    const bool terminal = isatty(STDERR_FILENO) == 1;
    if (terminal) {
        std::fputs(CliMessages::Prefixed(KeyStoreMessages::kDerivingKey).c_str(), stderr);
        std::fflush(stderr);
    }
    struct ClearLine
    {
        bool terminal;
        ~ClearLine()
        {
            if (terminal) std::fputs("\r\033[K", stderr);
        }
    } clear{terminal};
    keys.PrepareMasterKey();
}

} // namespace

int LoadStoredPairs(const CommandLine& line, KeyStore& keys)
{
    if (keys.PasswordProtected()) {
        const SecretString password = line.passwordFile
            ? ReadSecretFile(*line.passwordFile, "password")
            : AskHidden(CliMessages::kPasswordPrompt, CliMessages::kNoTerminalForPassword, "password");
        keys.SetEnteredPassword(KeyStore::PadPassword(password));
        DeriveStoredPairsKey(keys);
    }
    return keys.ReloadPairs();
}

SecretString ObtainKey(const CommandLine& line, const TSettingsStore& settings, bool encrypt)
{
    SecretString key;
    if (line.keyFile) {
        key = ReadSecretFile(*line.keyFile, "key");
    } else if (line.nickname) {
        // Nicknames are 8-bit texts like the ones the window shows.
        key = StoredKey(line, settings, EightBitFromUtf8(*line.nickname, "nickname", TextKind::Plain));
    } else if (line.keyIndex) {
        key = StoredKey(line, settings, std::nullopt);
    } else {
        key = PromptedKey(encrypt);
    }
    if (key.empty()) throw CliFailure(CliMessages::kEmptyKey);
    return key;
}
