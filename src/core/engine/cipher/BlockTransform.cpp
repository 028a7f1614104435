#include "engine/cipher/BlockTransform.h"

#include "engine/cipher/BlockChecksum.h"

#include <algorithm>
#include <cstring>

namespace {

// The generator's words are taken a run at a time.
constexpr int kRun = static_cast<int>(Ranrot::kLongestRun);

} // namespace

BlockTransform::BlockTransform(const SetTables& sets, int blockSize, int percentage, bool dynamic)
    : sets_(sets),
      blockSize_(blockSize),
      percentage_(percentage),
      dynamic_(dynamic),
      substituteAllBytes_(AllBytesSubstitutionFor(PreferredEnginePath())),
      substituteInSet_(SetSubstitutionFor(PreferredEnginePath()))
{
    if (percentage_ > 0) {
        moves_.resize(static_cast<std::size_t>(blockSize));
        pool_.resize(static_cast<std::size_t>(blockSize));
        refilled_.resize(static_cast<std::size_t>(blockSize));
        scratch_.resize(static_cast<std::size_t>(blockSize));
    }
}

void BlockTransform::SubstituteForward(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length,
                                       int direction)
{
    for (int start = 0; start < length; start += kRun) {
        const int count = std::min(kRun, length - start);
        const std::uint32_t* const words = generator.Produce(static_cast<std::size_t>(count));
        if (sets_.allBytesInSet)
            substituteAllBytes_(in + start, words, out + start, count, direction);
        else
            substituteInSet_(sets_, in + start, words, out + start, count, direction);
    }
}

void BlockTransform::EncryptBlock(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length)
{
    if (percentage_ <= 0) {
        SubstituteForward(generator, in, out, length, +1);
        return;
    }
    SubstituteForward(generator, in, scratch_.data(), length, +1);
    Permute(scratch_.data(), out, length);
}

void BlockTransform::DecryptBlock(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length)
{
    if (percentage_ <= 0) {
        SubstituteForward(generator, in, out, length, -1);
        return;
    }
    Unpermute(in, scratch_.data(), length);
    SubstituteForward(generator, scratch_.data(), out, length, -1);
}

void BlockTransform::Permute(const std::uint8_t* source, std::uint8_t* target, int length) const
{
    std::memcpy(target + shift_, source, static_cast<std::size_t>(length - shift_));
    for (int i = 0; i < moveCount_; ++i) target[moves_[i].to] = source[moves_[i].from];
}

void BlockTransform::Unpermute(const std::uint8_t* source, std::uint8_t* target, int length) const
{
    // The shifted copy also fills the places that belong to a move's source;
    // each of those is some move's target too, so the moves put them right.
    std::memcpy(target, source + shift_, static_cast<std::size_t>(length - shift_));
    for (int i = 0; i < moveCount_; ++i) target[moves_[i].from] = source[moves_[i].to];
}

void BlockTransform::SubstituteBackwardWithDiffusion(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out,
                                                     int length, int direction)
{
    for (int i = length - 1; i >= 0; --i) {
        SubstituteForward(generator, in + i, out + i, 1, direction);
        const unsigned plain = direction > 0 ? in[i] : out[i];
        generator.Skip(((static_cast<unsigned>(i) + 1) * plain) % 256 + 1);
    }
}

void BlockTransform::ChecksumSteps(Ranrot& generator, const std::uint8_t* plain, int length)
{
    const std::uint32_t sum = BlockChecksum(plain, length);
    generator.Skip(sum == 0 ? 1 : sum);
}

void BlockTransform::SetUpPermutation(Ranrot& generator, int blockLength)
{
    if (!dynamic_ && permutationBuilt_ && blockLength == blockSize_) return;
    if (percentage_ <= 0) return;
    std::uint16_t* const pool = pool_.data();
    std::uint16_t* const refilled = refilled_.data();
    Move* const moves = moves_.data();
    for (int t = 0; t < blockLength; ++t) pool[t] = static_cast<std::uint16_t>(t);
    permutationBuilt_ = true;
    // Output position t takes input position permutation[t]; the first
    // blockLength × percentage / 100 are drawn from the pool, the rest follow
    // in the order the drawing left in it. A drawn slot below `kept` is
    // refilled from the pool's end and so out of order for good: values only
    // move down the pool, never back to where they started.
    const int drawn = blockLength * percentage_ / 100;
    const int kept = blockLength - drawn;
    int count = 0;
    int refills = 0;
    int m = blockLength - 1;
    for (int start = 0; start < drawn; start += kRun) {
        const int end = std::min(drawn, start + kRun);
        const std::uint32_t* const words = generator.Produce(static_cast<std::size_t>(end - start));
        for (int t = start; t < end; ++t) {
            const int x = static_cast<int>(Ranrot::DrawFrom(words[t - start], static_cast<std::uint32_t>(m + 1)));
            moves[count++] = {static_cast<std::uint16_t>(t), pool[x]};
            refilled[refills] = static_cast<std::uint16_t>(x);
            refills += x < kept;
            pool[x] = pool[m];
            --m;
        }
    }
    if (refills < kept) {
        // A slot drawn twice is listed twice, which moves the same byte twice.
        for (int r = 0; r < refills; ++r)
            moves[count++] = {static_cast<std::uint16_t>(refilled[r] + drawn), pool[refilled[r]]};
    } else {
        // Written every time and kept only where the pool is out of order:
        // which slots those are is random, and a test on each would be mispredicted.
        for (int t = drawn; t < blockLength; ++t) {
            const std::uint16_t from = pool[t - drawn];
            moves[count] = {static_cast<std::uint16_t>(t), from};
            count += from != t - drawn;
        }
    }
    shift_ = drawn;
    moveCount_ = count;
}
