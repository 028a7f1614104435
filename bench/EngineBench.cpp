// The engine's speed against the bare generator loop, the file runs against
// openssl and cp, the generator's warm-up, and the peak memory of a cindral-cli
// file run, printed side by side in one run with the ratios to the targets.
//
// Sizes: CINDRAL_BENCH_MIB (default 256) for the speed runs,
// CINDRAL_BENCH_PEAK_MIB (default 1024) for the peak-memory run and
// CINDRAL_BENCH_TEXT_MB (default 10, in millions of bytes) for the text runs.
// CINDRAL_BENCH_MEMORY_ONLY=1 leaves out everything that touches the disk (the
// peak-memory run, the file runs and the whole programs). The files lie in a
// fresh folder under /tmp that is removed at the end.
#include "BenchSupport.h"

#include "charsets/ActiveSetTable.h"
#include "engine/cipher/CipherPasses.h"
#include "engine/cipher/EnginePath.h"
#include "engine/cipher/Ranrot.h"
#include "engine/cipher/SetTables.h"
#include "engine/text/TextPreparation.h"
#include "engine/Viginere.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace bench;

namespace {

// Wall-clock and CPU time of one measurement. Other programs share this
// machine's cores, so work that does no I/O is compared by its CPU time, which
// their load disturbs least; runs that wait for the disk are timed by the wall
// clock, with their CPU time beside it.
struct Timing
{
    double wall = 1e300;
    double cpu = 1e300;
};

// This process's CPU time and that of the children it has waited for.
double ProcessCpuSeconds()
{
    rusage self {}, children {};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return CpuSeconds(self) + CpuSeconds(children);
}

Timing Measure(const std::function<void()>& action)
{
    const double cpuStart = ProcessCpuSeconds();
    const auto start = Clock::now();
    action();
    return {std::chrono::duration<double>(Clock::now() - start).count(), ProcessCpuSeconds() - cpuStart};
}

// The fastest of several runs: the one least disturbed by the rest of the machine.
Timing Best(int runs, const std::function<void()>& action)
{
    Timing best;
    for (int run = 0; run < runs; ++run) {
        const Timing one = Measure(action);
        best.wall = std::min(best.wall, one.wall);
        best.cpu = std::min(best.cpu, one.cpu);
    }
    return best;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    std::mt19937_64 generator(20261212);
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint64_t word = generator();
        std::memcpy(&bytes[i], &word, 8);
    }
    return bytes;
}

// A text as a user would type it: words of letters with some capitals, digits,
// punctuation and accented letters, blanks, and lines of up to 72 characters
// ending in CR LF. No reserved byte occurs, so the text can be prepared.
std::string TypedText(std::size_t size)
{
    static const char* const kWords[] = {"the", "cipher", "keeps", "every", "byte", "of", "a", "text", "within",
                                         "its", "set,", "and", "mail", "programs", "rewrap", "lines.", "Caf\xE9",
                                         "na\xEFve", "1995", "(draft)", "K\xF6ln", "\"quoted\"", "so;", "on"};
    std::mt19937 generator(1212);
    std::string text;
    text.reserve(size + 80);
    std::size_t lineStart = 0;
    while (text.size() < size) {
        const char* word = kWords[generator() % std::size(kWords)];
        if (text.size() - lineStart + std::strlen(word) > 72) {
            text += "\r\n";
            lineStart = text.size();
        } else if (text.size() > lineStart) {
            text += ' ';
        }
        text += word;
    }
    text.resize(size);
    return text;
}

// The algorithm's bare loop, written here on its own so the engine is measured
// against an independent floor: one generator step, Draw(256) and the
// substitution of an all-bytes set per byte. A buffer the size a 316-character
// key gives (n = 313, taps at 157 and 73).
class BareLoop
{
public:
    BareLoop() : buffer_(static_cast<std::size_t>(kN))
    {
        std::mt19937 generator(316);
        for (auto& word : buffer_) word = generator();
    }

