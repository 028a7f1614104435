// File runs measured as a user meets them, printed side by side in one run:
// a file run against its parts (the engine in memory, and writing and
// flushing the same bytes with a plain copy), cindral-cli against age and
// openssl with their output flushed, a batch on two threads against one, and
// the peak memory of a file run and of a batch.
//
// Every comparison takes its runs in turn (A B C A B C ...), so that the load
// other programs put on this shared machine falls on all of them alike, and
// gives medians; the load average is printed with each table.
//
// Sizes: CINDRAL_BENCH_MIB (default 256) for a file run, CINDRAL_BENCH_BATCH_MIB
// (default 64) for each of the 4 files of the batch, CINDRAL_BENCH_PEAK_MIB
// (default 1024) for the peak-memory run; CINDRAL_BENCH_ROUNDS (default 5) runs
// of each. The files lie in a fresh folder under /tmp that is removed at the end.
#include "BenchSupport.h"

#include "charsets/ActiveSetTable.h"
#include "engine/cipher/CipherPasses.h"
#include "engine/cipher/SetTables.h"
#include "engine/Viginere.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace bench;

namespace {

constexpr int kBatchFiles = 4;
constexpr int kBatchJobs = 2;
const std::string kKey(316, 'k');

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double WallSeconds(const std::function<void()>& action)
{
    const auto start = Clock::now();
    action();
    return Seconds(start);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Writes mib MiB of pseudo-random bytes in 1 MiB pieces and flushes them, so
// that no timed run pays for their writeback.
void WriteRandomFile(const std::string& path, std::size_t mib, unsigned seed)
{
    std::vector<char> piece(1 << 20);
    std::mt19937_64 generator(seed);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (std::size_t written = 0; written < mib; ++written) {
        for (std::size_t i = 0; i + 8 <= piece.size(); i += 8) {
            const std::uint64_t word = generator();
            std::memcpy(&piece[i], &word, 8);
        }
        file.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    file.close();
    FlushToDisk(path);
}

// Removes a file and waits until the removal is on disk: freeing a large
// file's blocks costs the file system a good part of a second, which no timed
// run should pay for the one before it.
void RemoveSettled(const std::string& path)
{
    if (!fs::remove(path)) return;
    FlushToDisk(fs::path(path).parent_path().string());
}

// Waits until the file system of folder has written what it holds and the
// disk has had a moment to catch up.
void SettleDisk(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        syncfs(descriptor);
        close(descriptor);
    }
    sleep(2);
}

// A program run followed by flushing its output to disk, timed together, on
// a fresh output (removing the old one is not timed).
double ProgramThenFlush(const std::vector<std::string>& arguments, const std::string& output,
                        const std::string& settingsPath = {})
{
    RemoveSettled(output);
    int status = 0;
    const double wall = WallSeconds([&] {
        status = RunChild(arguments, settingsPath).status;
        FlushToDisk(output);
    });
    if (status != 0) {
        std::fprintf(stderr, "%s failed with status %d\n", arguments[0].c_str(), status);
        std::exit(1);
    }
    return wall;
}

// The default file options: level Some, 10 %, static, every byte.
constexpr int kShift = 1;
constexpr int kPercentage = 10;
constexpr bool kDynamic = false;

void EngineInMemory(const SetTables& sets, const std::vector<std::uint8_t>& plain, std::vector<std::uint8_t>& out)
{
    CipherPasses passes(kKey, sets, static_cast<std::int64_t>(plain.size()), kShift, kPercentage, kDynamic);
    MemoryRun run;
    run.Use(plain.data(), out.data());
    passes.Forward(run);
}

void FileRun(const std::string& input, const std::string& output)
{
    CipherParameters parameters;
    parameters.key = kKey;
    parameters.input = input;
    parameters.output = output;
    parameters.isFile = true;
    parameters.shift = kShift;
    parameters.filePercentage = kPercentage;
    parameters.fileDynamic = kDynamic;
    RunCipher(parameters, true);
}

// Writes the input's bytes to a new file with read and write, then flushes it.
void PlainCopy(const std::string& input, const std::string& output)
{
    const int from = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    const int to = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<char> buffer(256 << 10);
    for (;;) {
        const ssize_t count = read(from, buffer.data(), buffer.size());
        if (count <= 0 || write(to, buffer.data(), static_cast<std::size_t>(count)) != count) break;
    }
    fsync(to);
    close(to);
    close(from);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return bytes;
}

void PrintRow(const char* name, double seconds, double bytes, const std::string& remark = {})
{
    std::printf("  %-46s %8.3f s %9.1f MiB/s   %s\n", name, seconds, bytes / kMiB / seconds, remark.c_str());
}

std::string Text(const char* format, double value)
{
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

int main()
{
    const std::size_t mib = SizeFromEnvironment("CINDRAL_BENCH_MIB", 256);
    const std::size_t batchMib = SizeFromEnvironment("CINDRAL_BENCH_BATCH_MIB", 64);
    const std::size_t peakMib = SizeFromEnvironment("CINDRAL_BENCH_PEAK_MIB", 1024);
    const int rounds = static_cast<int>(SizeFromEnvironment("CINDRAL_BENCH_ROUNDS", 5));
    const double bytes = static_cast<double>(mib << 20);

    ScratchFolder scratch("cindral-file-bench");
    if (!scratch.Ok()) {
        std::fprintf(stderr, "Couldn't create a folder under /tmp\n");
        return 1;
    }
    const std::string cli = CINDRAL_CLI_PATH;
    const std::string settings = scratch / "settings.db";
    // cindral-cli refuses a settings file it is pointed at that does not
    // exist; an empty one holds the defaults.
    std::ofstream{settings};
    const std::string keyFile = scratch / "key.txt";
    std::ofstream(keyFile) << kKey << "\n";
    const std::vector<std::string> cliEncrypt = {cli, "encrypt", "--key-file", keyFile};

    std::printf("Cindral file runs: %zu MiB file, key of %zu characters, default file options (Some, 10 %%, static, "
                "every byte); %ld cores, median of %d runs taken in turn\n",
                mib, kKey.size(), sysconf(_SC_NPROCESSORS_ONLN), rounds);

    // Peak memory first, while this process is still small (see RunChild).
    const std::string big = scratch / "big.bin";
    WriteRandomFile(big, peakMib, 1);
    const ChildRun peak = RunChild({cli, "encrypt", "--key-file", keyFile, big, "-o", scratch / "big.out"}, settings);
    fs::remove(big);
    fs::remove(scratch / "big.out");
    std::vector<std::string> batch;
    for (int i = 0; i < kBatchFiles; ++i) {
        batch.push_back(scratch / ("batch" + std::to_string(i) + ".bin"));
        WriteRandomFile(batch.back(), batchMib, 10 + i);
    }
    const auto batchCommand = [&](int jobs) {
        std::vector<std::string> command = cliEncrypt;
        command.insert(command.end(), {"--jobs", std::to_string(jobs), "--in-place"});
        command.insert(command.end(), batch.begin(), batch.end());
        return command;
    };
    const ChildRun batchPeak = RunChild(batchCommand(kBatchJobs), settings);
    if (peak.status != 0 || batchPeak.status != 0) {
        std::fprintf(stderr, "The peak-memory runs failed with status %d and %d\n", peak.status, batchPeak.status);
        return 1;
    }

    const std::string input = scratch / "plain.bin";
    const std::string output = scratch / "cipher.bin";
    const std::string copy = scratch / "copy.bin";
    WriteRandomFile(input, mib, 2);
    // The gigabyte just written and removed keeps the disk busy for a while
    // after its flush (measured: the next file run took twice as long).
    SettleDisk(scratch / "");

    // 1. A file run against the larger of its parts.
    TCharacterSet everyByte;
    everyByte.fill(true);
    SetActiveFlags(sfFile, everyByte);
    const SetTables sets(everyByte);
    {
        const std::vector<std::uint8_t> plain = ReadBytes(input, mib << 20);
        std::vector<std::uint8_t> encrypted(plain.size());
        std::vector<double> memory, copying, fileRun, ratio;
        FileRun(input, output);   // once untimed: the code and the input in memory
        for (int round = 0; round < rounds; ++round) {
            RemoveSettled(output);
            RemoveSettled(copy);
            memory.push_back(WallSeconds([&] { EngineInMemory(sets, plain, encrypted); }));
            copying.push_back(WallSeconds([&] { PlainCopy(input, copy); }));
            fileRun.push_back(WallSeconds([&] { FileRun(input, output); }));
            ratio.push_back(fileRun.back() / std::max(memory.back(), copying.back()));
        }
        std::printf("\nA file run against its parts, in this process (wall clock; load average %.1f)\n", LoadAverage());
        PrintRow("engine in memory", Median(memory), bytes);
        PrintRow("plain copy (read, write), then fsync", Median(copying), bytes);
        PrintRow("file run, file to file, output flushed", Median(fileRun), bytes,
                 Text("%.2f of the larger part", Median(ratio)));
        std::printf("  file run / max(engine in memory, copy + fsync) <= 1.15: %.2f  %s\n", Median(ratio),
                    Verdict(Median(ratio) <= 1.15));
    }
    fs::remove(copy);

    // 2. Whole programs, each followed by flushing its output.
    SettleDisk(scratch / "");
    const std::string ageIdentity = scratch / "age.key";
    const ChildRun keygen = RunChild({"age-keygen", "-o", ageIdentity});
    std::string recipient;
    {
        std::ifstream identity(ageIdentity);
        for (std::string line; std::getline(identity, line);)
            if (line.rfind("# public key: ", 0) == 0) recipient = line.substr(14);
    }
    const std::string passFile = scratch / "pass.txt";
    std::ofstream(passFile) << "benchmark pass phrase\n";
    const bool haveAge = keygen.status == 0 && !recipient.empty();
    {
        std::vector<std::string> cliCommand = cliEncrypt;
        cliCommand.insert(cliCommand.end(), {input, "-o", output});
        const std::string ageOut = scratch / "age.out";
        const std::string opensslOut = scratch / "openssl.out";
        const std::vector<std::string> ageCommand = {"age", "-r", recipient, "-o", ageOut, input};
        const std::vector<std::string> opensslCommand = {"openssl", "enc", "-aes-256-ctr", "-pbkdf2", "-pass",
                                                         "file:" + passFile, "-in", input, "-out", opensslOut};
        std::vector<double> cliTimes, ageTimes, opensslTimes, ageRatio, opensslRatio;
        for (int round = 0; round < rounds; ++round) {
            cliTimes.push_back(ProgramThenFlush(cliCommand, output, settings));
            if (haveAge) {
                ageTimes.push_back(ProgramThenFlush(ageCommand, ageOut));
                ageRatio.push_back(ageTimes.back() / cliTimes.back());
            }
            opensslTimes.push_back(ProgramThenFlush(opensslCommand, opensslOut));
            opensslRatio.push_back(opensslTimes.back() / cliTimes.back());
        }
        fs::remove(ageOut);
        fs::remove(opensslOut);
        std::printf("\nWhole programs, file to file, output flushed (wall clock; load average %.1f)\n", LoadAverage());
        PrintRow("cindral-cli encrypt (default file options)", Median(cliTimes), bytes);
        if (haveAge) PrintRow("age -r (X25519), then fsync", Median(ageTimes), bytes);
        PrintRow("openssl enc -aes-256-ctr, then fsync", Median(opensslTimes), bytes);
        if (haveAge)
            std::printf("  cindral-cli >= 1.5 times age + fsync:      %.2f  %s\n", Median(ageRatio),
                        Verdict(Median(ageRatio) >= 1.5));
        else
            std::printf("  age is missing: run scripts/install-deps.sh bench\n");
        std::printf("  cindral-cli >= 2 times openssl + fsync:    %.2f  %s\n", Median(opensslRatio),
                    Verdict(Median(opensslRatio) >= 2));
    }
    fs::remove(output);
    fs::remove(input);

    // 3. A batch in place on two threads against one.
    SettleDisk(scratch / "");
    {
        std::vector<double> one, two, ratio;
        for (int round = 0; round < rounds; ++round) {
            int status = 0;
            one.push_back(WallSeconds([&] { status |= RunChild(batchCommand(1), settings).status; }));
            two.push_back(WallSeconds([&] { status |= RunChild(batchCommand(kBatchJobs), settings).status; }));
            if (status != 0) {
                std::fprintf(stderr, "A batch run failed\n");
                return 1;
            }
            ratio.push_back(one.back() / two.back());
        }
        const double batchBytes = static_cast<double>(kBatchFiles) * static_cast<double>(batchMib << 20);
        std::printf("\nA batch of %d files of %zu MiB in place (wall clock; load average %.1f)\n", kBatchFiles, batchMib,
                    LoadAverage());
        PrintRow("--jobs 1", Median(one), batchBytes);
        PrintRow("--jobs 2", Median(two), batchBytes);
        std::printf("  --jobs 2 >= 1.7 times --jobs 1:            %.2f  %s\n", Median(ratio), Verdict(Median(ratio) >= 1.7));
    }

    std::printf("\nPeak memory (the child's ru_maxrss, from wait4)\n");
    std::printf("  a file run on %zu MiB:                  %6.1f MiB  (< 16 MiB: %s)\n", peakMib, peak.peakKiB / 1024.0,
                Verdict(peak.peakKiB < 16 * 1024));
    std::printf("  the batch with --jobs %d:                   %6.1f MiB, %.1f MiB per job  (< 16 MiB per job: %s)\n",
                kBatchJobs, batchPeak.peakKiB / 1024.0, batchPeak.peakKiB / 1024.0 / kBatchJobs,
                Verdict(batchPeak.peakKiB < 16 * 1024 * kBatchJobs));
    std::printf("\nLoad average at the end: %.1f\n", LoadAverage());
    return 0;
}
