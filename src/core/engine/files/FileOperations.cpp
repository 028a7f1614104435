/*
 * Carries out each operation with the plain POSIX and Linux calls and turns each failure into the
 * system's error number. The transfer loops retry interrupted and short calls. Rename falls back
 * to a look-then-rename where RENAME_NOREPLACE is not there. System hands out one shared instance.
 */
#include "engine/files/FileOperations.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// fsync, renameat, linkat, fchown and fsetxattr return 0 on success and -1 with errno set
// otherwise, so any nonzero result is read as errno.
int ErrorOf(int result) { return result == 0 ? 0 : errno; }

} // namespace

FileTransfer FileOperations::ReadAt(int descriptor, void* buffer, std::size_t length, std::int64_t offset)
{
    auto* bytes = static_cast<char*>(buffer);
    FileTransfer transfer;
    while (transfer.bytes < length) {
        // Each retry reads at offset plus the bytes already moved (4096 moved of a read at 8192
        // goes on at 12288), and pread leaves the descriptor's position alone.
        const ssize_t count = ::pread(descriptor, bytes + transfer.bytes, length - transfer.bytes,
                                      static_cast<off_t>(offset + static_cast<std::int64_t>(transfer.bytes)));
        // An interrupted call moved nothing and is tried again; a return of 0 is the file's end
        // and leaves error at 0, which is how callers tell an end from a failure.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) transfer.error = errno;
        if (count <= 0) break;
        transfer.bytes += static_cast<std::size_t>(count);
    }
    return transfer;
}

FileTransfer FileOperations::Write(int descriptor, const void* buffer, std::size_t length)
{
    const auto* bytes = static_cast<const char*>(buffer);
    FileTransfer transfer;
    while (transfer.bytes < length) {
        const ssize_t count = ::write(descriptor, bytes + transfer.bytes, length - transfer.bytes);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A write that takes nothing and names no error: the device is full.
            transfer.error = count < 0 ? errno : ENOSPC;
            break;
        }
        transfer.bytes += static_cast<std::size_t>(count);
    }
    return transfer;
}

int FileOperations::Sync(int descriptor)
{
    return ErrorOf(::fsync(descriptor));
}

int FileOperations::SyncFolder(int folder)
{
    // The folder is open for reference only; flushing needs it open for reading.
    const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0) return errno;
    const int error = ErrorOf(::fsync(readable));
    ::close(readable);
    return error;
}

int FileOperations::Rename(int folder, const std::string& from, const std::string& to, bool replace)
{
    if (replace) return ErrorOf(::renameat(folder, from.c_str(), folder, to.c_str()));
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only EINVAL, ENOSYS and EOPNOTSUPP, the answers of a kernel or file system without the flag,
    // lead to the checked rename; any other error, EEXIST included, is returned.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    // A file system that cannot refuse to replace in one step: look first.
    struct stat info;
    if (::fstatat(folder, to.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ErrorOf(::renameat(folder, from.c_str(), folder, to.c_str()));
}

int FileOperations::CreateUnnamed(int folder, bool linkable)
{
    const int descriptor =
        ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC | (linkable ? 0 : O_EXCL), S_IRUSR | S_IWUSR);
    // A descriptor is never negative, so one int carries either it or the negated error.
    return descriptor >= 0 ? descriptor : -errno;
}

int FileOperations::Link(int descriptor, int folder, const std::string& name)
{
    // Through the descriptor's entry in /proc, which any user may link; the
    // direct form needs a privilege that ordinary users lack.
    const std::string entry = "/proc/self/fd/" + std::to_string(descriptor);
    if (::access(entry.c_str(), F_OK) == 0)
        return ErrorOf(::linkat(AT_FDCWD, entry.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW));
    return ErrorOf(::linkat(descriptor, "", folder, name.c_str(), AT_EMPTY_PATH));
}

int FileOperations::ChangeOwner(int descriptor, uid_t owner, gid_t group)
{
    return ErrorOf(::fchown(descriptor, owner, group));
}

int FileOperations::SetAttribute(int descriptor, const std::string& name, const std::string& value)
{
    return ErrorOf(::fsetxattr(descriptor, name.c_str(), value.data(), value.size(), 0));
}

int FileOperations::TryLock(int descriptor)
{
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return 0;
        // LOCK_NB never waits, so anything but EINTR, EWOULDBLOCK included, goes back to the
        // caller at once.
        if (errno != EINTR) return errno;
    }
}

FileOperations& FileOperations::System()
{
    static FileOperations system;
    return system;
}
