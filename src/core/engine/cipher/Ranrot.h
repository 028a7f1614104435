#pragma once
// The keyed random generator: a lagged, three-tap, add-with-rotation generator
// over a prime-length buffer of 32-bit words, seeded from a key text. Two
// generators built from the same key text produce the same sequence, which is
// what lets decryption reproduce the numbers used on encryption.
//
// The buffer is kept as a line of words in the order they were made rather
// than as a ring: a step's write index i and its taps j = i + m and k = i + q
// (modulo n) all move down one slot per step, so the slot i reads holds the
// word made n steps before and the slots j and k hold those made m and q steps
// before, whichever way the indices wrapped. Along the line no index wraps, up
// to q neighbouring words can be made at once (see RanrotSteps.h), and the
// words a caller asked for lie side by side in the order of the steps.
#include "engine/EngineErrors.h"
#include "engine/cipher/RanrotSteps.h"
#include "secrets/SecretAllocator.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The largest prime below a (for a >= 5); 1 for a <= 3. Never returns 2.
int PrimeBelow(int a);

class Ranrot
{
public:
    // The most words Produce gives at once.
    static constexpr std::size_t kLongestRun = 4096;

    // Seeds from the key text, which it reads during the seeding only and
    // never copies. Raises Ranrot_InitError when the key text is shorter than
    // 4 bytes or the buffer cannot be allocated.
    explicit Ranrot(std::string_view keyText);
    // The words would give the key away: they live in locked memory and are
    // wiped when the generator goes (SecretAllocator).
    ~Ranrot() = default;

    Ranrot(const Ranrot&) = delete;
    Ranrot& operator=(const Ranrot&) = delete;

    // Advances the generator by one step; the new word is Last().
    void Step()
    {
        if (made_ == limit_) MoveToFront();
        last_ = RanrotWord(words_, made_, lags_);
        words_[made_++] = last_;
    }

    // One step, then Last() / 2^32 exactly: in [0, 1).
    double Random();

    // The word produced by the most recent step.
    std::uint32_t Last() const { return last_; }

    // One step, then the integer in [0, n) that truncating Random() * n gives,
    // computed exactly as (Last() * n) >> 32.
    std::uint32_t Draw(std::uint32_t n)
    {
        Step();
        return DrawFrom(last_, n);
    }

    static std::uint32_t DrawFrom(std::uint32_t word, std::uint32_t n)
    {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(word) * n) >> 32);
    }

    // Performs count steps (at most kLongestRun) on the generator's path and
    // returns their words in the order of the steps; Last() is the final one.
    // The words stay valid until the generator next steps.
    const std::uint32_t* Produce(std::size_t count);

    // Advances by count steps, on the generator's path.
    void Skip(std::uint64_t count);

    // The instructions that make this generator's words: chosen when it is
    // built, from the processor, the caps of EnginePath.h and the third tap.
    EnginePath Path() const { return path_; }

    // The buffer length and the two tap offsets derived from the key length.
    int BufferLength() const { return lags_.n; }
    int SecondTap() const { return lags_.m; }
    int ThirdTap() const { return lags_.q; }

private:
    void Seed(std::string_view keyText);
    // Moves the last n words (and the few before them that a vector path may
    // make again) to the front of the line, to make room for more.
    void MoveToFront();

    std::uint32_t last_ = 0;
    RanrotLags lags_{};
    std::vector<std::uint32_t, SecretAllocator<std::uint32_t>> storage_;
    std::uint32_t* words_ = nullptr;   // the line: storage_ from its first 64-byte boundary
    std::size_t made_ = 0;             // the next word's place on the line
    std::size_t limit_ = 0;            // where the line is full
    EnginePath path_ = EnginePath::Scalar;
    RanrotRunFunction run_ = RanrotRunScalar;
};
