// The shapes of the output that the diffusion levels and permutations promise.
#include "charsets/ActiveSetTable.h"
#include "engine/Viginere.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string Encrypt(const std::string& text, int shift, int percentage = 0, bool dynamic = false)
{
    CipherParameters p;
    p.key = "shape key";
    p.input = text;
    p.shift = shift;
    p.textPercentage = percentage;
    p.textDynamic = dynamic;
    return RunCipher(p, true);
}

std::string Letters(std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char>('A' + i % 26);
    return text;
}

int DifferingBytes(const std::string& a, const std::string& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}

} // namespace

TEST(OutputShape, LevelNoneChangesOneOutputBytePerChangedInputByte)
{
    // Also with dynamic permutations: at level None they do not depend on the data.
    for (int percentage : {0, 25, 100}) {
        const std::string plain = Letters(1000);
        std::string changed = plain;
        changed[517] = 'z';
        EXPECT_EQ(DifferingBytes(Encrypt(plain, 0, percentage, true), Encrypt(changed, 0, percentage, true)), 1)
            << percentage;
    }
}

TEST(OutputShape, LevelSomeLeavesEarlierBlocksAlone)
{
    // 1000 bytes: blocks of 256; a change in block 2 leaves blocks 0 and 1 as they were.
    const std::string plain = Letters(1000);
    std::string changed = plain;
    changed[600] = 'z';
    const std::string a = Encrypt(plain, 1), b = Encrypt(changed, 1);
    EXPECT_EQ(a.substr(0, 512), b.substr(0, 512));
    EXPECT_GT(DifferingBytes(a.substr(768), b.substr(768)), 100);
}

TEST(OutputShape, LevelFullPutsTheBlocksInReverseOrder)
{
    // With an empty set every byte passes unchanged, so only the block order shows:
    // the last 4 bytes, then 64-95, 32-63 and 0-31.
    ScopedTextFlags noMembers(TCharacterSet{});
    std::string plain;
    for (int i = 0; i < 100; ++i) plain += static_cast<char>(i + 1);
    EXPECT_EQ(Encrypt(plain, 2),
              plain.substr(96) + plain.substr(64, 32) + plain.substr(32, 32) + plain.substr(0, 32));
}

TEST(OutputShape, LevelFullDiffusesAChangeIntoEveryBlock)
{
    const std::string plain = Letters(100);
    std::string changed = plain;
    changed[99] = 'z';   // the last byte: every other block depends on it
    const std::string a = Encrypt(plain, 2), b = Encrypt(changed, 2);
    for (int block = 0; block < 3; ++block)
        EXPECT_GT(DifferingBytes(a.substr(4 + 32 * block, 32), b.substr(4 + 32 * block, 32)), 16) << block;
}

TEST(OutputShape, StaticPermutationServesEveryFullBlock)
{
    // Only the positions move when the set is empty: blocks 0 to 2 of a
    // 100-byte text share one shuffle of 32 positions, the 4-byte last block has its own.
    ScopedTextFlags noMembers(TCharacterSet{});
    std::string plain;
    for (int i = 0; i < 100; ++i) plain += static_cast<char>(i + 1);
    const std::string moved = Encrypt(plain, 0, 100, false);
    ASSERT_NE(moved.substr(0, 32), plain.substr(0, 32));
    for (int block = 1; block < 3; ++block)
        for (int t = 0; t < 32; ++t) EXPECT_EQ(moved[32 * block + t] - 32 * block, moved[t]);
    std::string last = moved.substr(96);
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, plain.substr(96));
}

TEST(OutputShape, OnlyMembersChangeAndNonMembersStillTakeADraw)
{
    // Replacing non-members by other non-members changes nothing else.
    const std::string a = Encrypt("abc def\x01ghi", 0), b = Encrypt("abc\x02" "def\x03ghi", 0);
    EXPECT_EQ(a[3], ' ');
    EXPECT_EQ(b[3], '\x02');
    EXPECT_EQ(a.substr(0, 3) + a.substr(4, 3) + a.substr(8), b.substr(0, 3) + b.substr(4, 3) + b.substr(8));
}