    // The fast form: the three indices only wrap when one passes 0, so the
    // steps run in stretches with no wrap test inside.
    void RunStretches(const std::uint8_t* in, std::uint8_t* out, std::size_t size)
    {
        std::uint32_t* const b = buffer_.data();
        std::int32_t i = i_, j = j_, k = k_;
        std::size_t done = 0;
        while (done < size) {
            std::size_t stretch = static_cast<std::size_t>(std::min({i, j, k})) + 1;
            stretch = std::min(stretch, size - done);
            for (std::size_t s = 0; s < stretch; ++s, ++done) {
                const std::uint32_t x = Rotl(b[k], 7) + Rotl(b[j], 13) + Rotl(b[i], 23);
                b[i] = x;
                out[done] = static_cast<std::uint8_t>(in[done] + static_cast<std::uint8_t>((std::uint64_t{x} * 256) >> 32));
                --i;
                --j;
                --k;
            }
            if (i < 0) i = kN - 1;
            if (j < 0) j = kN - 1;
            if (k < 0) k = kN - 1;
        }
        i_ = i;
        j_ = j;
        k_ = k;
    }

    // The same loop with a wrap test on every step, for comparison.
    void RunTestingEveryStep(const std::uint8_t* in, std::uint8_t* out, std::size_t size)
    {
        std::uint32_t* const b = buffer_.data();
        std::int32_t i = i_, j = j_, k = k_;
        for (std::size_t t = 0; t < size; ++t) {
            const std::uint32_t x = Rotl(b[k], 7) + Rotl(b[j], 13) + Rotl(b[i], 23);
            b[i] = x;
            out[t] = static_cast<std::uint8_t>(in[t] + static_cast<std::uint8_t>((std::uint64_t{x} * 256) >> 32));
            if (--k < 0) k = kN - 1;
            if (--i < 0) i = kN - 1;
            if (--j < 0) j = kN - 1;
        }
        i_ = i;
        j_ = j;
        k_ = k;
    }

private:
    static constexpr std::int32_t kN = 313;
    static std::uint32_t Rotl(std::uint32_t v, unsigned s) { return (v << s) | (v >> (32 - s)); }

    std::vector<std::uint32_t> buffer_;
    std::int32_t i_ = 0, j_ = 157, k_ = 73;
};

struct Options
{
    const char* name;
    int shift;
    int percentage;
    bool dynamic;
};

constexpr Options kOptionRows[] = {
    {"None, 0 %", 0, 0, false},
    {"Some, 0 %", 1, 0, false},
    {"Full, 0 %", 2, 0, false},
    {"None, 10 % static", 0, 10, false},
    {"Some, 10 % static (file default)", 1, 10, false},
    {"Full, 10 % static", 2, 10, false},
};

const std::string kKey(316, 'k');

// What the main window uses for texts unless the user changed it.
constexpr Options kDefaultTextOptions = {"None, 25 % dynamic (text default)", 0, 25, true};

TCharacterSet AllBytes()
{
    TCharacterSet set;
    set.fill(true);
    return set;
}

void EngineInMemory(const Options& options, const SetTables& sets, const std::vector<std::uint8_t>& plain,
                    std::vector<std::uint8_t>& a, std::vector<std::uint8_t>& b)
{
    MemoryRun run;
    CipherPasses passes(kKey, sets, static_cast<std::int64_t>(plain.size()), options.shift, options.percentage,
                        options.dynamic);
    run.Use(plain.data(), a.data());
    passes.Forward(run);
    if (options.shift == 2) {
        run.Use(a.data(), b.data());
        passes.Reverse(run);
    }
}

// A text run as the main window starts it: prepared, encrypted with the text
// options and the active text set.
std::string EngineOnText(const Options& options, const std::string& text)
{
    CipherParameters parameters;
    parameters.key = kKey;
    parameters.input = text;
    parameters.display = true;
    parameters.shift = options.shift;
    parameters.textPercentage = options.percentage;
    parameters.textDynamic = options.dynamic;
    return RunCipher(parameters, true);
}

