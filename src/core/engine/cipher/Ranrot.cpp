#include "engine/cipher/Ranrot.h"

#include "secrets/SecretAllocator.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// The widest path's width: vector groups start at multiples of it, so the line
// starts on a 64-byte boundary, and a run may make this many words past its end.
constexpr std::size_t kWidest = 16;

} // namespace

int PrimeBelow(int a)
{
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

Ranrot::Ranrot(std::string_view keyText)
{
    // Below 4 bytes the buffer would hold a single word while the second tap
    // starts at 1, outside it.
    if (keyText.size() < 4) throw Ranrot_InitError();
    try {
        Seed(keyText);
    } catch (const std::bad_alloc&) {
        throw Ranrot_InitError();
    } catch (const std::length_error&) {
        throw Ranrot_InitError();
    }
}

void Ranrot::Seed(std::string_view keyText)
{
    if (keyText.size() > static_cast<std::size_t>(INT32_MAX / 2)) throw Ranrot_InitError();
    const int length = static_cast<int>(keyText.size());
    const int n = PrimeBelow(length);
    lags_ = {n, PrimeBelow(length / 2), PrimeBelow(length / 4)};
    path_ = EnginePathForThirdTap(lags_.q);
    run_ = RanrotRunFor(path_);

    // The seeded ring, write index at 0, second tap at m, third at q. It is
    // the key in another form: locked, and wiped on every way out.
    std::vector<std::uint32_t, SecretAllocator<std::uint32_t>> ring(static_cast<std::size_t>(n));
    // Characters count as signed bytes; position 0 of the cycle means the first one.
    auto character = [&](int t, int d) -> std::uint32_t {
        int position = (t + d) % (length + 1);
        if (position == 0) position = 1;
        const auto signedByte = static_cast<std::int8_t>(static_cast<unsigned char>(keyText[position - 1]));
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(signedByte));
    };
    for (int t = 0; t < length; ++t) {
        const std::uint32_t v = character(t, 1) * character(t, 2) * character(t, 3) * character(t, 4) *
                                static_cast<std::uint32_t>(t + 2);
        ring[static_cast<std::size_t>(t % n)] = v;
    }
    for (int c = 1; c <= 2 * n - 1; ++c)
        ring[static_cast<std::size_t>(c % n)] ^= ring[static_cast<std::size_t>((c - 1) % n)];

    // The line: the margin that a run reads before the last n words, those
    // words, room for kLongestRun words or twice the ring, whichever is more
    // (with what MoveToFront's alignment costs), and the words a vector path
    // may make past the last run.
    const std::size_t ringLength = static_cast<std::size_t>(n);
    const std::size_t room = std::max(kLongestRun, 2 * ringLength);
    limit_ = kRanrotRunMargin + ringLength + kWidest + room;
    const std::size_t capacity = limit_ + kWidest;
    storage_.assign(capacity + kWidest, 0);
    const auto address = reinterpret_cast<std::uintptr_t>(storage_.data());
    words_ = storage_.data() + (64 - address % 64) % 64 / sizeof(std::uint32_t);

    // Slot i - t of the ring (t = 0 .. n - 1, counted modulo n) is the word the
    // first step reads n - t steps back: it goes n - t places before the first
    // new word, whose place is a multiple of kWidest, so that a vector path
    // never makes a seeded word again.
    made_ = (kRanrotRunMargin + ringLength + kWidest - 1) / kWidest * kWidest;
    const std::size_t first = made_ - ringLength;
    for (std::size_t t = 0; t < ringLength; ++t) words_[first + t] = ring[(ringLength - t) % ringLength];

    Skip(static_cast<std::uint64_t>(lags_.m) * static_cast<std::uint64_t>(n));
}

void Ranrot::MoveToFront()
{
    // What a run reads: the last n words and the margin before them. Moving by
    // a multiple of kWidest keeps the groups' starting places where they were.
    // Called only when the line is nearly full, so the words kept lie at least
    // kWidest places from its start and the move frees at least the room.
    const std::size_t keep = static_cast<std::size_t>(lags_.n) + kRanrotRunMargin;
    const std::size_t from = made_ - keep;
    const std::size_t shift = from / kWidest * kWidest;
    std::memmove(words_ + from - shift, words_ + from, keep * sizeof(std::uint32_t));
    made_ -= shift;
}

const std::uint32_t* Ranrot::Produce(std::size_t count)
{
    if (made_ + count > limit_) MoveToFront();
    const std::size_t start = made_;
    if (count > 0) {
        run_(words_, start, start + count, lags_);
        made_ += count;
        last_ = words_[made_ - 1];
    }
    return words_ + start;
}

void Ranrot::Skip(std::uint64_t count)
{
    while (count > 0) {
        const std::size_t run = count > kLongestRun ? kLongestRun : static_cast<std::size_t>(count);
        Produce(run);
        count -= run;
    }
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
