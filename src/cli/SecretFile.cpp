/*
 * Reads a key or password from a file or from standard input into a SecretString. It reads only a
 * little past the longest allowed key, then drops one trailing line break and checks the length.
 * The staging buffer is wiped on every way out of the function, including a throw.
 */
#include "cli/SecretFile.h"

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/RunFailure.h"
#include "cli/StandardStreams.h"
#include "engine/files/UniqueDescriptor.h"
#include "engine/LongestKey.h"
#include "engine/SystemErrorText.h"
#include "secrets/MemoryWipe.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string CannotRead(const std::string& path, const std::string& what, int error)
{
    return path == kStandardStream ? CliMessages::CannotReadSecretInput(what, SystemErrorText(error))
                                   : CliMessages::CannotReadSecretFile(what, path, SystemErrorText(error));
}

} // namespace

SecretString ReadSecretFile(const std::string& path, const std::string& what)
{
    UniqueDescriptor opened;
    // source starts as standard input; opened owns only a named file's descriptor and closes it
    // when the function leaves.
    int source = STDIN_FILENO;
    if (path == kStandardStream) {
        CheckStandardInputOpen();
    } else {
        opened = UniqueDescriptor(open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
        if (!opened.IsOpen()) throw CliFailure(CannotRead(path, what, errno));
        source = opened.Get();
    }
    // The longest key and a CR LF after it, and one byte more to tell that
    // there is more.
    const std::size_t enough = kLongestKey + 3;
    SecretString secret;
    char buffer[4096];
    // The bytes pass through the buffer on their way into secret.
    struct WipeOnExit
    {
        char (&bytes)[4096];
        // The destructor also runs when CliFailure leaves the loop, so no copy of the secret's
        // bytes stays in the stack buffer.
        ~WipeOnExit() { WipeMemory(bytes, sizeof bytes); }
    } wipeBuffer{buffer};
    // Each read may bring in up to a whole buffer, so secret can end up longer than enough; such a
    // result is still rejected below as too long.
    while (secret.size() < enough) {
        const ssize_t n = read(source, buffer, sizeof buffer);
        if (n > 0) {
            secret.append(std::string_view(buffer, static_cast<std::size_t>(n)));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            throw CliFailure(CannotRead(path, what, errno));
        }
    }
    // Only one break is dropped: "key\r\n" becomes "key", "key\n\n" keeps "key\n", and a trailing
    // "\r" without "\n" stays.
    if (!secret.empty() && secret.back() == '\n') {
        secret.pop_back();
        if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    }
    // Checked after trimming, so a key of exactly kLongestKey bytes followed by CR LF passes.
    if (secret.size() > kLongestKey) throw CliFailure(CliMessages::SecretFileTooLong(what, path, kLongestKey));
    return secret;
}
