// The engine against the pinned table of ciphertext digests: a change of the
// compiler, the optimisation level or the code path that alters a single
// output byte fails here, whichever build runs it.
#include "PinnedCiphertexts.h"
#include "ScratchFolder.h"

#include "support/Sha256.h"

#include "charsets/ActiveSetTable.h"
#include "engine/Viginere.h"

#include <gtest/gtest.h>

namespace {

using pinned::Mode;

// The set each mode runs under, installed for the case and put back after it.
class ScopedFileFlags
{
public:
    explicit ScopedFileFlags(const TCharacterSet& flags) : saved_(GetActiveFlags(sfFile)) { SetActiveFlags(sfFile, flags); }
    ~ScopedFileFlags() { SetActiveFlags(sfFile, saved_); }
    ScopedFileFlags(const ScopedFileFlags&) = delete;
    ScopedFileFlags& operator=(const ScopedFileFlags&) = delete;

private:
    TCharacterSet saved_;
};

CipherParameters Parameters(const pinned::Case& c)
{
    CipherParameters p;
    p.key = pinned::Key(c.key);
    p.shift = c.level;
    p.isFile = c.mode == Mode::File;
    p.textPercentage = p.filePercentage = c.percentage;
    p.textDynamic = p.fileDynamic = c.dynamic;
    return p;
}

std::string RunText(CipherParameters p, const std::string& input, bool encrypt)
{
    p.input = input;
    return RunCipher(p, encrypt);
}

std::string RunFile(CipherParameters p, const ScratchFolder& folder, const std::string& input, bool encrypt)
{
    WriteFile(folder / "in", input);
    p.input = folder / "in";
    p.output = folder / "out";
    RunCipher(p, encrypt);
    return ReadFile(folder / "out");
}

struct Group
{
    Mode mode;
    int key;
};

void PrintTo(const Group& g, std::ostream* os)
{
    *os << (g.mode == Mode::Text ? "text" : "file") << " key " << pinned::Key(g.key).size() << " bytes";
}

class PinnedCiphertext : public ::testing::TestWithParam<Group> {};

} // namespace

TEST_P(PinnedCiphertext, EncryptionGivesThePinnedDigestAndDecryptionTheDataBack)
{
    const Group group = GetParam();
    ScopedTextFlags textSet(BuiltInDefault(sfText));
    TCharacterSet allBytes;
    allBytes.fill(true);
    ScopedFileFlags fileSet(allBytes);
    // Hundreds of file runs, each flushed before it replaces its output: kept in
    // memory where the system offers it.
    const std::filesystem::path memory = "/dev/shm";
    ScratchFolder folder(std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path());

    int checked = 0;
    for (const pinned::Case& c : pinned::kCases) {
        if (c.mode != group.mode || c.key != group.key) continue;
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.percentage << " % "
                                          << (c.dynamic ? "dynamic" : "static") << ", " << c.size << " bytes");
        const CipherParameters p = Parameters(c);
        const std::string plain = pinned::Data(c.mode, c.size);
        const std::string encrypted =
            c.mode == Mode::Text ? RunText(p, plain, true) : RunFile(p, folder, plain, true);
        EXPECT_EQ(Sha256Hex(encrypted), c.sha256);
        const std::string decrypted =
            c.mode == Mode::Text ? RunText(p, encrypted, false) : RunFile(p, folder, encrypted, false);
        EXPECT_TRUE(decrypted == plain);
        ++checked;
    }
    EXPECT_EQ(checked, 90);   // 3 levels x 2 permutation kinds x 3 percentages x 5 sizes
}

INSTANTIATE_TEST_SUITE_P(Table, PinnedCiphertext,
                         ::testing::Values(Group{Mode::Text, 0}, Group{Mode::Text, 1}, Group{Mode::Text, 2},
                                           Group{Mode::File, 0}, Group{Mode::File, 1}, Group{Mode::File, 2}));
