/*
 * Cipher cuts the text into blocks with Layout and runs them through a Generator built afresh from
 * the key. Each byte takes one draw for its substitution, positions may be shuffled with draws
 * from the same generator, and from level 1 on a checksum of the plain block sets how many steps
 * follow it. At level 2 a second pass handles the last block first, then the others backwards.
 * Decrypt replays the same draws in reverse order.
 */
#pragma once
// A plain, slow model of the cipher written straight from its description:
// a generator that tests every index on every step and draws through the
// floating-point value, and passes that work on whole strings. The engine's
// fast code must produce the same bytes, since ciphertexts are exchanged
// between implementations.
#include "charsets/TCharacterSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reference {

// Returns the largest odd prime below a, stopping at 3: 8 gives 7, 4 gives 3, and 3 or less gives
// 1.
inline int PrimeBelow(int a)
{
    for (int c = a - 1; c >= 3; --c) {
        if (c % 2 == 0) continue;
        bool prime = true;
        for (int d = 3; d * d <= c; d += 2)
            if (c % d == 0) prime = false;
        if (prime) return c;
    }
    return 1;
}

struct Generator
{
    explicit Generator(const std::string& key)
    {
        const int length = static_cast<int>(key.size());
        n = PrimeBelow(length);
        m = PrimeBelow(length / 2);
        const int q = PrimeBelow(length / 4);
        i = 0;
        j = m;
        k = q;
        buffer.assign(static_cast<std::size_t>(n), 0);
        for (int t = 0; t < length; ++t) {
            std::uint32_t v = static_cast<std::uint32_t>(t + 2);
            for (int d = 1; d <= 4; ++d) {
                // Positions wrap through 1..length, so the last key byte's word also takes key[0];
                // bytes above 127 multiply as negative values, and words past n fold onto t % n.
                int position = (t + d) % (length + 1);
                if (position == 0) position = 1;
                v *= static_cast<std::uint32_t>(static_cast<int>(static_cast<signed char>(key[position - 1])));
            }
            buffer[t % n] = v;
        }
        // Chains each word into the next around the ring, 2n - 1 times.
        for (int c = 1; c <= 2 * n - 1; ++c) buffer[c % n] ^= buffer[(c - 1) % n];
        for (long s = 0; s < static_cast<long>(m) * n; ++s) Step();
    }

    static std::uint32_t Rotl(std::uint32_t x, int r) { return (x << r) | (x >> (32 - r)); }

    // Writes the sum of the three rotated taps at i, then moves every tap down one, wrapping to n
    // - 1, so the ring is read backwards.
    void Step()
    {
        last = Rotl(buffer[k], 7) + Rotl(buffer[j], 13) + Rotl(buffer[i], 23);
        buffer[i] = last;
        if (--k < 0) k = n - 1;
        if (--i < 0) i = n - 1;
        if (--j < 0) j = n - 1;
    }

    double Random()
    {
        Step();
        return last / 4294967296.0;
    }

    // Floors count times last / 2^32, giving 0..count - 1; a last of 0xFFFFFFFF with count 1000
    // gives 999.
    int Draw(int count) { return static_cast<int>(Random() * count); }

    std::vector<std::uint32_t> buffer;
    int n, m, i, j, k;
    std::uint32_t last = 0;
};

struct Cipher
{
    // Keys under 5 bytes get the fixed suffix appended; index gives each member its rank in
    // ascending order and every other byte -1.
    Cipher(std::string key, const TCharacterSet& set, int shift, int percentage, bool dynamic)
        : key(key.size() < 5 ? key + "q#k?:7" : key), shift(shift), percentage(percentage), dynamic(dynamic)
    {
        for (int b = 0; b < 256; ++b) {
            index[b] = set[b] ? static_cast<int>(members.size()) : -1;
            if (set[b]) members.push_back(b);
        }
    }

    unsigned char Substitute(Generator& g, unsigned char c, int d)
    {
        const int size = static_cast<int>(members.size());
        // The second modulo keeps the result non-negative when d is -1.
        if (size == 256) return static_cast<unsigned char>(((c + d * g.Draw(256)) % 256 + 256) % 256);
        // The draw comes before the membership test, so a non-member still uses one and both
        // directions stay in step. With members a..z, 'y' (rank 24) and r = 5 give (24 + 5 + 26) %
        // 26 = 3, 'd'; going back, (3 - 5 + 26) % 26 = 24.
        const int r = g.Draw(size);
        if (index[c] < 0) return c;
        return static_cast<unsigned char>(members[(index[c] + d * r + size) % size]);
    }

    void SetUpPermutation(Generator& g, int length)
    {
        // A static permutation is reused only for blocks of blockSize bytes, so a shorter last
        // block gets its own.
        if (!dynamic && built && length == blockSize) return;
        if (percentage == 0) return;
        std::vector<int> pool(static_cast<std::size_t>(length));
        for (int t = 0; t < length; ++t) pool[t] = t;
        built = true;
        permutation.assign(static_cast<std::size_t>(length), 0);
        // Drawn positions come from a shrinking pool, with the last entry filling each gap, and
        // the rest follow in pool order; 32 bytes at 25 % take 8 draws.
        const int drawn = length * percentage / 100;
        int m = length - 1;
        for (int t = 0; t < drawn; ++t, --m) {
            const int x = g.Draw(m + 1);
            permutation[t] = pool[x];
            pool[x] = pool[m];
        }
        for (int t = drawn; t < length; ++t) permutation[t] = pool[t - drawn];
    }