void EngineOnFile(const Options& options, const std::string& input, const std::string& output)
{
    CipherParameters parameters;
    parameters.key = kKey;
    parameters.input = input;
    parameters.output = output;
    parameters.isFile = true;
    parameters.shift = options.shift;
    parameters.filePercentage = options.percentage;
    parameters.fileDynamic = options.dynamic;
    RunCipher(parameters, true);
}

// Other programs share this machine's two cores, and how much they slow a
// loop changes by the second. So every engine measurement alternates with the
// bare loop, and each is compared with the bare loop measured beside it.
struct Paired
{
    Timing engine;
    Timing bare;
};

std::string BareBeside(const Paired& p, double bytes)
{
    char text[64];
    std::snprintf(text, sizeof text, " (bare %.0f)", bytes / kMiB / p.bare.cpu);
    return text;
}

Paired MeasureBesideBareLoop(int runs, const std::function<void()>& bareRun, const std::function<void()>& engineRun)
{
    Paired best;
    for (int run = 0; run < runs; ++run) {
        const Timing bare = Measure(bareRun);
        const Timing engine = Measure(engineRun);
        best.bare.wall = std::min(best.bare.wall, bare.wall);
        best.bare.cpu = std::min(best.bare.cpu, bare.cpu);
        best.engine.wall = std::min(best.engine.wall, engine.wall);
        best.engine.cpu = std::min(best.engine.cpu, engine.cpu);
    }
    return best;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

double Rate(double bytes, double seconds) { return bytes / kMiB / seconds; }

void PrintHeader(const char* title)
{
    std::printf("\n%s\n  %-42s %13s %13s   %s\n", title, "", "wall MiB/s", "CPU MiB/s", "ratio");
}

Timing TimeOf(const ChildRun& run) { return {run.wall, run.cpu}; }

void PrintRow(const std::string& name, const Timing& time, double bytes, const std::string& ratio = {})
{
    std::printf("  %-42s %13.1f %13.1f   %s\n", name.c_str(), Rate(bytes, time.wall), Rate(bytes, time.cpu),
                ratio.c_str());
}

std::string Ratio(double value, const char* against)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f of %s", value, against);
    return text;
}

// Writes mib MiB of pseudo-random bytes in 1 MiB pieces, keeping this process small.
void WriteLargeFile(const std::string& path, std::size_t mib)
{
    const std::vector<std::uint8_t> piece = RandomBytes(1 << 20);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (std::size_t written = 0; written < mib; ++written) {
        file.write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
    }
}

} // namespace

