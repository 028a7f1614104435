/*
 * Runs each pass block by block through a PassHost that supplies the stream and hears of progress.
 * Every pass seeds its own generator from the stored key. An inverse pass replays the draws of the
 * pass it undoes only if it sets up permutations, substitutes and takes checksum steps over the
 * same plain bytes, in the same order and with the same block lengths. blockLength_ and done_
 * carry the current block between a pass and InverseForwardBlock.
 */
#include "engine/cipher/CipherPasses.h"

#include "engine/cipher/BlockSize.h"

namespace {

constexpr std::size_t kPage = 4096;

// Rounds up to whole pages, so 4097 bytes gives 8192.
std::size_t PageMultiple(std::size_t bytes)
{
    return (bytes + kPage - 1) / kPage * kPage;
}

} // namespace

CipherPasses::CipherPasses(const SecretString& key, const SetTables& sets, std::int64_t size, int shift,
                           int percentage, bool dynamic)
    : key_(key),
      size_(size),
      shift_(shift),
      blockSize_(BlockSizeFor(size)),
      lastBlock_(LastBlockIndex(size, blockSize_)),
      transform_(sets, blockSize_, percentage, dynamic),
      blocks_(2 * PageMultiple(static_cast<std::size_t>(blockSize_) + 1) + kPage)
{
    // The spare page lets inBlock_ start at the first page boundary: an address 100 past one skips
    // 3996 bytes. Each buffer spans PageMultiple(blockSize_ + 1) bytes, which is 36864 for
    // 32768-byte blocks, so outBlock_ is page-aligned too.
    const auto address = reinterpret_cast<std::uintptr_t>(blocks_.data());
    inBlock_ = blocks_.data() + (kPage - address % kPage) % kPage;
    outBlock_ = inBlock_ + PageMultiple(static_cast<std::size_t>(blockSize_) + 1);
}

void CipherPasses::Forward(PassHost& host)
{
    host.SeedingGenerator();
    Ranrot generator(key_.View());
    host.GeneratorReady(true);
    BlockStream& stream = host.OpenStreams();
    std::uint8_t* in = inBlock_;
    std::uint8_t* out = outBlock_;

    done_ = 0;
    blockLength_ = blockSize_;
    while (done_ < size_) {
        // Only the final block shrinks: size 100 with 32-byte blocks gives 32, 32, 32 and 4.
        if (size_ - done_ < blockSize_) blockLength_ = static_cast<int>(size_ - done_);
        // The permutation's draws come before the block's substitution draws, and the inverse pass
        // keeps the same order.
        transform_.SetUpPermutation(generator, blockLength_);
        stream.PositionAt(done_);
        stream.Read(in, blockLength_);
        transform_.EncryptBlock(generator, in, out, blockLength_);
        stream.Write(out, blockLength_);
        done_ += blockLength_;
        // The steps use the plain bytes, which the inverse pass only has after the block's draws.
        if (ChecksumStepsOn()) BlockTransform::ChecksumSteps(generator, in, blockLength_);
        host.BlockWritten(done_, 0);
    }
    host.CloseStreams();
}

void CipherPasses::InverseForward(PassHost& host)
{
    host.SeedingGenerator();
    Ranrot generator(key_.View());
    host.GeneratorReady(false);
    BlockStream& stream = host.OpenStreams();

    done_ = 0;
    blockLength_ = blockSize_;
    while (done_ < size_) {
        if (size_ - done_ < blockSize_) blockLength_ = static_cast<int>(size_ - done_);
        InverseForwardBlock(generator, stream, done_);
        // outBlock_ holds the restored plain bytes, the same bytes Forward summed.
        if (ChecksumStepsOn()) BlockTransform::ChecksumSteps(generator, outBlock_, blockLength_);
        host.BlockWritten(done_, 0);
    }
    host.CloseStreams();
}

// One block of the inverse of the forward pass: permutation set-up, read, undo
// the permutation, substitute back, write.
void CipherPasses::InverseForwardBlock(Ranrot& generator, BlockStream& stream, std::int64_t offset)
{
    std::uint8_t* in = inBlock_;
    std::uint8_t* out = outBlock_;
    transform_.SetUpPermutation(generator, blockLength_);
    stream.PositionAt(offset);
    stream.Read(in, blockLength_);
    transform_.DecryptBlock(generator, in, out, blockLength_);
    stream.Write(out, blockLength_);
    done_ += blockLength_;
}

