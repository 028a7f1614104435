#pragma once
// The file-system calls of a file run whose failure the run must survive
// cleanly: block reads and writes, creating, naming and locking the run's
// files, handing them the replaced file's owner and attributes, flushing and
// the final rename. The run's files are named relative to the output's
// folder, which the run opens once (see OutputFolder). The system
// implementation is the default; tests put one in that fails on purpose. Every call reports the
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

    // Flushes the entries (the names) of the folder open as folder to disk.
    virtual int SyncFolder(int folder);

    // Renames from to to, both names in the folder open as folder. With
    // replace, to is atomically replaced when it exists; without, the rename
    // fails with EEXIST when to is taken.
    virtual int Rename(int folder, const std::string& from, const std::string& to, bool replace);

    // Creates a file without a name in the folder open as folder, readable and
    // writable by its owner only. A linkable one can be given a name later
    // (Link); one that is not can never appear in any folder. Returns the
    // descriptor, or minus the error number.
    virtual int CreateUnnamed(int folder, bool linkable);

    // Gives a file created by CreateUnnamed the name name in the folder open
    // as folder; fails with EEXIST when the name is taken.
    virtual int Link(int descriptor, int folder, const std::string& name);

    // Gives the file the owner and group; an owner of -1 keeps the owner.
    virtual int ChangeOwner(int descriptor, uid_t owner, gid_t group);

    // Sets the file's extended attribute name to value: a user attribute or
    // the access control list ("system.posix_acl_access").
    virtual int SetAttribute(int descriptor, const std::string& name, const std::string& value);

    // Takes the advisory lock every run takes on its files, without waiting:
    // EWOULDBLOCK when another open of the file holds it.
    virtual int TryLock(int descriptor);

    static FileOperations& System();
};
