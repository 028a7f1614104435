// Every way of making the generator's words (one step at a time, 8 or 16 at
// once) gives the words of the plain model, and so the same ciphertext; the
// vector forms of the substitutions and the checksum give what their plain
// forms give. Each path this machine has runs here; one it lacks is skipped
// and says so.
#include "core/engine/EngineRuns.h"
#include "core/engine/ReferenceCipher.h"

#include "charsets/ActiveSetTable.h"
#include "engine/cipher/AllBytesSubstitution.h"
#include "engine/cipher/BlockChecksum.h"
#include "engine/cipher/EnginePath.h"
#include "engine/cipher/Ranrot.h"
#include "engine/cipher/SetSubstitution.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <tuple>
#include <vector>

namespace {

// A key of the given length with bytes from the whole range, high ones included.
std::string KeyOfLength(std::size_t length)
{
    std::string key;
    for (std::size_t i = 0; i < length; ++i) key += static_cast<char>(33 + (i * 89 + i / 5) % 223);
    return key;
}

std::string RandomBytes(std::size_t size, bool withZero, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(withZero ? random() % 256 : 1 + random() % 255);
    return bytes;
}

std::string NameOf(EnginePath path) { return EnginePathName(path); }

// Skips the running test unless this machine and build can take the path.
#define SKIP_UNLESS_AVAILABLE(path)                                                                                    \
    if (!EnginePathAvailable(path))                                                                                    \
    GTEST_SKIP() << "this processor or build has no " << EnginePathName(path)                                         \
                 << " instructions; the path is chosen at run time, so it cannot be tested here"

// The same, and also unless CINDRAL_ENGINE_PATH lets the engine take it; for
// use where a ScopedEnginePath caps at the path.
#define SKIP_UNLESS_TAKEN(path)                                                                                        \
    SKIP_UNLESS_AVAILABLE(path);                                                                                       \
    if (PreferredEnginePath() != (path))                                                                               \
    GTEST_SKIP() << "CINDRAL_ENGINE_PATH caps the engine below " << EnginePathName(path)

EnginePath Narrower(EnginePath a, EnginePath b) { return a < b ? a : b; }

// "all" bytes, the default "text" set, the "letters" a to z, or "none".
TCharacterSet SetNamed(const std::string& name)
{
    if (name == "text") return BuiltInDefault(sfText);
    TCharacterSet set{};
    if (name == "all") set.fill(true);
    for (int b = 'a'; b <= 'z'; ++b) set[b] = set[b] || name == "letters";
    return set;
}

} // namespace

void PrintTo(EnginePath path, std::ostream* os) { *os << EnginePathName(path); }

class GeneratorOnEveryPath : public ::testing::TestWithParam<EnginePath> {};

TEST_P(GeneratorOnEveryPath, GivesThePlainModelsWordsForKeysAroundEachPathsShortestKey)
{
    const EnginePath path = GetParam();
    const ScopedEnginePath cap(path);
    SKIP_UNLESS_TAKEN(path);
    // 8 steps at once need a third tap of at least 8, from 48 key bytes on;
    // 16 at once need 16, from 72 on. Below, third taps of 1, 3, 5 and 7,
    // where an optimising compiler may still make the plain loop work on
    // several words at once and must see that it cannot.
    struct KeyCase
    {
        std::size_t length;
        EnginePath widest;
    };
    for (const KeyCase& c : {KeyCase{5, EnginePath::Scalar}, KeyCase{12, EnginePath::Scalar}, KeyCase{20, EnginePath::Scalar},
                             KeyCase{28, EnginePath::Scalar}, KeyCase{47, EnginePath::Scalar}, KeyCase{48, EnginePath::Avx2},
                             KeyCase{71, EnginePath::Avx2}, KeyCase{72, EnginePath::Avx512},
                             KeyCase{316, EnginePath::Avx512}, KeyCase{3000, EnginePath::Avx512}}) {
        SCOPED_TRACE("key of " + std::to_string(c.length) + " bytes");
        const std::string key = KeyOfLength(c.length);
        Ranrot fast(key);
        reference::Generator plain(key);
        EXPECT_EQ(fast.Path(), Narrower(path, c.widest));
        ASSERT_EQ(fast.Last(), plain.last) << "after the warm-up";

        // Runs of every length around the widths, the longest one, single
        // steps and skips between them, across many moves of the line to its front.
        for (int round = 0; round < 3; ++round) {
            for (const std::size_t count : {1u, 2u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 33u, 100u, 1000u, 4095u, 4096u}) {
                const std::uint32_t* words = fast.Produce(count);
                for (std::size_t s = 0; s < count; ++s) {
                    plain.Step();
                    ASSERT_EQ(words[s], plain.last) << "run of " << count << ", word " << s;
                }
                ASSERT_EQ(fast.Last(), plain.last);

                const std::size_t skip = count * 3 + static_cast<std::size_t>(round);
                fast.Skip(skip);
                for (std::size_t s = 0; s < skip; ++s) plain.Step();
                ASSERT_EQ(fast.Last(), plain.last) << "after a skip of " << skip;
                ASSERT_EQ(fast.Draw(1000), static_cast<std::uint32_t>(plain.Draw(1000)));
            }
        }
    }
}

