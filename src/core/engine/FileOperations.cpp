/*
 * Implements the default file-system calls on POSIX descriptors, looping over partial transfers.
 */
#include "engine/FileOperations.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

std::size_t FileOperations::ReadAt(int descriptor, void* buffer, std::size_t length, std::int64_t offset)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t total = 0;
    while (total < length) {
        const ssize_t count = ::pread(descriptor, bytes + total, length - total, static_cast<off_t>(offset + total));
        // An interrupted call is retried. End of file (0) or any other error ends the loop with
        // the bytes moved so far, and errno stays as the call set it.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        total += static_cast<std::size_t>(count);
    }
    return total;
}

std::size_t FileOperations::Write(int descriptor, const void* buffer, std::size_t length)
{
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t total = 0;
    while (total < length) {
        // write uses the descriptor's current offset, so writes to one descriptor must not
        // interleave.
        const ssize_t count = ::write(descriptor, bytes + total, length - total);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        total += static_cast<std::size_t>(count);
    }
    return total;
}

bool FileOperations::Sync(int descriptor)
{
    return ::fsync(descriptor) == 0;
}

bool FileOperations::Rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

FileOperations& FileOperations::System()
{
    // Created once, on the first call, and shared by every caller.
    static FileOperations system;
    return system;
}
