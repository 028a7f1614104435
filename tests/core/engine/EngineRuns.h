#pragma once
// Runs the whole engine on a string of bytes under a given set: as a text when
// the set leaves out the byte 0 (a text cannot carry it), otherwise through a
// pair of files, with the family's active flags put back afterwards. The files
// lie in a scratch folder under scratchBase.
#include "support/ScratchFolder.h"

#include "charsets/ActiveSetTable.h"
#include "engine/Viginere.h"

#include <filesystem>
#include <string>

struct EngineSettings
{
    int shift = 0;
    int percentage = 0;
    bool dynamic = false;
};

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
