#pragma once
// The keyed random generator: a lagged, three-tap, add-with-rotation generator
// over a prime-length buffer of 32-bit words, seeded from a key text. Two
// generators built from the same key text produce the same sequence, which is
// what lets decryption reproduce the numbers used on encryption.
#include "engine/EngineErrors.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The largest prime below a (for a >= 5); 1 for a <= 3. Never returns 2.
int PrimeBelow(int a);

class Ranrot
{
public:
    // Seeds from the key text. Raises Ranrot_InitError when the key text is
    // shorter than 4 bytes or the buffer cannot be allocated.
    explicit Ranrot(std::string keyText);

    Ranrot(const Ranrot&) = delete;
    Ranrot& operator=(const Ranrot&) = delete;

    // Advances the generator by one step; the new word is Last().
    void Step() { StepEach(1, [](std::size_t, std::uint32_t) {}); }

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

    // Advances by count steps.
    void Skip(std::uint64_t count)
    {
        while (count > 0) {
            const std::size_t chunk = count > (1u << 30) ? (1u << 30) : static_cast<std::size_t>(count);
            StepEach(chunk, [](std::size_t, std::uint32_t) {});
            count -= chunk;
        }
    }

    // Performs count steps and hands each one's number (0 .. count - 1) and new
    // word to visit, in order. The three indices only wrap when one of them
    // passes 0, so the steps run in stretches of min(i, j, k) + 1 without a
    // wrap test inside a stretch. visit is taken by value so that what it
    // holds stays in registers while it writes bytes.
    template <class Visit>
    void StepEach(std::size_t count, Visit visit)
    {
        std::uint32_t* const buffer = buffer_.get();
        const std::int32_t n = n_;
        std::int32_t i = i_, j = j_, k = k_;
        std::size_t done = 0;
        while (done < count) {
            std::size_t end = done + static_cast<std::size_t>(std::min({i, j, k})) + 1;
            if (end > count) end = count;
            for (; done < end; ++done) {
                const std::uint32_t x = Rotl(buffer[k], r1) + Rotl(buffer[j], r2) + Rotl(buffer[i], r3);
                buffer[i] = x;
                visit(done, x);
                --k;
                --i;
                --j;
            }
            if (k < 0) k = n - 1;
            if (i < 0) i = n - 1;
            if (j < 0) j = n - 1;
        }
        i_ = i;
        j_ = j;
        k_ = k;
        // The last word written lies just above i, where i stood before its last decrement.
        if (count > 0) last_ = buffer[i + 1 == n ? 0 : i + 1];
    }

    // The buffer length and the two tap offsets derived from the key length.
    int BufferLength() const { return n_; }
    int SecondTap() const { return m_; }
    int ThirdTap() const { return q_; }

private:
    static constexpr unsigned r1 = 7;   // rotation of the k tap
    static constexpr unsigned r2 = 13;  // rotation of the j tap
    static constexpr unsigned r3 = 23;  // rotation of the i tap

    static std::uint32_t Rotl(std::uint32_t value, unsigned bits)
    {
        return (value << bits) | (value >> (32 - bits));
    }

    void Seed();

    std::uint32_t last_ = 0;
    std::int32_t n_ = 0;
    std::int32_t i_ = 0;
    std::int32_t j_ = 0;
    std::int32_t k_ = 0;
    std::int32_t q_ = 0;
    std::int32_t m_ = 0;
    std::unique_ptr<std::uint32_t[]> buffer_;
    std::string keyText_;
};
