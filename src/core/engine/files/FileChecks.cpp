#include "engine/files/FileChecks.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

FileFacts FactsFrom(const struct stat& info)
{
    FileFacts facts;
    facts.device = info.st_dev;
    facts.inode = info.st_ino;
    facts.permissions = info.st_mode & 07777;
    facts.owner = info.st_uid;
    facts.group = info.st_gid;
    facts.names = info.st_nlink;
    facts.regular = S_ISREG(info.st_mode);
    facts.size = static_cast<std::int64_t>(info.st_size);
    facts.modified = info.st_mtim;
    return facts;
}

bool FileFacts::Unchanged(const FileFacts& now) const
{
    return SameFile(now) && size == now.size && modified.tv_sec == now.modified.tv_sec &&
           modified.tv_nsec == now.modified.tv_nsec;
}

std::optional<FileFacts> FactsOf(int descriptor)
{
    struct stat info;
    if (::fstat(descriptor, &info) != 0) return std::nullopt;
    return FactsFrom(info);
}

bool IsReadOnly(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void CheckFiles(const std::string& input, const std::string& output)
{
    struct stat info;
    if (::stat(input.c_str(), &info) != 0) {
        if (errno == ENOENT) throw Viginere_Errors(EngineMessages::InputMissing(input));
        throw Viginere_Errors(EngineMessages::CannotReadInput(input, SystemErrorText(errno)));
    }
    if (S_ISDIR(info.st_mode)) throw Viginere_Errors(EngineMessages::InputIsFolder(input));
    if (::access(input.c_str(), R_OK) != 0) throw Viginere_Errors(EngineMessages::InputNotReadable(input));
    if (::stat(output.c_str(), &info) != 0) {
        // A new output; anything else that keeps the output from being looked
        // at (a link the kernel does not follow, a folder that may not be
        // searched, a failing disk) stops the run.
        if (errno == ENOENT) return;
        throw Viginere_Errors(EngineMessages::OutputNotOpened(output, SystemErrorText(errno)));
    }
    if (S_ISDIR(info.st_mode)) throw Viginere_Errors(EngineMessages::OutputIsFolder(output));
    // A device or a pipe would be replaced by a plain file of that name.
    if (!S_ISREG(info.st_mode)) throw Viginere_Errors(EngineMessages::OutputNotRegular(output));
    if (IsReadOnly(output)) throw Viginere_Errors(EngineMessages::OutputNotWritable(output));
}

int OtherNamesOf(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink < 2) return 0;
    return static_cast<int>(info.st_nlink - 1);
}
