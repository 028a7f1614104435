/*
 * Applies the keyed byte substitution, and when percentage is above 0 a shuffle of positions, to
 * one block, taking every random choice from a Ranrot generator. SetUpPermutation must fill moved_
 * for the block's length before EncryptBlock or DecryptBlock uses it. Decryption reverses both the
 * step and the move only when the generator delivers the same words in the same order.
 * SubstituteBackwardWithDiffusion and ChecksumSteps make later draws depend on the plaintext by
 * skipping generator output.
 */
#include "engine/BlockTransform.h"

#include "engine/BlockChecksum.h"

#include <algorithm>

namespace {

// The generator's words are taken a run at a time.
constexpr int kRun = static_cast<int>(Ranrot::kLongestRun);

} // namespace

// The buffers exist only when positions are shuffled, and they hold blockSize entries, so a block
// may not be longer than blockSize.
BlockTransform::BlockTransform(const SetTables& sets, int blockSize, int percentage, bool dynamic)
    : sets_(sets), blockSize_(blockSize), percentage_(percentage), dynamic_(dynamic)
{
    if (percentage_ > 0) {
        pool_.resize(static_cast<std::size_t>(blockSize));
        moved_.resize(static_cast<std::size_t>(blockSize));
    }
}

// Direction and Moved are template arguments, so the per-byte loop has no branch on them.
// Encrypting writes out[moved[t]] from in[t], and decrypting reads in[moved[t]] into out[t], which
// is the inverse.
template <int Direction, bool Moved>
void BlockTransform::Substitute(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length)
{
    const std::uint16_t* const moved = moved_.data();
    for (int start = 0; start < length; start += kRun) {
        const int end = std::min(length, start + kRun);
        // At most kRun words are taken at a time. The returned pointer is used only within this
        // run.
        const std::uint32_t* const words = generator.Produce(static_cast<std::size_t>(end - start));
        if (sets_.allBytesInSet) {
            // Draw(256) is the top byte of the word.
            for (int t = start; t < end; ++t) {
                const int from = Moved && Direction < 0 ? moved[t] : t;
                const int to = Moved && Direction > 0 ? moved[t] : t;
                // The addition wraps at 256, and decrypting subtracts the same draw. For example,
                // 250 + 10 gives 4, and 4 − 10 gives 250 again.
                out[to] = static_cast<std::uint8_t>(in[from] + Direction * static_cast<int>(words[t - start] >> 24));
            }
            continue;
        }
        // Every byte takes its draw; the look-up leaves non-members as they are.
        const std::uint32_t size = static_cast<std::uint32_t>(sets_.setSize);
        const std::uint8_t* const lookup = sets_.lookup.data();
        const std::uint16_t* const lookupStart = sets_.lookupStart.data();
        const std::uint16_t* const drawMask = sets_.drawMask.data();
        for (int t = start; t < end; ++t) {
            const int from = Moved && Direction < 0 ? moved[t] : t;
            const int to = Moved && Direction > 0 ? moved[t] : t;
            const std::uint8_t c = in[from];
            const std::uint32_t r = Ranrot::DrawFrom(words[t - start], size);
            // Encrypting steps r and decrypting steps setSize − r, so the two steps for one draw
            // add up to setSize. For r = 0, decrypting steps the full setSize.
            const std::uint32_t step = Direction > 0 ? r : size - r;
            out[to] = lookup[lookupStart[c] + (step & drawMask[c])];
        }
    }
}

// Never moves positions, whatever the percentage. The sign of direction alone chooses encrypting
// or decrypting.
void BlockTransform::SubstituteForward(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length,
                                       int direction)
{
    if (direction > 0)
        Substitute<1, false>(generator, in, out, length);
    else
        Substitute<-1, false>(generator, in, out, length);
}

void BlockTransform::EncryptBlock(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length)
{
    if (percentage_ > 0)
        Substitute<1, true>(generator, in, out, length);
    else
        Substitute<1, false>(generator, in, out, length);
}

void BlockTransform::DecryptBlock(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length)
{
    if (percentage_ > 0)
        Substitute<-1, true>(generator, in, out, length);
    else
        Substitute<-1, false>(generator, in, out, length);
}

void BlockTransform::SubstituteBackwardWithDiffusion(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out,
                                                     int length, int direction)
{
    // Goes from the last byte to the first, one draw each.
    for (int i = length - 1; i >= 0; --i) {
        SubstituteForward(generator, in + i, out + i, 1, direction);
        // Uses in[i] when encrypting and out[i] when decrypting. Both are the plain byte, so both
        // sides skip the same count.
        const unsigned plain = direction > 0 ? in[i] : out[i];
        // The skip is always 1 to 256. For example, i = 2 and plain = 100 give 3·100 = 300, 300 %
        // 256 = 44, and 44 + 1 = 45.
        generator.Skip(((static_cast<unsigned>(i) + 1) * plain) % 256 + 1);
    }
}

void BlockTransform::ChecksumSteps(Ranrot& generator, const std::uint8_t* plain, int length)
{
    const std::uint32_t sum = BlockChecksum(plain, length);
    // A zero checksum still skips one word.
    generator.Skip(sum == 0 ? 1 : sum);
}

void BlockTransform::SetUpPermutation(Ranrot& generator, int blockLength)
{
    // A static permutation is reused only for a full block once one has been built. Dynamic mode
    // and short blocks rebuild it.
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
    for (int start = 0; start < drawn; start += kRun) {
        const int end = std::min(drawn, start + kRun);
        const std::uint32_t* const words = generator.Produce(static_cast<std::size_t>(end - start));
        for (int t = start; t < end; ++t) {
            // Picks from the m + 1 positions still in the pool. The drawn slot is refilled with
            // the last unused one, and m shrinks, so no position is drawn twice.
            const int x = static_cast<int>(Ranrot::DrawFrom(words[t - start], static_cast<std::uint32_t>(m + 1)));
            moved[pool[x]] = static_cast<std::uint16_t>(t);
            pool[x] = pool[m];
            --m;
        }
    }
    // After the draws, m equals blockLength − 1 − drawn, so pool[0] to pool[blockLength − drawn −
    // 1] hold the undrawn inputs. They take outputs drawn onward in that order.
    for (int t = drawn; t < blockLength; ++t) moved[pool[t - drawn]] = static_cast<std::uint16_t>(t);
}
