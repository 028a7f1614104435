/*
 * Seeds the keyed generator from the key text. The buffer length and the taps are primes below
 * fractions of the key length. The buffer is filled from products of key characters, mixed by
 * chained XOR, and then stepped m times n steps before first use.
 */
#include "engine/Ranrot.h"

#include <cstring>
#include <new>

int PrimeBelow(int a)
{
    // Starts at the odd number below a and tests odd divisors down to 3. For example, a = 10 gives
    // 9, which 3 divides, so the result is 7.
    int c = (a / 2) * 2 - 1;
    while (c > 1) {
        bool divisible = false;
        for (int d = c - 2; d >= 3; d -= 2) {
            if (c % d == 0) {
                divisible = true;
                break;
            }
        }
        if (!divisible) return c;
        c -= 2;
    }
    return 1;
}

Ranrot::Ranrot(std::string keyText) : keyText_(std::move(keyText))
{
    // Below 4 bytes the buffer would hold a single word while the second tap
    // starts at 1, outside it.
    if (keyText_.size() < 4) throw Ranrot_InitError();
    try {
        Seed();
    } catch (const std::bad_alloc&) {
        throw Ranrot_InitError();
    } catch (const std::length_error&) {
        throw Ranrot_InitError();
    }
}

void Ranrot::Seed()
{
    // Keeps the length, and the loop bound 2 * n, within int.
    if (keyText_.size() > static_cast<std::size_t>(INT32_MAX / 2)) throw Ranrot_InitError();
    const int length = static_cast<int>(keyText_.size());
    n_ = PrimeBelow(length);
    m_ = PrimeBelow(length / 2);
    q_ = PrimeBelow(length / 4);
    i_ = 0;
    j_ = m_;
    k_ = q_;
    buffer_ = std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(n_));

    // Characters count as signed bytes; position 0 of the cycle means the first one.
    auto character = [&](int t, int d) -> std::uint32_t {
        // Positions cycle over 1 .. length, with 0 taken as 1. The products wrap modulo 2^32.
        int position = (t + d) % (length + 1);
        if (position == 0) position = 1;
        const auto signedByte = static_cast<std::int8_t>(static_cast<unsigned char>(keyText_[position - 1]));
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(signedByte));
    };
    for (int t = 0; t < length; ++t) {
        const std::uint32_t v = character(t, 1) * character(t, 2) * character(t, 3) * character(t, 4) *
                                static_cast<std::uint32_t>(t + 2);
        // A key longer than n overwrites slot t % n, so later characters replace earlier ones.
        buffer_[t % n_] = v;
    }
    for (int c = 1; c <= 2 * n_ - 1; ++c) buffer_[c % n_] ^= buffer_[(c - 1) % n_];

    // For example, a 10-byte key gives n = 7, m = 3 and q = 1, so 21 steps are skipped.
    Skip(static_cast<std::uint64_t>(m_) * static_cast<std::uint64_t>(n_));
}

double Ranrot::Random()
{
    Step();
    // 1 + last / 2^32 assembled as an IEEE 754 double, then less 1: exactly last / 2^32.
    const std::uint64_t bits = (static_cast<std::uint64_t>((last_ >> 12) | 0x3FF00000u) << 32) |
                               static_cast<std::uint32_t>(last_ << 20);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value - 1.0;
}
