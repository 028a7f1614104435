#include "engine/files/LockedFile.h"

#include "engine/CancelRequest.h"
#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace {

// Long enough for a run that is finishing to put its output in place, short
// enough that a user does not wonder whether anything happens.
constexpr auto kLockWait = std::chrono::milliseconds(1500);
constexpr long kRetryNanoseconds = 50'000'000;

// Another run may replace the file under its name while this one waits; the
// lock then holds the old file, and the name is opened again. A name that keeps
// changing is taken to be busy.
constexpr int kOpenAttempts = 4;

void Pause(const CancelRequest* cancel)
{
    const timespec step{0, kRetryNanoseconds};
    // A signal cuts the pause short, so that a request to stop is seen at once.
    ::nanosleep(&step, nullptr);
    if (cancel && cancel->Requested()) throw Viginere_Cancelled();
}

} // namespace

LockedFile LockedFile::Open(int folder, const std::string& path, int flags, const std::string& shownName,
                            FileOperations& files, const CancelRequest* cancel)
{
    const int lookup = (flags & O_NOFOLLOW) ? AT_SYMLINK_NOFOLLOW : 0;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        LockedFile file;
        file.descriptor_ = UniqueDescriptor(::openat(folder, path.c_str(), flags | O_CLOEXEC));
        if (!file.IsOpen()) {
            file.openError_ = errno;
            return file;
        }
        for (;;) {
            const int error = files.TryLock(file.Descriptor());
            // A file system without these locks cannot keep two runs apart;
            // the run goes on as it would have without them.
            if (error != EWOULDBLOCK) break;
            if (std::chrono::steady_clock::now() >= deadline)
                throw Viginere_Errors(EngineMessages::BeingProcessed(shownName));
            Pause(cancel);
        }
        const std::optional<FileFacts> locked = FactsOf(file.Descriptor());
        struct stat named;
        if (locked && ::fstatat(folder, path.c_str(), &named, lookup) == 0 && locked->SameFile(FactsFrom(named))) {
            file.facts_ = *locked;
            return file;
        }
    }
    throw Viginere_Errors(EngineMessages::BeingProcessed(shownName));
}
