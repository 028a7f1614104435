#pragma once
// What happens to the bytes of one block: substitution within the set under
// the generator's draws, the permutation of positions, and the extra steps by
// which the plain data shifts the random stream (diffusion).
#include "engine/cipher/AllBytesSubstitution.h"
#include "engine/cipher/Ranrot.h"
#include "engine/cipher/SetSubstitution.h"
#include "engine/cipher/SetTables.h"

#include <cstdint>
#include <vector>

class BlockTransform
{
public:
    // percentage is taken as given (0..100); the buffers are sized for blockSize.
    BlockTransform(const SetTables& sets, int blockSize, int percentage, bool dynamic);

    // out[i] = substitution of in[i] for i = 0 .. length - 1, one draw each;
    // direction +1 encrypts, -1 decrypts.
    void SubstituteForward(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length, int direction);

    // From the last position down to the first: substitute, then let the
    // position's plain byte p advance the stream by ((i + 1) * p mod 256) + 1 steps.
    void SubstituteBackwardWithDiffusion(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length,
                                         int direction);

    // Advances the stream by the block's checksum (Σ (i + 1) × b[i] mod 256, 0 counting as 1).
    static void ChecksumSteps(Ranrot& generator, const std::uint8_t* plain, int length);

    // Builds the permutation for a block of blockLength bytes, unless a static
    // one for full blocks exists already or the percentage is 0.
    void SetUpPermutation(Ranrot& generator, int blockLength);

    // A block of the forward pass: substitution (+1) of every byte, then, when
    // the percentage is above 0, output position t takes the substituted byte
    // of position permutation[t].
    void EncryptBlock(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length);

    // A block of the forward pass's inverse: when the percentage is above 0 the
    // permutation is undone first (position permutation[t] takes in[t]), then
    // the substitution (-1).
    void DecryptBlock(Ranrot& generator, const std::uint8_t* in, std::uint8_t* out, int length);

private:
    // A place where the permutation does not follow its shift: output
    // position `to` takes input position `from`.
    struct Move
    {
        std::uint16_t to;
        std::uint16_t from;
    };

    // target[t] = source[permutation[t]], and its inverse: target[permutation[t]] = source[t].
    void Permute(const std::uint8_t* source, std::uint8_t* target, int length) const;
    void Unpermute(const std::uint8_t* source, std::uint8_t* target, int length) const;

    const SetTables& sets_;
    int blockSize_;
    int percentage_;
    bool dynamic_;
    bool permutationBuilt_ = false;
    AllBytesSubstitutionFunction substituteAllBytes_;
    SetSubstitutionFunction substituteInSet_;
    // The permutation, kept as what it mostly is: after the drawn positions,
    // which go to the front, the pool is left in order but for the slots that
    // the drawing refilled, so output position t mostly takes input position
    // t - shift_. The moves list the rest, the drawn positions first. Positions
    // fit 16 bits (blocks hold at most 32768 bytes).
    int shift_ = 0;
    int moveCount_ = 0;
    std::vector<Move> moves_;
    std::vector<std::uint16_t> pool_;
    std::vector<std::uint16_t> refilled_;   // drawn slots below the kept part of the pool
    // The block between substitution and permutation.
    std::vector<std::uint8_t> scratch_;
};
