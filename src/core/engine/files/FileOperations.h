#pragma once
// The file-system calls of a file run whose failure the run must survive
// cleanly: block reads and writes, creating, naming and locking the run's
// files, flushing and the final rename. The system implementation is the
// default; tests put one in that fails on purpose. Every call reports the
// system's error number (0 when it succeeded), so that a message can give
// the user the system's reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

// What a read or a write moved, and why it stopped short: error is the
// system's error number, or 0 when a read met the end of the file.
struct FileTransfer
{
    std::size_t bytes = 0;
    int error = 0;
};

class FileOperations
{
public:
    virtual ~FileOperations() = default;

    // Reads up to length bytes at offset, retrying short reads, until the end
    // of the file or an error.
    virtual FileTransfer ReadAt(int descriptor, void* buffer, std::size_t length, std::int64_t offset);

    // Writes length bytes at the current position, retrying short writes,
    // until all is written or an error.
    virtual FileTransfer Write(int descriptor, const void* buffer, std::size_t length);

    // Flushes the file's data to disk.
    virtual int Sync(int descriptor);

    // Renames from over to (atomically replacing to).
    virtual int Rename(const std::string& from, const std::string& to);

    // Creates a file without a name in folder ("" for the working folder),
    // readable and writable by its owner only. A linkable one can be given a
    // name later (Link); one that is not can never appear in any folder.
    // Returns the descriptor, or minus the error number.
    virtual int CreateUnnamed(const std::string& folder, bool linkable);

    // Gives a file created by CreateUnnamed the name path; fails with EEXIST
    // when path is taken.
    virtual int Link(int descriptor, const std::string& path);

    // Gives the file the owner and group.
    virtual int ChangeOwner(int descriptor, uid_t owner, gid_t group);

    // Takes the advisory lock every run takes on its files, without waiting:
    // EWOULDBLOCK when another open of the file holds it.
    virtual int TryLock(int descriptor);

    static FileOperations& System();
};
