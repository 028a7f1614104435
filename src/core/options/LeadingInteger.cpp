/*
 * Accumulates the digits in a long long that is never let past INT_MAX + 1, so no count of digits
 * can overflow it.
 */
#include "options/LeadingInteger.h"

#include <cctype>
#include <climits>

int LeadingInteger(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    // INT_MAX + 1 is kept so that, with a 32-bit int, "-2147483648" gives INT_MIN exactly, while
    // "2147483648" saturates to INT_MAX.
    if (negative) return value > INT_MAX ? INT_MIN : -static_cast<int>(value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
