#pragma once
// The file-system calls of a file run whose failure the run must survive
// cleanly: block reads and writes, flushing and the final rename. The system
// implementation is the default; tests put one in that fails on purpose.
#include <cstddef>
#include <cstdint>
#include <string>

class FileOperations
{
public:
    virtual ~FileOperations() = default;

    // Reads up to length bytes at offset, retrying short reads; returns the
    // number of bytes read before end of file or an error.
    virtual std::size_t ReadAt(int descriptor, void* buffer, std::size_t length, std::int64_t offset);

    // Writes length bytes at the current position, retrying short writes;
    // returns the number written before an error.
    virtual std::size_t Write(int descriptor, const void* buffer, std::size_t length);

    // Flushes the file's data to disk.
    virtual bool Sync(int descriptor);

    // Renames from over to (atomically replacing to).
    virtual bool Rename(const std::string& from, const std::string& to);

    static FileOperations& System();
};
