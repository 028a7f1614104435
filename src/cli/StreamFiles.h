#pragma once
// Standard input, standard output, pipes and devices as the FILE or the OUT of
// a file run. The run needs the whole length of its input before it starts
// (the block sizes depend on it) and must not show a byte of a result that
// fails halfway, so a stream is taken whole into an unnamed temporary file
// before the run, and a result for a stream is written to one and copied on
// only once the run has succeeded. Nothing of either ever has a name on disk:
// the engine reads the input through its entry in /proc/self/fd, and writes
// its result to files that it creates, through the file operations below, in
// the temporary folder and without names.
#include "engine/files/FileOperations.h"
#include "engine/files/UniqueDescriptor.h"

#include <string>

// $TMPDIR when set and not empty, else /tmp.
std::string TemporaryFolder();

// Whether path (following links) is a pipe, a character device or a socket:
// something that is read or written as a stream, not replaced like a file.
bool IsStream(const std::string& path);

// How messages name a FILE or OUT: "standard input" or "standard output" for
// "-", else the path as given.
std::string StreamName(const std::string& path, bool output);

// A FILE that is standard input ("-") or a stream, taken whole.
class StreamInput
{
public:
    // Reads all of it; raises CliFailure naming the stream or the temporary
    // folder and the system's reason.
    explicit StreamInput(const std::string& path);

    // Where the engine reads it.
    std::string EnginePath() const;

private:
    UniqueDescriptor copy_;
};

// An OUT that is standard output ("-") or a stream. Handed to the engine as
// its file operations, with EnginePath() as the output.
class StreamOutput : public FileOperations
{
public:
    // Opens the temporary folder and makes the run's first temporary file at
    // once, so that a temporary folder that takes none is reported as such
    // before the run; raises CliFailure then.
    explicit StreamOutput(std::string path);
    ~StreamOutput() override;
    StreamOutput(const StreamOutput&) = delete;
    StreamOutput& operator=(const StreamOutput&) = delete;

    // A name in the temporary folder that no file has and nobody can guess,
    // so the engine makes its result new there; the engine's naming of it is
    // kept here instead of reaching the folder.
    const std::string& EnginePath() const { return enginePath_; }

    // After the run succeeded: copies the result to standard output or opens
    // the stream and copies it there. Raises CliFailure with the cause.
    void Deliver();

    int CreateUnnamed(int folder, bool linkable) override;
    int Link(int descriptor, int folder, const std::string& name) override;
    int Sync(int descriptor) override;
    int SyncFolder(int folder) override;

private:
    std::string path_;
    std::string resultName_;
    std::string enginePath_;
    int first_ = -1;            // the temporary file the engine asks for first, until it does
    UniqueDescriptor result_;
};