int main()
{
    const std::size_t mib = SizeFromEnvironment("CINDRAL_BENCH_MIB", 256);
    const std::size_t peakMib = SizeFromEnvironment("CINDRAL_BENCH_PEAK_MIB", 1024);
    const std::size_t size = mib << 20;
    const double bytes = static_cast<double>(size);
    const std::size_t textSize = SizeFromEnvironment("CINDRAL_BENCH_TEXT_MB", 10) * 1000000;
    const char* memoryOnlySetting = std::getenv("CINDRAL_BENCH_MEMORY_ONLY");
    const bool memoryOnly = memoryOnlySetting && std::string(memoryOnlySetting) == "1";

    ScratchFolder scratch("cindral-bench");
    if (!scratch.Ok()) {
        std::fprintf(stderr, "Couldn't create a folder under /tmp\n");
        return 1;
    }
    SetActiveFlags(sfFile, AllBytes());
    const std::string input = scratch / "plain.bin";
    const std::string output = scratch / "cipher.bin";
    const std::string settingsPath = scratch / "settings.db";
    // cindral-cli refuses a settings file it is pointed at that does not
    // exist; an empty one holds the defaults.
    std::ofstream{settingsPath};
    const std::string keyFile = scratch / "key.txt";
    const std::string passFile = scratch / "pass.txt";
    std::ofstream(keyFile) << kKey << "\n";
    std::ofstream(passFile) << "benchmark pass phrase\n";

    std::printf("Cindral engine benchmark: %zu MiB, key of %zu characters, all-bytes set; load average %.1f on %ld cores\n",
                mib, kKey.size(), LoadAverage(), sysconf(_SC_NPROCESSORS_ONLN));

    // First, while this process is still small (see RunChild).
    ChildRun peak;
    if (!memoryOnly) {
        WriteLargeFile(input, peakMib);
        peak = RunChild({CINDRAL_CLI_PATH, "encrypt", "--key-file", keyFile, input, "-o", output}, settingsPath);
        fs::remove(input);
        fs::remove(output);
        if (peak.status != 0) {
            std::fprintf(stderr, "The peak-memory run failed with status %d\n", peak.status);
            return 1;
        }
    }

    const std::vector<std::uint8_t> plain = RandomBytes(size);
    std::vector<std::uint8_t> a(size), b(size);

    PrintHeader("Bare loop (Step + Draw(256) + substitution)");
    BareLoop bare;
    const auto bareRun = [&] { bare.RunStretches(plain.data(), a.data(), size); };
    const Paired loops = MeasureBesideBareLoop(
        3, bareRun, [&] { bare.RunTestingEveryStep(plain.data(), a.data(), size); });
    PrintRow("fast form (stretches between wraps)", loops.bare, bytes);
    PrintRow("wrap test on every step", loops.engine, bytes, Ratio(loops.bare.cpu / loops.engine.cpu, "fast"));

    // CPU time: the engine's own work, least disturbed by the other programs.
    const auto cpuRatio = [](const Paired& p) { return p.bare.cpu / p.engine.cpu; };
    const SetTables allBytes(AllBytes());
    PrintHeader("Engine in memory (CPU time, against the bare loop measured beside it)");
    double memoryRatio[std::size(kOptionRows)];
    for (std::size_t row = 0; row < std::size(kOptionRows); ++row) {
        const Paired p = MeasureBesideBareLoop(3, bareRun, [&] { EngineInMemory(kOptionRows[row], allBytes, plain, a, b); });
        memoryRatio[row] = cpuRatio(p);
        PrintRow(kOptionRows[row].name, p.engine, bytes, Ratio(memoryRatio[row], "bare") + BareBeside(p, bytes));
    }

    // Each path the processor has, on the two rows with targets; the
    // widest path is the one measured above.
    PrintHeader("Engine in memory on each path (CPU time, against the bare loop measured beside it)");
    for (const EnginePath path : kEveryEnginePath) {
        if (!EnginePathAvailable(path)) continue;
        const ScopedEnginePath cap(path);
        for (const std::size_t row : {std::size_t{0}, std::size_t{4}}) {
            const Paired p = MeasureBesideBareLoop(3, bareRun, [&] { EngineInMemory(kOptionRows[row], allBytes, plain, a, b); });
            PrintRow(std::string(EnginePathName(path)) + ": " + kOptionRows[row].name, p.engine, bytes,
                     Ratio(cpuRatio(p), "bare") + BareBeside(p, bytes));
        }
    }

    // Texts are short next to the other runs, so each measurement repeats a
    // text several times, beside the bare loop over as many bytes.
    constexpr int kTextRepeats = 3;
    const std::string text = TypedText(textSize);
    const std::string prepared = PrepareForEncryption(text);
    const double textBytes = static_cast<double>(text.size()) * kTextRepeats;
    const std::vector<std::uint8_t> textPlain = RandomBytes(text.size());
    std::vector<std::uint8_t> textOut(text.size());
    const auto bareTextRun = [&] {
        for (int repeat = 0; repeat < kTextRepeats; ++repeat)
            bare.RunStretches(textPlain.data(), textOut.data(), textPlain.size());
    };
    const SetTables textSet(BuiltInDefault(sfText));
    SetActiveFlags(sfText, BuiltInDefault(sfText));
    std::printf("\nTexts of %zu bytes with the default text options and set, key of %zu characters", text.size(),
                kKey.size());
    PrintHeader("(CPU time, against the bare loop over as many bytes)");
    const Paired textPasses = MeasureBesideBareLoop(5, bareTextRun, [&] {
        for (int repeat = 0; repeat < kTextRepeats; ++repeat) {
            MemoryRun run;
            CipherPasses passes(kKey, textSet, static_cast<std::int64_t>(prepared.size()), kDefaultTextOptions.shift,
                                kDefaultTextOptions.percentage, kDefaultTextOptions.dynamic);
            run.Use(reinterpret_cast<const std::uint8_t*>(prepared.data()), textOut.data());
            passes.Forward(run);
        }
    });
    PrintRow(std::string("passes only: ") + kDefaultTextOptions.name, textPasses.engine, textBytes,
             Ratio(cpuRatio(textPasses), "bare") + BareBeside(textPasses, textBytes));
    const Paired textRun = MeasureBesideBareLoop(5, bareTextRun, [&] {
        for (int repeat = 0; repeat < kTextRepeats; ++repeat) EngineOnText(kDefaultTextOptions, text);
    });
    PrintRow(std::string("whole text run: ") + kDefaultTextOptions.name, textRun.engine, textBytes,
             Ratio(cpuRatio(textRun), "bare") + BareBeside(textRun, textBytes));

    std::printf("\nGenerator warm-up (seeding, once per pass)\n");
    for (const std::size_t length : {316u, 3000u, 16383u}) {
        const std::string key(length, 'w');
        const Timing time = Best(3, [&] { Ranrot generator(key); });
        std::printf("  key of %5zu characters %10.2f ms wall %10.2f ms CPU\n", length, time.wall * 1e3, time.cpu * 1e3);
    }

    std::printf("\nTargets (load average now %.1f)\n", LoadAverage());
    std::printf("  (engine against the bare loop by CPU time; whole programs by wall clock)\n");
    std::printf("  None, 0 %%, all bytes >= 2.0 of the bare loop in memory:  %.2f  %s\n", memoryRatio[0],
                Verdict(memoryRatio[0] >= 2.0));
    std::printf("  default file options >= 2.0 of the bare loop in memory: %.2f  %s\n", memoryRatio[4],
                Verdict(memoryRatio[4] >= 2.0));
    std::printf("  Full >= 0.75 of half the bare loop in memory:           0 %%: %.2f; 10 %%: %.2f  %s\n",
                2 * memoryRatio[2], 2 * memoryRatio[5], Verdict(2 * std::min(memoryRatio[2], memoryRatio[5]) >= 0.75));
    std::printf("  default text options, whole text run: %.2f of the bare loop, passes only %.2f\n",
                cpuRatio(textRun), cpuRatio(textPasses));
    std::printf("    (>= 1.5 times the figures of the engine before its vector paths, measured beside it)\n");
    if (memoryOnly) return 0;

    // The input is on disk and in the page cache before the first timed run,
    // so no run pays for writing it back.
    WriteBytes(input, plain);
    FlushToDisk(input);
    EngineOnFile(kOptionRows[0], input, output);
    PrintHeader("Engine on a file in /tmp, file to file, output flushed to disk (CPU time, against the bare loop)");
    double fileRatio[std::size(kOptionRows)];
    for (std::size_t row = 0; row < std::size(kOptionRows); ++row) {
        const Paired p = MeasureBesideBareLoop(3, bareRun, [&] { EngineOnFile(kOptionRows[row], input, output); });
        fileRatio[row] = cpuRatio(p);
        PrintRow(kOptionRows[row].name, p.engine, bytes,
                 Ratio(fileRatio[row], "bare") + BareBeside(p, bytes) + ", wall " + Ratio(p.bare.wall / p.engine.wall, "bare"));
    }

    PrintHeader("The same file through whole programs, taken in turns (wall clock of the process)");
    const std::string opensslOut = scratch / "openssl.bin";
    const std::vector<std::string> cliCommand = {CINDRAL_CLI_PATH, "encrypt", "--key-file", keyFile, input, "-o", output};
    const std::vector<std::string> opensslCommand = {"openssl", "enc", "-aes-256-ctr", "-pbkdf2", "-pass",
                                                     "file:" + passFile, "-in", input, "-out", opensslOut};
    ChildRun cli, openssl, opensslSynced, copy;
    for (int run = 0; run < 3; ++run) {
        const auto keepBest = [](ChildRun& best, const ChildRun& one) {
            if (one.status != 0 || one.wall < best.wall) best = one;
        };
        keepBest(cli, RunChild(cliCommand, settingsPath));
        keepBest(openssl, RunChild(opensslCommand));
        ChildRun synced;
        const Timing syncedTime = Measure([&] {
            synced.status = RunChild(opensslCommand).status;
            FlushToDisk(opensslOut);
        });
        synced.wall = syncedTime.wall;
        synced.cpu = syncedTime.cpu;
        keepBest(opensslSynced, synced);
        keepBest(copy, RunChild({"cp", input, scratch / "copy.bin"}));
    }
    if (cli.status != 0 || openssl.status != 0 || opensslSynced.status != 0 || copy.status != 0) {
        std::fprintf(stderr, "A child run failed: cindral-cli %d, openssl %d, cp %d\n", cli.status, openssl.status,
                     copy.status);
        return 1;
    }
    const double cliRatio = openssl.wall / cli.wall;
    const double cliSyncedRatio = opensslSynced.wall / cli.wall;
    PrintRow("cindral-cli encrypt (Some, 10 %, static)", TimeOf(cli), bytes,
             Ratio(cliRatio, "openssl") + ", " + Ratio(cliSyncedRatio, "openssl+fsync")
                 + "; CPU " + Ratio(openssl.cpu / cli.cpu, "openssl"));
    PrintRow("openssl enc -aes-256-ctr", TimeOf(openssl), bytes);
    PrintRow("openssl enc -aes-256-ctr, then fsync", TimeOf(opensslSynced), bytes);
    PrintRow("cp", TimeOf(copy), bytes);

    std::printf("\nPeak memory of cindral-cli encrypting a %zu MiB file (the child's ru_maxrss, from wait4)\n", peakMib);
    std::printf("  %ld KiB (%.1f MiB); the run took %.2f s wall, %.2f s CPU\n", peak.peakKiB, peak.peakKiB / 1024.0,
                peak.wall, peak.cpu);

    std::printf("\nTargets of the file side (load average now %.1f)\n", LoadAverage());
    std::printf("  None, 0 %%, all bytes >= 0.85 of the bare loop on a file:  %.2f  %s\n", fileRatio[0],
                Verdict(fileRatio[0] >= 0.85));
    std::printf("  default file options >= 0.75 of the bare loop on a file: %.2f  %s\n", fileRatio[4],
                Verdict(fileRatio[4] >= 0.75));
    std::printf("  Full >= 0.75 of half the bare loop on a file:            0 %%: %.2f; 10 %%: %.2f  %s\n",
                2 * fileRatio[2], 2 * fileRatio[5], Verdict(2 * std::min(fileRatio[2], fileRatio[5]) >= 0.75));
    std::printf("  cindral-cli file to file >= openssl (wall):    %.2f (%.2f against openssl+fsync; CPU %.2f)  %s\n",
                cliRatio, cliSyncedRatio, openssl.cpu / cli.cpu, Verdict(cliRatio >= 1));
    std::printf("  peak memory < 16 MiB for a %zu MiB file:      %.1f MiB  %s\n", peakMib, peak.peakKiB / 1024.0,
                Verdict(peak.peakKiB < 16 * 1024));
    return 0;
}
