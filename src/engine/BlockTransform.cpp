/*
 * Reversible byte transform driven by a Ranrot generator. It substitutes bytes one draw each and
 * skips steps by plain-byte sums, so later draws depend on the data, and it reorders a block's
 * positions by a partial random permutation. The sign of Direction or direction picks the forward
 * or the inverse step. The two directions line up only when they make the same generator calls in
 * the same order.
 */
#include "engine/BlockTransform.h"

#include <cstring>

BlockTransform::BlockTransform(const SetTables& sets, int blockSize, int percentage, bool dynamic)
    : sets_(sets), blockSize_(blockSize), percentage_(percentage), dynamic_(dynamic)
{
    // Only a positive percentage uses the permutation, so only then are its buffers sized, to one
    // full block.
    if (percentage_ > 0) {
        scratch_.resize(static_cast<std::size_t>(blockSize));
        pool_.resize(static_cast<std::size_t>(blockSize));
        permutation_.resize(static_cast<std::size_t>(blockSize));
    }
}

template <int Direction>
void BlockTransform::Substitute(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length) const
{
    std::size_t t = 0;
    if (sets_.allBytesInSet) {
        // Draw(256) is the top byte of the word.
        generator.StepEach(static_cast<std::size_t>(length), [&](std::uint32_t word) {
            // The byte wraps modulo 256: going forward, 250 with top byte 10 gives 4, and going
            // back, 4 gives 250.
            out[t] = static_cast<std::uint8_t>(in[t] + Direction * static_cast<int>(word >> 24));
            ++t;
        });
        return;
    }
    const std::uint32_t size = static_cast<std::uint32_t>(sets_.setSize);
    const std::int16_t* index = sets_.setIndex.data();
    const std::uint8_t* members = sets_.membersTwice.data();
    generator.StepEach(static_cast<std::size_t>(length), [&](std::uint32_t word) {
        const std::uint8_t c = in[t];
        const int r = static_cast<int>(Ranrot::DrawFrom(word, size));
        // E.g. size 10, position 3, draw 8: forward reads entry 11; if that byte has position 1,
        // backward reads 1 - 8 + 10 = 3.
        const int position = index[c];
        // Every byte takes its draw; only members change.
        if (position >= 0)
            out[t] = Direction > 0 ? members[position + r] : members[position - r + static_cast<int>(size)];
        else
            out[t] = c;
        ++t;
    });
}

void BlockTransform::SubstituteForward(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length,
                                       int direction) const
{
    if (direction > 0)
        Substitute<1>(generator, in, out, length);
    else
        Substitute<-1>(generator, in, out, length);
}

void BlockTransform::SubstituteBackwardWithDiffusion(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out,
                                                     int length, int direction) const
{
    for (int i = length - 1; i >= 0; --i) {
        SubstituteForward(generator, in + i, out + i, 1, direction);
        // The skip depends on the plain byte, which is in going forward and the restored out going
        // back, so both directions skip alike: i=2 with plain 100 skips 300 % 256 + 1 = 45.
        const unsigned plain = direction > 0 ? in[i] : out[i];
        generator.Skip(((static_cast<unsigned>(i) + 1) * plain) % 256 + 1);
    }
}

void BlockTransform::ChecksumSteps(Ranrot& generator, const std::uint8_t* plain, int length)
{
    std::uint32_t sum = 0;   // only the low 8 bits matter, so wrapping is harmless
    for (int i = 0; i < length; ++i) sum += static_cast<std::uint32_t>(i + 1) * plain[i];
    sum &= 0xFF;
    // E.g. plain {1, 2} sums 5 and skips 5; a zero sum still skips one.
    generator.Skip(sum == 0 ? 1 : sum);
}

void BlockTransform::SetUpPermutation(Ranrot& generator, int blockLength)
{
    // A full-length permutation is reused unless dynamic is set; a short block is always rebuilt.
    if (!dynamic_ && permutationBuilt_ && blockLength == blockSize_) return;
    if (percentage_ <= 0) return;
    int* pool = pool_.data();
    int* permutation = permutation_.data();
    for (int t = 0; t < blockLength; ++t) pool[t] = t;
    permutationBuilt_ = true;
    // E.g. 8 positions at 50% draw 4 without replacement, and the other 4 follow in their pool
    // order.
    const int drawn = blockLength * percentage_ / 100;
    int m = blockLength - 1;
    for (int t = 0; t < drawn; ++t) {
        const int x = static_cast<int>(generator.Draw(static_cast<std::uint32_t>(m + 1)));
        permutation[t] = pool[x];
        pool[x] = pool[m];
        --m;
    }
    for (int t = drawn; t < blockLength; ++t) permutation[t] = pool[t - drawn];
}

void BlockTransform::ApplyPermutation(std::uint8_t* block, int length)
{
    std::uint8_t* scratch = scratch_.data();
    const int* permutation = permutation_.data();
    std::memcpy(scratch, block, static_cast<std::size_t>(length));
    for (int t = 0; t < length; ++t) block[t] = scratch[permutation[t]];
}

void BlockTransform::UndoPermutation(std::uint8_t* block, int length)
{
    std::uint8_t* scratch = scratch_.data();
    const int* permutation = permutation_.data();
    std::memcpy(scratch, block, static_cast<std::size_t>(length));
    // Inverse of ApplyPermutation: with {2,0,1}, "abc" becomes "cab" and back.
    for (int t = 0; t < length; ++t) block[permutation[t]] = scratch[t];
}
