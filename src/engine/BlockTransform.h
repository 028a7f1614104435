#pragma once
// What happens to the bytes of one block: substitution within the set under
// the generator's draws, the permutation of positions, and the extra steps by
// which the plain data shifts the random stream (diffusion).
#include "engine/Ranrot.h"
#include "engine/SetTables.h"

#include <cstdint>
#include <vector>

class BlockTransform
{
public:
    // percentage is taken as given (0..100); the buffers are sized for blockSize.
    BlockTransform(const SetTables& sets, int blockSize, int percentage, bool dynamic);

    // out[i] = substitution of in[i] for i = 0 .. length - 1, one draw each;
    // direction +1 encrypts, -1 decrypts.
    void SubstituteForward(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length,
                           int direction) const;

    // From the last position down to the first: substitute, then let the
    // position's plain byte p advance the stream by ((i + 1) * p mod 256) + 1 steps.
    void SubstituteBackwardWithDiffusion(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out,
                                         int length, int direction) const;

    // Advances the stream by the block's checksum (Σ (i + 1) × b[i] mod 256, 0 counting as 1).
    static void ChecksumSteps(Ranrot& generator, const std::uint8_t* plain, int length);

    // Builds the permutation for a block of blockLength bytes, unless a static
    // one for full blocks exists already or the percentage is 0.
    void SetUpPermutation(Ranrot& generator, int blockLength);

    bool Permutes() const { return percentage_ > 0; }

    // Encrypting: out[t] = out[permutation[t]] as it was.
    void ApplyPermutation(std::uint8_t* block, int length);
    // Decrypting: in[permutation[t]] = in[t] as it was.
    void UndoPermutation(std::uint8_t* block, int length);

private:
    template <int Direction>
    void Substitute(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length) const;

    const SetTables& sets_;
    int blockSize_;
    int percentage_;
    bool dynamic_;
    bool permutationBuilt_ = false;
    std::vector<std::uint8_t> scratch_;
    std::vector<int> pool_;
    std::vector<int> permutation_;
};
