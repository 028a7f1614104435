#pragma once
// Collects the blocks a file run writes into large pieces and writes the
// pieces on a thread of its own, while the pass computes the next blocks, so
// that the file is written in a few large system calls and the run waits for
// the disk only when the disk falls behind by all the pieces it holds. A
// piece is handed over as soon as another block might not fit. A failed write
// is reported at the next block or at the end, with the numbers of the first
// block that was not written whole; once a write has failed nothing more is
// written.
#include "messages/CoreMessage.h"
#include "engine/files/FileIoThread.h"
#include "engine/files/FileOperations.h"
#include "engine/files/WritebackPacer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FileWriteBehind
{
public:
    // capacity: the size of a piece, at least twice the largest block. size:
    // the bytes the pass writes, so that a small file takes few pieces.
    // finishedFile: the file is the run's result, to be flushed to disk at the
    // end, so its writeback is started on the way. shownName: the file as
    // messages name it (the user's output, never a temporary file).
    FileWriteBehind(int descriptor, std::size_t capacity, std::int64_t size, bool finishedFile, std::string shownName,
                    FileOperations& files);

    // Raises Viginere_Errors ("Could only write N out of M bytes! Writing FILE
    // failed: REASON.") when an earlier write has failed.
    void Write(const std::uint8_t* block, int length);

    // Writes what is still held and waits until every piece is written; at the
    // end of a pass. Raises Viginere_Errors as Write does.
    void Flush();

private:
    struct Piece
    {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t held = 0;
        std::vector<std::size_t> blockEnds;   // where each block ends in the piece
    };

    void HandOver();
    void WritePiece(const Piece& piece);
    void ReportFailure();

    int descriptor_;
    std::size_t capacity_;
    std::string shownName_;
    FileOperations& files_;
    std::vector<Piece> pieces_;
    std::size_t filling_ = 0;   // the piece the blocks go to
    // Set by the thread when a write failed, before the message is read here.
    std::atomic<bool> failed_{false};
    CoreMessage failure_;
    bool reported_ = false;
    // The thread's own while it runs.
    std::int64_t written_ = 0;
    std::optional<WritebackPacer> writeback_;
    // Last: stopped and joined before the pieces it writes go away.
    FileIoThread thread_;
};
