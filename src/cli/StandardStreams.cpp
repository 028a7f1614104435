/*
 * Detects which standard streams were closed at start, fills their numbers with /dev/null, and
 * offers whole reads and writes that turn failures into CliFailure. GuardStandardStreams must run
 * before any other open, so that each placeholder lands on its own number. The flags it sets are
 * what the later functions check.
 */
#include "cli/StandardStreams.h"

#include "cli/CliMessages.h"
#include "cli/RunFailure.h"
#include "engine/SystemErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool gInputClosed = false;
bool gOutputClosed = false;

bool IsClosed(int descriptor)
{
    // F_GETFD fails with EBADF only for a number that is not open.
    return fcntl(descriptor, F_GETFD) < 0 && errno == EBADF;
}

} // namespace

void GuardStandardStreams()
{
    // Going from 0 up means the lower numbers are open by the time a closed one is handled, either
    // from the start or through an earlier placeholder.
    for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (!IsClosed(descriptor)) continue;
        if (descriptor == STDIN_FILENO) gInputClosed = true;
        if (descriptor == STDOUT_FILENO) gOutputClosed = true;
        // The lowest free number is this one, the lower ones being open.
        const int placeholder = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // If open returns another number, the placeholder is closed again; the stream then stays
        // closed but is still flagged.
        if (placeholder >= 0 && placeholder != descriptor) close(placeholder);
    }
}

void CheckStandardInputOpen()
{
    if (gInputClosed) throw CliFailure(CliMessages::CannotReadStandardInput(SystemErrorText(EBADF)));
}

void WriteStandardOutput(std::string_view text)
{
    // A closed output fails even for empty text, so an empty write works as a check.
    if (gOutputClosed) throw CliFailure(CliMessages::CannotWriteStandardOutput(SystemErrorText(EBADF)));
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // write returning 0 sets no errno, so ENOSPC is reported instead.
            throw CliFailure(CliMessages::CannotWriteStandardOutput(SystemErrorText(n < 0 ? errno : ENOSPC)));
        }
    }
}

std::string ReadStandardInput()
{
    CheckStandardInputOpen();
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            // Input grows in memory until end of file, however long it is.
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return text;
        } else if (errno != EINTR) {
            throw CliFailure(CliMessages::CannotReadStandardInput(SystemErrorText(errno)));
        }
    }
}
