#pragma once
// Serves the blocks of a file run from large windows over the file, so that
// the file is read in a few large system calls instead of one per block, and
// reads the next window on a thread of its own while the pass computes the
// blocks of the current one. The windows follow the direction of the pass:
// they lie end to end from the file's start when its first block is there,
// and from the file's end when it starts with the file's last block (level
// Full reads its intermediate file backwards).
#include "engine/files/FileIoThread.h"
#include "engine/files/FileOperations.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FileReadWindow
{
public:
    // size: the bytes of the file that the pass reads; capacity: the size of a
    // window, at least the largest block; shownName: the file as messages name it.
    FileReadWindow(int descriptor, std::int64_t size, std::size_t capacity, std::string shownName,
                   FileOperations& files);

    // Copies length bytes at offset into block. Raises Viginere_Errors ("Could
    // only read N out of M bytes! Reading FILE failed: REASON.") with the
    // numbers of this block when the file ends or fails within it.
    void Read(std::int64_t offset, std::uint8_t* block, int length);

private:
    struct Window
    {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::int64_t index = -1;   // which window of the file it holds, -1 for none
        bool whole = false;        // read to its end: not cut short by the file's end or a failure
        std::int64_t filled = 0;   // the bytes read into it
        int error = 0;             // why it was cut short: the system's error number, 0 for the file's end
        bool used = false;         // a block has been taken from it
    };

    std::int64_t IndexOf(std::int64_t offset) const;
    std::int64_t StartOf(std::int64_t index) const;
    std::int64_t EndOf(std::int64_t index) const;
    Window& SlotOf(std::int64_t index) { return windows_[static_cast<std::size_t>(index) % windows_.size()]; }
    Window& Load(std::int64_t index);
    void Fill(Window& window, std::int64_t index);
    void ReadAhead(std::int64_t current);

    int descriptor_;
    std::int64_t size_;
    std::int64_t capacity_;
    std::string shownName_;
    FileOperations& files_;
    bool oriented_ = false;
    bool backwards_ = false;
    std::int64_t windowCount_ = 0;
    // A window lies in the slot of its index modulo their number: the one the
    // pass is in, the one before it (for a block that spans both) and the ones
    // read ahead.
    std::vector<Window> windows_;
    // The windows handed to the thread and not yet taken up here, in order.
    std::int64_t aheadBegin_ = 0;
    std::int64_t aheadEnd_ = 0;
    // Last: stopped and joined before the windows it fills go away.
    FileIoThread thread_;
};
