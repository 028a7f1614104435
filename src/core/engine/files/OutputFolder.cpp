#include "engine/files/OutputFolder.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Another program may move the output while it is being resolved; a name
// that keeps changing is given up.
constexpr int kResolveAttempts = 4;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void NotOpened(const std::string& output, int error)
{
    throw Viginere_Errors(EngineMessages::OutputNotOpened(output, SystemErrorText(error)));
}

UniqueDescriptor OpenFolder(const std::string& folder, const std::string& output)
{
    UniqueDescriptor descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen())
        throw Viginere_Errors(EngineMessages::CannotWriteFile(output, SystemErrorText(errno)));
    return descriptor;
}

// The path of the file open as descriptor, as the kernel reached it; empty
// when it cannot tell.
std::string KernelPathOf(int descriptor)
{
    const std::string entry = "/proc/self/fd/" + std::to_string(descriptor);
    char path[PATH_MAX];
    const ssize_t length = ::readlink(entry.c_str(), path, sizeof path);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof path) || path[0] != '/') return "";
    return std::string(path, static_cast<std::size_t>(length));
}

std::string RealPathOf(int descriptor, const std::string& output)
{
    std::string path = KernelPathOf(descriptor);
    if (!path.empty()) return path;
    // Without /proc: the path is only a guess, which the caller checks
    // against the file the kernel opened.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(output.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : output;
}

} // namespace

OutputFolder OutputFolder::Open(const std::string& output)
{
    for (int attempt = 0; attempt < kResolveAttempts; ++attempt) {
        // Opened for reference only, which needs no right on the file; a
        // link is followed as any open would follow it.
        const UniqueDescriptor file(::open(output.c_str(), O_PATH | O_CLOEXEC));
        if (!file.IsOpen()) {
            if (errno != ENOENT) NotOpened(output, errno);
            OutputFolder place(OpenFolder(FolderOf(output), output), NameOf(output), output);
            struct stat info;
            if (::fstatat(place.Descriptor(), place.name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT) return place;
                NotOpened(output, errno);
            }
            if (S_ISLNK(info.st_mode)) throw Viginere_Errors(EngineMessages::OutputLinksToNothing(output));
            continue;   // a file came under the name meanwhile
        }
        const std::string real = RealPathOf(file.Get(), output);
        OutputFolder place(OpenFolder(FolderOf(real), output), NameOf(real), output);
        const std::optional<FileFacts> opened = FactsOf(file.Get());
        struct stat named;
        if (opened && ::fstatat(place.Descriptor(), place.name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            opened->device == named.st_dev && opened->inode == named.st_ino)
            return place;
    }
    throw Viginere_Errors(EngineMessages::OutputNotOpened(output, EngineMessages::KeptMoving()));
}

std::optional<FileFacts> OutputFolder::Facts() const
{
    struct stat info;
    if (::fstatat(Descriptor(), name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return FactsFrom(info);
    if (errno != ENOENT) NotOpened(shown_, errno);
    return std::nullopt;
}

bool OutputFolder::NameIsReadOnly() const
{
    const std::optional<FileFacts> facts = Facts();
    if (!facts) return false;
    return (facts->permissions & S_IWUSR) == 0 || ::faccessat(Descriptor(), name_.c_str(), W_OK, 0) != 0;
}

CoreMessage OutputFolder::NewcomerMessage(FileOperations& files) const
{
    const UniqueDescriptor newcomer(
        ::openat(Descriptor(), name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (newcomer.IsOpen() && files.TryLock(newcomer.Get()) == EWOULDBLOCK)
        return EngineMessages::BeingProcessed(shown_);
    return EngineMessages::OutputAppeared(shown_);
}