class VectorGeneratorPath : public ::testing::TestWithParam<EnginePath> {};

TEST_P(VectorGeneratorPath, GivesTheScalarPathsWordsForEveryKeyLengthUpTo600)
{
    // Which of the last groups a tap reads from registers follows from the key
    // length; every length up to where no tap does any more.
    const EnginePath path = GetParam();
    {
        const ScopedEnginePath cap(path);
        SKIP_UNLESS_TAKEN(path);
    }
    for (std::size_t length = 4; length <= 600; ++length) {
        const std::string key = KeyOfLength(length);
        const auto scalar = [&] {
            const ScopedEnginePath cap(EnginePath::Scalar);
            return std::make_unique<Ranrot>(key);
        }();
        const ScopedEnginePath cap(path);
        Ranrot fast(key);
        for (const std::size_t count : {4096u, 37u, 1000u}) {
            const std::uint32_t* expected = scalar->Produce(count);
            const std::uint32_t* words = fast.Produce(count);
            for (std::size_t s = 0; s < count; ++s)
                ASSERT_EQ(words[s], expected[s]) << "key of " << length << ", run of " << count << ", word " << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, GeneratorOnEveryPath, ::testing::ValuesIn(kEveryEnginePath),
                         [](const auto& info) { return NameOf(info.param); });
INSTANTIATE_TEST_SUITE_P(Paths, VectorGeneratorPath, ::testing::Values(EnginePath::Avx2, EnginePath::Avx512),
                         [](const auto& info) { return NameOf(info.param); });

class SubstitutionOnVectorPaths : public ::testing::TestWithParam<EnginePath> {};

TEST_P(SubstitutionOnVectorPaths, MovesEveryByteAsThePlainFormDoes)
{
    const EnginePath path = GetParam();
    SKIP_UNLESS_AVAILABLE(path);
    const std::string in = RandomBytes(5000, true, 3);
    std::vector<std::uint32_t> words(5000);
    std::mt19937 random(5);
    for (std::uint32_t& word : words) word = random();
    // The largest word, where a draw is largest, among them.
    words[7] = words[70] = 0xFFFFFFFFu;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(in.data());

    // Sets with every byte, the default text set, a sparse one, none, and 255
    // members with the last position and a non-member at either end. (AVX2
    // has no vector form for sets that lack a byte value; it takes the plain one.)
    TCharacterSet allButLast{};
    allButLast.fill(true);
    allButLast[255] = false;
    TCharacterSet allButFirst = allButLast;
    allButFirst[255] = true;
    allButFirst[0] = false;
    const TCharacterSet sets[] = {SetNamed("all"), SetNamed("text"), SetNamed("letters"), SetNamed("none"), allButLast,
                                  allButFirst};
    for (const TCharacterSet& set : sets) {
        const SetTables tables(set);
        SCOPED_TRACE(std::to_string(tables.setSize) + " members");
        for (const int direction : {1, -1}) {
            for (const int count : {0, 1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 4096, 5000}) {
                std::vector<std::uint8_t> expected(5000, 0), actual(5000, 0);
                if (tables.allBytesInSet) {
                    SubstituteAllBytesPlain(bytes, words.data(), expected.data(), count, direction);
                    AllBytesSubstitutionFor(path)(bytes, words.data(), actual.data(), count, direction);
                } else {
                    SubstituteInSetPlain(tables, bytes, words.data(), expected.data(), count, direction);
                    SetSubstitutionFor(path)(tables, bytes, words.data(), actual.data(), count, direction);
                }
                EXPECT_EQ(actual, expected) << count << " bytes, direction " << direction;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SubstitutionOnVectorPaths, ::testing::Values(EnginePath::Avx2, EnginePath::Avx512),
                         [](const auto& info) { return NameOf(info.param); });

class ChecksumOnVectorPaths : public ::testing::TestWithParam<EnginePath> {};

TEST_P(ChecksumOnVectorPaths, EqualsThePlainForm)
{
    const EnginePath path = GetParam();
    const ScopedEnginePath cap(path);
    SKIP_UNLESS_TAKEN(path);
    // Random bytes, and bytes of 255 where every product and sum is largest.
    for (const bool largest : {false, true}) {
        const std::string bytes = largest ? std::string(70000, '\xFF') : RandomBytes(70000, true, 11);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        for (const int length : {0, 1, 15, 16, 31, 32, 33, 63, 64, 100, 4095, 8192, 32767, 32768, 65536, 70000})
            EXPECT_EQ(BlockChecksum(data, length), BlockChecksumPlain(data, length)) << length << (largest ? " of 255" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ChecksumOnVectorPaths, ::testing::Values(EnginePath::Avx2, EnginePath::Avx512),
                         [](const auto& info) { return NameOf(info.param); });

namespace {

struct PathCase
{
    const char* set;   // see SetNamed
    int shift;
    int percentage;
    bool dynamic;
    std::size_t keyLength;   // 0: the 3-byte key "key", lengthened by the engine
    std::size_t size;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.set << " set, level " << c.shift << ", " << c.percentage << " % " << (c.dynamic ? "dynamic" : "static")
        << ", key of " << c.keyLength << ", " << c.size << " bytes";
}

// The default file options and the default text options, every level, static
// and dynamic permutations of several degrees (above 50 % the moves of a
// permutation are found another way), keys that allow no vector path, only 8
// steps at once (69 bytes) and 16, sizes of one block and of several, with
// short last blocks.
const PathCase kPathCases[] = {
    {"all", 0, 0, false, 316, 32769},   {"all", 1, 10, false, 316, 70000},   {"text", 0, 25, true, 69, 32769},
    {"text", 2, 10, false, 3000, 32768}, {"all", 2, 100, true, 72, 1000},     {"text", 1, 50, false, 3000, 1},
    {"all", 2, 0, false, 69, 5},        {"text", 2, 100, true, 316, 32769},  {"letters", 1, 25, true, 72, 100},
    {"all", 0, 100, false, 0, 32768},   {"text", 0, 0, false, 48, 9999},     {"all", 1, 25, true, 3000, 100000},
    {"text", 1, 75, true, 100, 5000},   {"all", 0, 60, false, 316, 32769},
};

} // namespace

class CipherOnEveryPath : public ::testing::TestWithParam<std::tuple<EnginePath, PathCase>> {};

TEST_P(CipherOnEveryPath, MatchesThePlainModelBothWays)
{
    const auto [path, c] = GetParam();
    const ScopedEnginePath cap(path);
    SKIP_UNLESS_TAKEN(path);
    const TCharacterSet set = SetNamed(c.set);
    const std::string key = c.keyLength == 0 ? std::string("key") : KeyOfLength(c.keyLength);
    const std::string plain = RandomBytes(c.size, set[0], static_cast<unsigned>(c.size + c.keyLength));
    const EngineSettings settings{c.shift, c.percentage, c.dynamic};

    reference::Cipher model(key, set, c.shift, c.percentage, c.dynamic);
    const std::string encrypted = RunEngine(key, plain, set, settings, true);
    ASSERT_EQ(encrypted, model.Encrypt(plain));
    EXPECT_EQ(RunEngine(key, encrypted, set, settings, false), plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, CipherOnEveryPath,
                         ::testing::Combine(::testing::ValuesIn(kEveryEnginePath), ::testing::ValuesIn(kPathCases)),
                         [](const auto& info) {
                             return NameOf(std::get<0>(info.param)) + "_case"
                                    + std::to_string(info.index % std::size(kPathCases));
                         });
