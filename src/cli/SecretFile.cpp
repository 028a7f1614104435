#include "cli/SecretFile.h"

#include "cli/CliMessages.h"
#include "cli/RunFailure.h"
#include "engine/EngineErrors.h"
#include "engine/LongestKey.h"
#include "engine/SystemErrorText.h"
#include "secrets/MemoryWipe.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyFile()
    {
        if (fd_ >= 0) close(fd_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

SecretString ReadSecretFile(const std::string& path, const std::string& what)
{
    ReadOnlyFile file(path);
    if (file.Fd() < 0) throw Viginere_Errors(CliMessages::CannotReadSecretFile(path, SystemErrorText(errno)));
    // The longest key and a CR LF after it, and one byte more to tell that
    // there is more.
    const std::size_t enough = kLongestKey + 3;
    SecretString secret;
    char buffer[4096];
    // The bytes pass through the buffer on their way into secret.
    struct WipeOnExit
    {
        char (&bytes)[4096];
        ~WipeOnExit() { WipeMemory(bytes, sizeof bytes); }
    } wipeBuffer{buffer};
    while (secret.size() < enough) {
        const ssize_t n = read(file.Fd(), buffer, sizeof buffer);
        if (n > 0) {
            secret.append(std::string_view(buffer, static_cast<std::size_t>(n)));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            throw Viginere_Errors(CliMessages::CannotReadSecretFile(path, SystemErrorText(errno)));
        }
    }
    if (!secret.empty() && secret.back() == '\n') {
        secret.pop_back();
        if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    }
    if (secret.size() > kLongestKey) throw CliFailure(CliMessages::SecretFileTooLong(what, path, kLongestKey));
    return secret;
}
