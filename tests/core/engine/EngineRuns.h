#pragma once
// Runs the whole engine on a string of bytes under a given set: as a text when
// the set leaves out the byte 0 (a text cannot carry it), otherwise through a
// pair of files, with the family's active flags put back afterwards. The files
// lie in a scratch folder under scratchBase. RunPassesInMemory runs the passes
// of a file run without the files.
#include "support/ScratchFolder.h"

#include "charsets/ActiveSetTable.h"
#include "engine/Viginere.h"
#include "engine/cipher/CipherPasses.h"
#include "engine/cipher/SetTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

struct EngineSettings
{
    int shift = 0;
    int percentage = 0;
    bool dynamic = false;
};

// The passes of a run as Viginere takes them, on bytes in memory and on the
// calling thread alone: what a file run computes, without the files and their
// reading and writing threads (which an emulated processor may not start).
// Any set, the byte 0 included; the set tables come from set itself.
inline std::string RunPassesInMemory(const std::string& key, const std::string& bytes, const TCharacterSet& set,
                                     const EngineSettings& settings, bool encrypt)
{
    struct Host : PassHost, BlockStream
    {
        std::string input;
        std::string result;
        std::size_t position = 0;

        void SeedingGenerator() override {}
        void GeneratorReady(bool) override {}
        BlockStream& OpenStreams() override { return *this; }
        void BlockWritten(std::int64_t, int) override {}
        // As between the passes of a file run: the second reads what the first wrote.
        void CloseStreams() override
        {
            input = std::move(result);
            result.clear();
        }
        void PositionAt(std::int64_t offset) override { position = static_cast<std::size_t>(offset); }
        void Read(std::uint8_t* block, int length) override
        {
            if (position + static_cast<std::size_t>(length) > input.size()) throw std::out_of_range("read past the end");
            std::memcpy(block, input.data() + position, static_cast<std::size_t>(length));
            position += static_cast<std::size_t>(length);
        }
        void Write(const std::uint8_t* block, int length) override
        {
            result.append(reinterpret_cast<const char*>(block), static_cast<std::size_t>(length));
        }
    } host;
    host.input = bytes;
    if (bytes.empty()) return bytes;
    const SetTables tables(set);
    CipherPasses passes(LengthenedKey(key), tables, static_cast<std::int64_t>(bytes.size()), settings.shift,
                        std::clamp(settings.percentage, 0, 100), settings.dynamic);
    passes.Run(host, encrypt);
    return host.input;
}

inline std::string RunEngine(const std::string& key, const std::string& bytes, const TCharacterSet& set,
                             const EngineSettings& settings, bool encrypt,
                             const std::filesystem::path& scratchBase = std::filesystem::temp_directory_path())
{
    CipherParameters p;
    p.key = key;
    p.shift = settings.shift;
    if (!set[0]) {
        ScopedTextFlags flags(set);
        p.input = bytes;
        p.textPercentage = settings.percentage;
        p.textDynamic = settings.dynamic;
        return RunCipher(p, encrypt);
    }
    // Where a file run's reading and writing threads may not start (under an
    // emulated processor), CINDRAL_TEST_FILE_RUNS_IN_MEMORY takes the same
    // passes through memory on this thread instead.
    if (std::getenv("CINDRAL_TEST_FILE_RUNS_IN_MEMORY")) return RunPassesInMemory(key, bytes, set, settings, encrypt);
    struct RestoreFileFlags
    {
        TCharacterSet saved = GetActiveFlags(sfFile);
        ~RestoreFileFlags() { SetActiveFlags(sfFile, saved); }
    } restore;
    SetActiveFlags(sfFile, set);
    ScratchFolder folder(scratchBase);
    WriteFile(folder / "in", bytes);
    p.isFile = true;
    p.input = folder / "in";
    p.output = folder / "out";
    p.filePercentage = settings.percentage;
    p.fileDynamic = settings.dynamic;
    RunCipher(p, encrypt);
    return ReadFile(folder / "out");
}
