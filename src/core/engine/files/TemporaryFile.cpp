#include "engine/files/TemporaryFile.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"
#include "engine/files/AttributeTakeover.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The answers of a file system that has no unnamed files.
bool LacksUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A name no other run picks: the finished file holds it only for the moment
// of its rename over the output.
std::string RandomTemporaryName()
{
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random))
        random = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 (static_cast<std::uint64_t>(::getpid()) << 40);
    static const char kDigits[] = "0123456789abcdef";
    std::string name = ".cindral-";
    for (int shift = 60; shift >= 0; shift -= 4) name += kDigits[(random >> shift) & 0xF];
    return name + ".tmp";
}

// Random names collide only by a rare chance, or when another program keeps
// making them; the run then gives up with the system's "File exists".
constexpr int kNamingAttempts = 16;

} // namespace

TemporaryFile::TemporaryFile(const OutputFolder& folder, Use use, FileOperations& files)
    : folder_(folder), files_(files)
{
    const int unnamed = files_.CreateUnnamed(folder_.Descriptor(), use == Use::Result);
    if (unnamed >= 0) {
        descriptor_ = UniqueDescriptor(unnamed);
    } else if (!LacksUnnamedFiles(-unnamed)) {
        throw Viginere_Errors(EngineMessages::CannotWriteFile(folder_.Shown(), SystemErrorText(-unnamed)));
    } else {
        for (long number = 0;; ++number) {
            name_ = std::to_string(number) + ".tmp";
            const int descriptor = ::openat(folder_.Descriptor(), name_.c_str(),
                                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (descriptor >= 0) {
                descriptor_ = UniqueDescriptor(descriptor);
                break;
            }
            if (errno != EEXIST) {
                const int error = errno;
                name_.clear();
                throw Viginere_Errors(EngineMessages::CannotWriteFile(folder_.Shown(), SystemErrorText(error)));
            }
        }
    }
    // Nobody else knows the file yet, so the lock is free; a file system
    // without locks goes without, as for the user's files.
    if (use == Use::Result) files_.TryLock(descriptor_.Get());
}

TemporaryFile::~TemporaryFile()
{
    descriptor_.Close();
    if (!placed_ && !name_.empty()) ::unlinkat(folder_.Descriptor(), name_.c_str(), 0);
}

void TemporaryFile::NotReplaced(int error) const
{
    throw Viginere_Errors(EngineMessages::OutputNotReplaced(folder_.Shown(), SystemErrorText(error)));
}

void TemporaryFile::RefuseNewcomer() const { throw Viginere_Errors(folder_.NewcomerMessage(files_)); }

void TemporaryFile::PutInPlace(const std::optional<FileFacts>& replaced, int replacedDescriptor,
                               std::vector<CoreMessage>& warnings)
{
    if (replaced) {
        if (const int error =
                TakeOverAttributes(replacedDescriptor, descriptor_.Get(), *replaced, folder_.Shown(), files_, warnings))
            NotReplaced(error);
    }
    if (const int error = files_.Sync(descriptor_.Get())) NotReplaced(error);
    Name(replaced.has_value());
    placed_ = true;
    // The data is on the disk and under its name; only the name itself may
    // still be lost to a power cut.
    if (const int error = files_.SyncFolder(folder_.Descriptor()))
        warnings.push_back(EngineMessages::FolderNotFlushed(folder_.Shown(), SystemErrorText(error)));
    // The descriptor, and with it the lock, stays until the run lets go of
    // its files.
}

void TemporaryFile::Name(bool replacing)
{
    const int folder = folder_.Descriptor();
    const std::string& target = folder_.Name();
    if (!name_.empty()) {
        // A new output is never put over a file that came meanwhile.
        if (const int error = files_.Rename(folder, name_, target, replacing)) {
            if (error == EEXIST && !replacing) RefuseNewcomer();
            NotReplaced(error);
        }
        return;
    }
    // A new output gets its name at once; the name appears with the file's
    // whole contents or not at all.
    if (!replacing) {
        if (const int error = files_.Link(descriptor_.Get(), folder, target)) {
            if (error == EEXIST) RefuseNewcomer();
            NotReplaced(error);
        }
        return;
    }
    // A name can only be given where none is; the file takes a name of its
    // own for the moment it needs to be renamed over the one it replaces.
    int error = EEXIST;
    for (int attempt = 0; attempt < kNamingAttempts && error == EEXIST; ++attempt) {
        const std::string name = RandomTemporaryName();
        error = files_.Link(descriptor_.Get(), folder, name);
        if (error != 0) continue;
        if (const int renameError = files_.Rename(folder, name, target, true)) {
            ::unlinkat(folder, name.c_str(), 0);
            NotReplaced(renameError);
        }
        return;
    }
    NotReplaced(error);
}
