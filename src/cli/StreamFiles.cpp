#include "cli/StreamFiles.h"

#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/RunFailure.h"
#include "cli/StandardStreams.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kCopyBlock = 1 << 18;

// A file without a name in the temporary folder, readable and writable by its
// owner only, that can never be given one. Where the file system has no such
// files, one created under a random name loses it at once. The descriptor, or
// minus the system's error number.
int CreateUnnamedTemporary()
{
    const std::string folder = TemporaryFolder();
    const int descriptor = open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) return descriptor;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -errno;
    std::string name = folder + "/cindral-XXXXXX";
    const int named = mkostemp(name.data(), O_CLOEXEC);
    if (named < 0) return -errno;
    unlink(name.c_str());
    return named;
}

// A name for the result that no other program can foresee and plant a file
// or a link under, in a folder that others may write to.
std::string UnguessableName()
{
    unsigned char random[16];
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
        throw CliFailure(CliMessages::kUnknownError);
    static const char kDigits[] = "0123456789abcdef";
    std::string name = ".cindral-result-";
    for (const unsigned char byte : random) {
        name += kDigits[byte >> 4];
        name += kDigits[byte & 0xF];
    }
    return name;
}

// Reads from one descriptor and writes to the other until the end: 0, or the
// error number and whether reading (true) or writing failed.
std::pair<int, bool> Copy(int from, int to)
{
    const auto buffer = std::make_unique<char[]>(kCopyBlock);
    for (;;) {
        const ssize_t got = read(from, buffer.get(), kCopyBlock);
        if (got == 0) return {0, false};
        if (got < 0) {
            if (errno == EINTR) continue;
            return {errno, true};
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t n = write(to, buffer.get() + written, static_cast<std::size_t>(got - written));
            if (n > 0) {
                written += n;
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                return {n < 0 ? errno : ENOSPC, false};
            }
        }
    }
}

} // namespace

std::string TemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && folder[0] != '\0' ? folder : "/tmp";
}

bool IsStream(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) || S_ISSOCK(info.st_mode));
}

std::string StreamName(const std::string& path, bool output)
{
    if (path != kStandardStream) return path;
    return output ? "standard output" : "standard input";
}

StreamInput::StreamInput(const std::string& path)
{
    const std::string name = StreamName(path, false);
    UniqueDescriptor opened;
    int source = STDIN_FILENO;
    if (path == kStandardStream) {
        CheckStandardInputOpen();
    } else {
        opened = UniqueDescriptor(open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
        if (!opened.IsOpen()) throw CliFailure(EngineMessages::CannotReadInput(name, SystemErrorText(errno)));
        source = opened.Get();
    }
    const int copy = CreateUnnamedTemporary();
    if (copy < 0) throw CliFailure(CliMessages::CannotHoldStream(name, TemporaryFolder(), SystemErrorText(-copy)));
    copy_ = UniqueDescriptor(copy);
    const auto [error, reading] = Copy(source, copy_.Get());
    if (error != 0 && reading)
        throw CliFailure(path == kStandardStream ? CliMessages::CannotReadStandardInput(SystemErrorText(error))
                                                 : EngineMessages::CannotReadInput(name, SystemErrorText(error)).English());
    if (error != 0) throw CliFailure(CliMessages::CannotHoldStream(name, TemporaryFolder(), SystemErrorText(error)));
}

std::string StreamInput::EnginePath() const
{
    return "/proc/self/fd/" + std::to_string(copy_.Get());
}

StreamOutput::StreamOutput(std::string path) : path_(std::move(path))
{
    const int first = CreateUnnamedTemporary();
    if (first < 0)
        throw CliFailure(CliMessages::CannotHoldResult(StreamName(path_, true), TemporaryFolder(), SystemErrorText(-first)));
    first_ = first;
    resultName_ = UnguessableName();
    enginePath_ = TemporaryFolder() + "/" + resultName_;
}

StreamOutput::~StreamOutput()
{
    if (first_ >= 0) close(first_);
}

int StreamOutput::CreateUnnamed(int, bool)
{
    // The engine owns what it is given. Every temporary file of the run lies
    // in the temporary folder and never gets a name, whatever folder the
    // engine asks for.
    if (first_ >= 0) return std::exchange(first_, -1);
    return CreateUnnamedTemporary();
}

int StreamOutput::Link(int descriptor, int folder, const std::string& name)
{
    if (name != resultName_) return FileOperations::Link(descriptor, folder, name);
    result_ = UniqueDescriptor(fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
    return result_.IsOpen() ? 0 : errno;
}

int StreamOutput::Sync(int)
{
    // The result goes on to the stream and is then given up: nothing of it
    // needs to be on the disk.
    return 0;
}

int StreamOutput::SyncFolder(int)
{
    // No name was given in the folder.
    return 0;
}

void StreamOutput::Deliver()
{
    if (!result_.IsOpen() || lseek(result_.Get(), 0, SEEK_SET) != 0) throw CliFailure(CliMessages::kUnknownError);
    if (path_ == kStandardStream) {
        // Checks that it was not closed; writes nothing.
        WriteStandardOutput({});
        const auto [error, reading] = Copy(result_.Get(), STDOUT_FILENO);
        if (error != 0) throw CliFailure(CliMessages::CannotWriteStandardOutput(SystemErrorText(error)));
        return;
    }
    const UniqueDescriptor stream(open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!stream.IsOpen()) throw CliFailure(CliMessages::CannotWriteStream(path_, SystemErrorText(errno)));
    const auto [error, reading] = Copy(result_.Get(), stream.Get());
    if (error != 0) throw CliFailure(CliMessages::CannotWriteStream(path_, SystemErrorText(error)));
}
