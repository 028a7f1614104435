/*
 * Fills the whole buffer from getrandom, or throws SystemRandomnessFailure with the system's
 * reason.
 */
#include "secrets/SystemRandomness.h"

#include "engine/SystemErrorText.h"
#include "secrets/SecretsMessages.h"

#include <cerrno>
#include <sys/random.h>

void FillFromSystemRandomness(unsigned char* data, std::size_t size)
{
    std::size_t filled = 0;
    while (filled < size) {
        // A short read is resumed at data + filled until size bytes are in.
        const ssize_t got = getrandom(data + filled, size - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw SystemRandomnessFailure(SecretsMessages::RandomnessFailed(SystemErrorText(errno)));
        }
        filled += static_cast<std::size_t>(got);
    }
}
