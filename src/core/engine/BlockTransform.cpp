#include "engine/BlockTransform.h"

BlockTransform::BlockTransform(const SetTables& sets, int blockSize, int percentage, bool dynamic)
    : sets_(sets), blockSize_(blockSize), percentage_(percentage), dynamic_(dynamic)
{
    if (percentage_ > 0) {
        pool_.resize(static_cast<std::size_t>(blockSize));
        moved_.resize(static_cast<std::size_t>(blockSize));
    }
}

template <int Direction, bool Moved>
void BlockTransform::Substitute(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length) const
{
    // Everything the per-byte code uses is copied into the visitor, so that
    // writing a byte does not force it to be read again from memory.
    const std::uint16_t* const moved = moved_.data();
    if (sets_.allBytesInSet) {
        // Draw(256) is the top byte of the word.
        generator.StepEach(static_cast<std::size_t>(length), [in, out, moved](std::size_t t, std::uint32_t word) {
            const std::size_t from = Moved && Direction < 0 ? moved[t] : t;
            const std::size_t to = Moved && Direction > 0 ? moved[t] : t;
            out[to] = static_cast<std::uint8_t>(in[from] + Direction * static_cast<int>(word >> 24));
        });
        return;
    }
    const std::uint32_t size = static_cast<std::uint32_t>(sets_.setSize);
    const std::int16_t* const index = sets_.setIndex.data();
    const std::uint8_t* const members = sets_.membersTwice.data();
    generator.StepEach(static_cast<std::size_t>(length),
                       [in, out, moved, size, index, members](std::size_t t, std::uint32_t word) {
                           const std::size_t from = Moved && Direction < 0 ? moved[t] : t;
                           const std::size_t to = Moved && Direction > 0 ? moved[t] : t;
                           const std::uint8_t c = in[from];
                           const int r = static_cast<int>(Ranrot::DrawFrom(word, size));
                           const int position = index[c];
                           // Every byte takes its draw; only members change.
                           std::uint8_t result = c;
                           if (position >= 0)
                               result = Direction > 0 ? members[position + r]
                                                      : members[position - r + static_cast<int>(size)];
                           out[to] = result;
                       });
}

void BlockTransform::SubstituteForward(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length,
                                       int direction) const
{
    if (direction > 0)
        Substitute<1, false>(generator, in, out, length);
    else
        Substitute<-1, false>(generator, in, out, length);
}

void BlockTransform::EncryptBlock(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length) const
{
    if (percentage_ > 0)
        Substitute<1, true>(generator, in, out, length);
    else
        Substitute<1, false>(generator, in, out, length);
}

void BlockTransform::DecryptBlock(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length) const
{
    if (percentage_ > 0)
        Substitute<-1, true>(generator, in, out, length);
    else
        Substitute<-1, false>(generator, in, out, length);
}

void BlockTransform::SubstituteBackwardWithDiffusion(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out,
                                                     int length, int direction) const
{
    for (int i = length - 1; i >= 0; --i) {
        SubstituteForward(generator, in + i, out + i, 1, direction);
        const unsigned plain = direction > 0 ? in[i] : out[i];
        generator.Skip(((static_cast<unsigned>(i) + 1) * plain) % 256 + 1);
    }
}

void BlockTransform::ChecksumSteps(Ranrot& generator, const std::uint8_t* plain, int length)
{
    // The plain sum, in unsigned 32-bit arithmetic: it wraps modulo 2^32, which
    // keeps the low 8 bits that count. Hand-made narrow lanes here were once
    // vectorised wrongly by an optimising compiler and gave another ciphertext
    // than other builds, so the loop stays in the form every compiler gets right.
    std::uint32_t sum = 0;
    for (int i = 0; i < length; ++i) sum += static_cast<std::uint32_t>(i + 1) * plain[i];
    sum &= 0xFF;
    generator.Skip(sum == 0 ? 1 : sum);
}

void BlockTransform::SetUpPermutation(Ranrot& generator, int blockLength)
{
    if (!dynamic_ && permutationBuilt_ && blockLength == blockSize_) return;
    if (percentage_ <= 0) return;
    std::uint16_t* pool = pool_.data();
    std::uint16_t* moved = moved_.data();
    for (int t = 0; t < blockLength; ++t) pool[t] = static_cast<std::uint16_t>(t);
    permutationBuilt_ = true;
    // Output position t takes input position permutation[t]; the first
    // blockLength × percentage / 100 are drawn from the pool, the rest follow
    // in the order the drawing left in it.
    const int drawn = blockLength * percentage_ / 100;
    int m = blockLength - 1;
    for (int t = 0; t < drawn; ++t) {
        const int x = static_cast<int>(generator.Draw(static_cast<std::uint32_t>(m + 1)));
        moved[pool[x]] = static_cast<std::uint16_t>(t);
        pool[x] = pool[m];
        --m;
    }
    for (int t = drawn; t < blockLength; ++t) moved[pool[t - drawn]] = static_cast<std::uint16_t>(t);
}
