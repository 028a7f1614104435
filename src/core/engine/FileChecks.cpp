/*
 * Checks a file run's input and output paths with stat and access, opens the input for sequential
 * reading, and finds the file that writing over a link replaces along with its permission bits.
 * CheckFiles raises at the first check that fails, in this order: input exists, input is readable,
 * output is writable. The other functions report through their return values.
 */
#include "engine/FileChecks.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ExistsAsFile(const std::string& path)
{
    struct stat info;
    // stat follows symbolic links. A directory fails this test, so CheckFiles reports it as a
    // missing input.
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

} // namespace

bool IsReadOnly(const std::string& path)
{
    struct stat info;
    // A failed stat, as for an output that does not exist yet, counts as writable.
    if (::stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void CheckFiles(const std::string& input, const std::string& output)
{
    if (!ExistsAsFile(input)) throw Viginere_Errors(EngineMessages::InputMissing(input));
    if (::access(input.c_str(), R_OK) != 0) throw Viginere_Errors(EngineMessages::InputNotReadable(input));
    if (IsReadOnly(output)) throw Viginere_Errors(EngineMessages::OutputNotWritable(output));
}

UniqueDescriptor OpenInput(const std::string& input, std::int64_t& size)
{
    // Without blocking, so that a pipe is refused instead of waiting for a writer;
    // regular files read the same either way.
    UniqueDescriptor file(::open(input.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    // Only a regular file has a size known in advance.
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw Viginere_Errors(EngineMessages::CannotReadInput(input));
    size = static_cast<std::int64_t>(info.st_size);
    ::posix_fadvise(file.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return file;
}

std::string ReplacedFile(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    // realpath resolves every link in the chain. When it fails, as for a link whose target is
    // missing, the link's own path is returned.
    return resolved ? std::string(resolved.get()) : path;
}

std::optional<mode_t> PermissionsOf(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info.st_mode & 07777;
}
