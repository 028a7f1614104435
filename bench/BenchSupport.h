#pragma once
// What the benchmark programs share: sizes from the environment, the load
// average, flushing a file, running a program as a child with its time and
// peak memory, a scratch folder, and the engine's passes over memory.
#include "engine/cipher/BlockStream.h"
#include "engine/cipher/CipherPasses.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
inline constexpr double kMiB = 1024.0 * 1024.0;

// A positive whole number from the environment, or the fallback.
inline std::size_t SizeFromEnvironment(const char* name, std::size_t fallback)
{
    const char* value = std::getenv(name);
    if (!value) return fallback;
    const long number = std::strtol(value, nullptr, 10);
    return number > 0 ? static_cast<std::size_t>(number) : fallback;
}

inline double LoadAverage()
{
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

inline const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// Flushes a file (or a folder) to disk.
inline void FlushToDisk(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

inline double CpuSeconds(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

struct ChildRun
{
    double wall = 1e300;
    double cpu = 1e300;
    long peakKiB = 0;
    int status = -1;
};

// Runs a program with its standard streams on /dev/null; the peak resident
// size is the child's own ru_maxrss, read with wait4. The high-water mark
// survives exec, so it is only the program's own when this process is small at
// the fork.
inline ChildRun RunChild(const std::vector<std::string>& arguments, const std::string& settingsPath = {})
{
    ChildRun result;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        if (!settingsPath.empty()) setenv("CINDRAL_SETTINGS", settingsPath.c_str(), 1);
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.wall = std::chrono::duration<double>(Clock::now() - start).count();
    result.cpu = CpuSeconds(usage);
    result.peakKiB = usage.ru_maxrss;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A fresh folder under /tmp, removed however the run ends.
class ScratchFolder
{
public:
    explicit ScratchFolder(const char* prefix)
    {
        std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    bool Ok() const { return !path_.empty(); }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Runs the engine's passes over buffers in memory: no files, no text rules, so
// every byte value may be in the set, and the same work per block as a file run.
class MemoryRun : public PassHost, public BlockStream
{
public:
    void Use(const std::uint8_t* in, std::uint8_t* out)
    {
        in_ = in;
        out_ = out;
    }

    void SeedingGenerator() override {}
    void GeneratorReady(bool) override {}
    BlockStream& OpenStreams() override
    {
        readAt_ = 0;
        writeAt_ = 0;
        return *this;
    }
    void BlockWritten(std::int64_t, int) override {}
    void CloseStreams() override {}

    void PositionAt(std::int64_t offset) override { readAt_ = static_cast<std::size_t>(offset); }
    void Read(std::uint8_t* block, int length) override
    {
        std::memcpy(block, in_ + readAt_, static_cast<std::size_t>(length));
        readAt_ += static_cast<std::size_t>(length);
    }
    void Write(const std::uint8_t* block, int length) override
    {
        std::memcpy(out_ + writeAt_, block, static_cast<std::size_t>(length));
        writeAt_ += static_cast<std::size_t>(length);
    }

private:
    const std::uint8_t* in_ = nullptr;
    std::uint8_t* out_ = nullptr;
    std::size_t readAt_ = 0;
    std::size_t writeAt_ = 0;
};

} // namespace bench
