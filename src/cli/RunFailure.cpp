/*
 * Turns whatever a run raises into one UTF-8 message, or nothing on success, and prints such
 * messages on standard error behind the program's prefix.
 */
#include "cli/RunFailure.h"

#include "charsets/CharacterSetFamilies.h"
#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "engine/text/CipherTextLayout.h"
#include "engine/EngineErrors.h"
#include "settings/TSettingsStore.h"

#include <cstdio>
#include <new>

std::optional<std::string> FailureOf(const std::function<void()>& action, bool engineTextsAreEightBit)
{
    try {
        action();
        return std::nullopt;
    } catch (const UsageError&) {
        throw;
    } catch (const CliFailure& failure) {
        return failure.what();
    } catch (const Viginere_Errors& error) {
        // Only this engine's messages are converted, and only when the flag is set; the Ranrot
        // messages below are returned as they are.
        return engineTextsAreEightBit ? Windows1252ToUtf8(error.Message()) : error.Message();
    } catch (const Ranrot_Errors& error) {
        return error.Message();
    } catch (const SettingsStoreError& error) {
        // The first line names the stored value the program was after, which
        // means nothing to the user; the cause follows on the next.
        const std::string message = error.Message();
        const std::size_t lineEnd = message.find('\n');
        // Example: a message "A\nB\nC" yields "B\nC"; a message without a line break is kept
        // whole.
        return lineEnd == std::string::npos ? message : message.substr(lineEnd + 1);
    } catch (const MalformedSetError& error) {
        return error.Message();
    } catch (...) {
        return std::string(CliMessages::kUnknownError);
    }
}

void PrintFailure(const std::string& message)
{
    std::fprintf(stderr, "%s\n", CliMessages::Prefixed(CrLfToLineFeeds(message)).c_str());
}
