#pragma once
// The passes of a run: the forward pass and its inverse, the reverse pass of
// level Full and its inverse, and the inverse of the forward pass taking the
// blocks in reverse order. Each pass seeds a fresh generator from the key, so
// every pass starts the random stream from its beginning; the order of draws
// and steps is the ciphertext's format.
#include "engine/cipher/BlockStream.h"
#include "engine/cipher/BlockTransform.h"
#include "secrets/SecretAllocator.h"
#include "secrets/SecretString.h"

#include <cstdint>
#include <vector>

// What a pass needs of the run around it.
class PassHost
{
public:
    virtual ~PassHost() = default;
    // Before the generator is seeded, and once it is ready.
    virtual void SeedingGenerator() = 0;
    virtual void GeneratorReady(bool encrypting) = 0;
    // The stream the pass reads and writes; called once the generator is ready.
    virtual BlockStream& OpenStreams() = 0;
    // After each block; half is 0 in the first and 1 in the second of two passes.
    virtual void BlockWritten(std::int64_t done, int half) = 0;
    virtual void CloseStreams() = 0;
};

class CipherPasses
{
public:
    // size > 0; percentage already within 0..100. The passes keep their own
    // copy of the key; like the block buffers, which hold the texts of the key
    // store's and the key generator's runs (keys themselves), it lives in
    // locked memory and is wiped on every way out, a failed set-up included.
    CipherPasses(const SecretString& key, const SetTables& sets, std::int64_t size, int shift, int percentage,
                 bool dynamic);
    ~CipherPasses() = default;

    CipherPasses(const CipherPasses&) = delete;
    CipherPasses& operator=(const CipherPasses&) = delete;

    int BlockSize() const { return blockSize_; }

    // Every pass of an encryption or a decryption, in the order the level
    // takes them: one for None and Some, two for Full. Between two passes the
    // host makes the first one's result the second one's input.
    void Run(PassHost& host, bool encrypt);

    void Forward(PassHost& host);                       // encryption, every level
    void InverseForward(PassHost& host);                // decryption, None and Some
    void Reverse(PassHost& host);                       // encryption, Full, second pass
    void InverseReverse(PassHost& host);                // decryption, Full, first pass
    void InverseForwardBlocksReversed(PassHost& host);  // decryption, Full, second pass

private:
    bool ChecksumStepsOn() const { return shift_ != 0; }
    void InverseForwardBlock(Ranrot& generator, BlockStream& stream, std::int64_t offset);

    SecretString key_;
    std::int64_t size_;
    int shift_;
    int blockSize_;
    std::int64_t lastBlock_;
    BlockTransform transform_;
    // Both block buffers in one allocation, each starting on a page boundary:
    // the per-byte loop reads one and writes the other, and buffers whose
    // addresses differ by a whole number of pages keep its loads from waiting
    // on unrelated stores that merely share the low address bits.
    std::vector<std::uint8_t, SecretAllocator<std::uint8_t>> blocks_;
    std::uint8_t* inBlock_;
    std::uint8_t* outBlock_;
    int blockLength_ = 0;
    std::int64_t done_ = 0;
};
