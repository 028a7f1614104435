#include "keys/LongestStorablePrefix.h"

std::size_t LongestStorablePrefix(std::size_t tooLong, const std::function<bool(std::size_t)>& fits)
{
    // Invariant: lengths up to good fit (0 is taken to fit), tooLong does not.
    std::size_t good = 0;
    std::size_t bad = tooLong;
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        if (fits(middle))
            good = middle;
        else
            bad = middle;
    }
    return good;
}