void CipherPasses::Reverse(PassHost& host)
{
    host.SeedingGenerator();
    Ranrot generator(key_.View());
    host.GeneratorReady(true);
    BlockStream& stream = host.OpenStreams();
    std::uint8_t* in = inBlock_;
    std::uint8_t* out = outBlock_;

    // The last block first, each of its bytes shifting the stream for the ones before it.
    std::int64_t blockCounter = lastBlock_;
    // For size 100 and 32-byte blocks the last block starts at 3 × 32 = 96 and holds 4 bytes.
    std::int64_t offset = lastBlock_ * blockSize_;
    stream.PositionAt(offset);
    done_ = 0;
    blockLength_ = static_cast<int>(size_ - offset);
    stream.Read(in, blockLength_);
    // The diffusion steps take the place of ChecksumSteps for this block.
    transform_.SubstituteBackwardWithDiffusion(generator, in, out, blockLength_, +1);
    stream.Write(out, blockLength_);
    done_ += blockLength_;
    host.BlockWritten(done_, 1);

    blockLength_ = blockSize_;
    // The remaining blocks are all full and run from lastBlock_ - 1 down to 0, substituted only,
    // with no permutation.
    while (--blockCounter >= 0) {
        offset = blockCounter * blockSize_;
        stream.PositionAt(offset);
        stream.Read(in, blockLength_);
        transform_.SubstituteForward(generator, in, out, blockLength_, +1);
        stream.Write(out, blockLength_);
        done_ += blockLength_;
        if (ChecksumStepsOn()) BlockTransform::ChecksumSteps(generator, in, blockLength_);
        host.BlockWritten(done_, 1);
    }
    host.CloseStreams();
}

void CipherPasses::InverseReverse(PassHost& host)
{
    host.SeedingGenerator();
    Ranrot generator(key_.View());
    host.GeneratorReady(false);
    BlockStream& stream = host.OpenStreams();
    std::uint8_t* in = inBlock_;
    std::uint8_t* out = outBlock_;

    // The ciphertext starts with the encrypted last block.
    blockLength_ = static_cast<int>(size_ - lastBlock_ * blockSize_);
    std::int64_t blockCounter = lastBlock_;
    done_ = 0;
    // Reverse wrote the last block first, so it is read from offset 0 with its possibly short
    // length.
    stream.PositionAt(0);
    stream.Read(in, blockLength_);
    transform_.SubstituteBackwardWithDiffusion(generator, in, out, blockLength_, -1);
    stream.Write(out, blockLength_);
    done_ += blockLength_;
    host.BlockWritten(done_, 0);

    while (--blockCounter >= 0) {
        blockLength_ = blockSize_;
        // The full blocks follow it back to back, so done_ is also the next read's offset.
        stream.PositionAt(done_);
        stream.Read(in, blockLength_);
        transform_.SubstituteForward(generator, in, out, blockLength_, -1);
        stream.Write(out, blockLength_);
        done_ += blockLength_;
        // out holds the bytes that Reverse summed as its input, which keeps the stream in step.
        if (ChecksumStepsOn()) BlockTransform::ChecksumSteps(generator, out, blockLength_);
        host.BlockWritten(done_, 0);
    }
    host.CloseStreams();
}

void CipherPasses::Run(PassHost& host, bool encrypt)
{
    if (encrypt) {
        Forward(host);
        // A shift_ of 2 adds the reverse pass; a shift_ of 1 only turns on the checksum steps.
        if (shift_ == 2) Reverse(host);
    } else if (shift_ == 2) {
        InverseReverse(host);
        InverseForwardBlocksReversed(host);
    } else {
        InverseForward(host);
    }
}

void CipherPasses::InverseForwardBlocksReversed(PassHost& host)
{
    host.SeedingGenerator();
    Ranrot generator(key_.View());
    host.GeneratorReady(false);
    BlockStream& stream = host.OpenStreams();

    // Block 0 now stands at the end; restoring from there lets the generator
    // see the blocks in the order and with the lengths of the forward pass.
    done_ = 0;
    std::int64_t blockCounter = lastBlock_;
    // Block 0 now ends the text. With size 100 and 32-byte blocks it lies at 68, and blocks 1 and
    // 2 lie at 36 and 4.
    std::int64_t offset = size_ - blockSize_;
    while (--blockCounter >= 0) {
        blockLength_ = blockSize_;
        InverseForwardBlock(generator, stream, offset);
        offset -= blockLength_;
        if (ChecksumStepsOn()) BlockTransform::ChecksumSteps(generator, outBlock_, blockLength_);
        host.BlockWritten(done_, 1);
    }
    // The short block comes last, as in Forward, read from offset 0 with its own length.
    blockLength_ = static_cast<int>(size_ - lastBlock_ * blockSize_);
    InverseForwardBlock(generator, stream, 0);
    host.BlockWritten(done_, 1);
    host.CloseStreams();
}
