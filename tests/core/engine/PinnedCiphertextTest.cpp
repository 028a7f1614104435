// The engine against the pinned table of ciphertext digests: a change of the
// compiler, the optimisation level or the code path that alters a single
// output byte fails here, whichever build runs it, on every path the
// processor offers.
#include "EngineRuns.h"
#include "PinnedCiphertexts.h"

#include "support/Sha256.h"

#include "charsets/ActiveSetTable.h"
#include "engine/cipher/EnginePath.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using pinned::Mode;

// Texts run under the default text set, files under the all-bytes set (which
// holds the byte 0, so the runner takes them through files).
TCharacterSet SetOf(Mode mode)
{
    if (mode == Mode::Text) return BuiltInDefault(sfText);
    TCharacterSet allBytes;
    allBytes.fill(true);
    return allBytes;
}

// Hundreds of file runs, each flushed before it replaces its output: kept in
// memory where the system offers it.
std::filesystem::path ScratchBase()
{
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
}

struct Group
{
    Mode mode;
    int key;
};

class PinnedCiphertext : public ::testing::TestWithParam<std::tuple<Group, EnginePath>> {};

std::string NameOf(const ::testing::TestParamInfo<std::tuple<Group, EnginePath>>& info)
{
    const auto [group, path] = info.param;
    return std::string(group.mode == Mode::Text ? "Text" : "File") + "Key" +
           std::to_string(pinned::Key(group.key).size()) + "_" + EnginePathName(path);
}

// Every case of the group through run (encrypt true, then false): the pinned
// digest, and the data back. The table holds every combination for a group:
// 3 levels x 2 permutation kinds x 3 percentages x 5 sizes.
template <typename Run>
void CheckGroup(const Group& group, EnginePath path, Run run)
{
    if (!EnginePathAvailable(path)) GTEST_SKIP() << "this processor or build has no " << EnginePathName(path) << " path";
    const ScopedEnginePath cap(path);
    const TCharacterSet set = SetOf(group.mode);

    int checked = 0;
    for (const pinned::Case& c : pinned::kCases) {
        if (c.mode != group.mode || c.key != group.key) continue;
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.percentage << " % "
                                          << (c.dynamic ? "dynamic" : "static") << ", " << c.size << " bytes");
        const EngineSettings settings{c.level, c.percentage, c.dynamic};
        const std::string key = pinned::Key(c.key);
        const std::string plain = pinned::Data(c.mode, c.size);
        const std::string encrypted = run(key, plain, set, settings, true);
        EXPECT_EQ(Sha256Hex(encrypted), c.sha256);
        EXPECT_TRUE(run(key, encrypted, set, settings, false) == plain);
        ++checked;
    }
    EXPECT_EQ(checked, 90);
}

} // namespace

TEST_P(PinnedCiphertext, EncryptionGivesThePinnedDigestAndDecryptionTheDataBack)
{
    const auto [group, path] = GetParam();
    const std::filesystem::path scratch = ScratchBase();
    CheckGroup(group, path,
               [&](const std::string& key, const std::string& data, const TCharacterSet& set,
                   const EngineSettings& settings, bool encrypt) {
                   return RunEngine(key, data, set, settings, encrypt, scratch);
               });
}

// The file cases once more, their passes run in memory on one thread: the
// table's file digests hold where a file run cannot be made (an emulated
// processor), and the in-memory runner is held to what the file runs give.
class PinnedCiphertextInMemory : public PinnedCiphertext {};

TEST_P(PinnedCiphertextInMemory, EncryptionGivesThePinnedDigestAndDecryptionTheDataBack)
{
    const auto [group, path] = GetParam();
    CheckGroup(group, path, RunPassesInMemory);
}

INSTANTIATE_TEST_SUITE_P(Table, PinnedCiphertextInMemory,
                         ::testing::Combine(::testing::Values(Group{Mode::File, 0}, Group{Mode::File, 1},
                                                              Group{Mode::File, 2}),
                                            ::testing::ValuesIn(kEveryEnginePath)),
                         NameOf);

INSTANTIATE_TEST_SUITE_P(Table, PinnedCiphertext,
                         ::testing::Combine(::testing::Values(Group{Mode::Text, 0}, Group{Mode::Text, 1},
                                                              Group{Mode::Text, 2}, Group{Mode::File, 0},
                                                              Group{Mode::File, 1}, Group{Mode::File, 2}),
                                            ::testing::ValuesIn(kEveryEnginePath)),
                         NameOf);