    static void ChecksumSteps(Generator& g, const std::string& plain)
    {
        long sum = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) sum += static_cast<long>(i + 1) * static_cast<unsigned char>(plain[i]);
        sum %= 256;
        // Takes (sum of position times byte) mod 256 steps, at least one; "ab" gives (97 + 2 * 98)
        // % 256 = 37.
        for (long s = 0; s < (sum == 0 ? 1 : sum); ++s) g.Step();
    }

    // One block forward (d = +1, then permuted) or back (unpermuted, then d = -1).
    std::string Block(Generator& g, std::string in, int d)
    {
        SetUpPermutation(g, static_cast<int>(in.size()));
        const bool permute = percentage > 0;
        if (d < 0 && permute) {
            std::string undone = in;
            for (std::size_t t = 0; t < in.size(); ++t) undone[permutation[t]] = in[t];
            in = undone;
        }
        std::string out = in;
        for (std::size_t i = 0; i < in.size(); ++i) out[i] = static_cast<char>(Substitute(g, static_cast<unsigned char>(in[i]), d));
        if (d > 0 && permute) {
            std::string moved = out;
            for (std::size_t t = 0; t < out.size(); ++t) moved[t] = out[permutation[t]];
            out = moved;
        }
        // Both directions checksum the unpermuted plain block: the input going forward, the output
        // going back.
        if (shift != 0) ChecksumSteps(g, d > 0 ? in : out);
        return out;
    }

    std::string Diffused(Generator& g, const std::string& in, int d)
    {
        std::string out = in;
        for (int i = static_cast<int>(in.size()) - 1; i >= 0; --i) {
            out[i] = static_cast<char>(Substitute(g, static_cast<unsigned char>(in[i]), d));
            // The steps after each byte depend on its plain value, so every byte to its left draws
            // from a state set by all bytes to its right.
            const int plain = static_cast<unsigned char>(d > 0 ? in[i] : out[i]);
            for (int s = 0; s < ((i + 1) * plain) % 256 + 1; ++s) g.Step();
        }
        return out;
    }

    // Plain substitution of a block with checksum steps, no permutation.
    std::string Plain(Generator& g, const std::string& in, int d)
    {
        std::string out = in;
        for (std::size_t i = 0; i < in.size(); ++i) out[i] = static_cast<char>(Substitute(g, static_cast<unsigned char>(in[i]), d));
        ChecksumSteps(g, d > 0 ? in : out);
        return out;
    }

    std::string Encrypt(const std::string& text)
    {
        Layout(text.size());
        std::string first;
        {
            Generator g(key);
            for (long b = 0; b <= lastBlock; ++b) first += Block(g, text.substr(b * blockSize, blockSize), +1);
        }
        if (shift != 2) return first;
        Generator g(key);
        // The second pass uses a fresh generator and takes the last block first, so the draws of
        // every earlier block follow that block's steps.
        std::string out = Diffused(g, first.substr(lastBlock * blockSize), +1);
        for (long b = lastBlock - 1; b >= 0; --b) out += Plain(g, first.substr(b * blockSize, blockSize), +1);
        return out;
    }

    std::string Decrypt(const std::string& text)
    {
        Layout(text.size());
        if (shift != 2) {
            Generator g(key);
            std::string out;
            for (long b = 0; b <= lastBlock; ++b) out += Block(g, text.substr(b * blockSize, blockSize), -1);
            return out;
        }
        // The ciphertext holds the last block first, then the others from lastBlock - 1 down to 0.
        const std::size_t lastLength = text.size() - lastBlock * blockSize;
        // Undoes the second pass into blocks by index, then replays the first pass in forward
        // order.
        std::vector<std::string> blocks(static_cast<std::size_t>(lastBlock + 1));
        {
            Generator g(key);
            blocks[lastBlock] = Diffused(g, text.substr(0, lastLength), -1);
            for (long b = lastBlock - 1, at = static_cast<long>(lastLength); b >= 0; --b, at += blockSize)
                blocks[b] = Plain(g, text.substr(at, blockSize), -1);
        }
        Generator g(key);
        std::string out;
        for (long b = 0; b <= lastBlock; ++b) out += Block(g, blocks[b], -1);
        return out;
    }

    // Halves from 32768 until below the size, then once more if it halved at all: 100 bytes give
    // 64, then 32; 32769 keep 32768; 1 byte gets 1, and an empty input leaves lastBlock at -1.
    void Layout(std::size_t size)
    {
        blockSize = 32768;
        while (blockSize > 0 && static_cast<std::size_t>(blockSize) >= size) blockSize /= 2;
        if (blockSize < 32768) blockSize /= 2;
        if (blockSize == 0) blockSize = 1;
        lastBlock = static_cast<long>((size + blockSize - 1) / blockSize) - 1;
    }

    std::string key;
    int shift, percentage;
    bool dynamic;
    int index[256];
    std::vector<int> members;
    std::vector<int> permutation;
    bool built = false;
    int blockSize = 0;
    long lastBlock = 0;
};

} // namespace reference
