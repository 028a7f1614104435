#pragma once
// What the file-run tests share: a run's parameters, its failure message,
// random contents, and a display that acts in the middle of a run.
#include "RecordingDisplay.h"

#include "engine/CipherParameters.h"
#include "engine/files/FileOperations.h"
#include "engine/Viginere.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

inline std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

inline CipherParameters FileRun(const std::string& input, const std::string& output, int shift = 1)
{
    CipherParameters p;
    p.key = "file key";
    p.input = input;
    p.output = output;
    p.isFile = true;
    p.shift = shift;
    p.filePercentage = 10;
    return p;
}

// The message of the engine failure a whole run (Run and Finish) raises, or
// "no failure".
inline std::string FailureOf(const CipherParameters& p, bool encrypt, FileOperations* files = nullptr,
                             EngineDisplay* display = nullptr)
{
    try {
        CipherParameters watched = p;
        watched.display = display != nullptr;
        Viginere context(watched, display, files);
        context.Run(encrypt);
        context.Finish();
    } catch (const Viginere_Errors& error) {
        return error.Message();
    }
    return "no failure";
}

inline mode_t ModeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Does what a test wants done once the run has written a given number of
// blocks: another program's change, a signal, a second run.
class MidRunDisplay : public RecordingDisplay
{
public:
    MidRunDisplay(int afterBlocks, std::function<void()> action) : afterBlocks_(afterBlocks), action_(std::move(action))
    {
    }
    void ProcessPendingEvents() override
    {
        RecordingDisplay::ProcessPendingEvents();
        if (eventRounds == afterBlocks_) action_();
    }

private:
    int afterBlocks_;
    std::function<void()> action_;
};

// A file system without unnamed files: the run falls back to named ones.
class WithoutUnnamedFiles : public FileOperations
{
public:
    int CreateUnnamed(int, bool) override { return -EOPNOTSUPP; }
};

// Whether the file system of folder has unnamed files.
inline bool HasUnnamedFiles(const std::string& folder)
{
    const int opened = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int descriptor = FileOperations::System().CreateUnnamed(opened, false);
    ::close(opened);
    if (descriptor < 0) return false;
    ::close(descriptor);
    return true;
}
