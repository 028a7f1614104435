/*
 * Manages a run's temporary file from creation to placement. The constructor claims the first free
 * numbered name, PutInPlace sets permissions, flushes and renames the file over the target, and
 * the destructor unlinks it unless it was placed.
 */
#include "engine/TemporaryFile.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

TemporaryFile::TemporaryFile(const std::string& folder)
{
    const std::string prefix = folder.empty() ? "" : (folder.back() == '/' ? folder : folder + "/");
    // Tries 0.tmp, 1.tmp and so on: O_EXCL makes an existing name fail with EEXIST, which moves on
    // to the next number, while any other failure ends the search.
    for (long number = 0;; ++number) {
        path_ = prefix + std::to_string(number) + ".tmp";
        const int descriptor =
            ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) {
            descriptor_ = UniqueDescriptor(descriptor);
            return;
        }
        if (errno != EEXIST) throw Viginere_Errors(EngineMessages::CannotWriteFile(path_));
    }
}

TemporaryFile::~TemporaryFile()
{
    descriptor_.Close();
    if (!placed_) ::unlink(path_.c_str());
}

void TemporaryFile::PutInPlace(const std::string& target, const std::string& shownName,
                               std::optional<mode_t> permissions, FileOperations& files)
{
    const bool ready = (!permissions || ::fchmod(descriptor_.Get(), *permissions) == 0) &&
                       files.Sync(descriptor_.Get()) && files.Rename(path_, target);
    if (!ready) throw Viginere_Errors(EngineMessages::OutputNotReplaced(shownName));
    // Set only after the rename has succeeded, so a failure at any earlier step leaves placed_
    // false and the destructor removes the file.
    placed_ = true;
    descriptor_.Close();
    // Make the new name itself durable; the data already is.
    const std::string folder = FolderOf(target);
    const UniqueDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) ::fsync(directory.Get());
}
