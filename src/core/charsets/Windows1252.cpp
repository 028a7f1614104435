/*
 * Converts between UTF-8 and 8-bit Windows-1252 text. DecodeUtf8 reads one scalar value.
 * UnicodeToWindows1252 maps it to a byte: values below 0x80 and in 0xA0–0xFF keep their number,
 * and the rest are searched for in the 32-entry table. Windows1252FromUtf8 loops these two and
 * stops at the first failure. The reverse direction maps only 0x80–0x9F through the table and
 * encodes with AppendUtf8, so it cannot fail.
 */
#include "charsets/Windows1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the unused positions map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The length is chosen by range. For example, U+00E9 is below 0x800 and becomes 0xC3 0xA9 (0xE9>>6
// = 3, 0xE9&0x3F = 0x29).
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::optional<char32_t> DecodeUtf8(const std::string& s, std::size_t& pos)
{
    // Reads s[pos] without a bounds check, so pos must be below s.size(). The loop in
    // Windows1252FromUtf8 keeps this.
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t cp = 0;
    // A lead byte of the form 10xxxxxx (a stray continuation) or 0xF8 and above matches no branch
    // and is rejected.
    if (lead < 0x80) { cp = lead; }
    else if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1F; extra = 1; }
    else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0F; extra = 2; }
    else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07; extra = 3; }
    else return std::nullopt;
    // The continuation bytes must lie inside s. A two-byte lead at pos = size-1 gives pos+1 >=
    // size and is rejected.
    if (pos + extra >= s.size() && extra > 0) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms fail the minimum for their length: C0 80 decodes to 0, which is below 0x80.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // pos moves only on success, so a failed decode leaves it at the lead byte.
    pos += 1 + extra;
    return cp;
}

std::optional<unsigned char> UnicodeToWindows1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<unsigned char>(codePoint);
    // The unused positions hold their own code points, so U+0081 and the others find their bytes
    // here.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

char32_t Windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// On a decode failure, offending gets only the lead byte. On an unmappable character, it gets the
// whole sequence. Each character yields at most one byte, so utf8.size() is enough to reserve.
std::optional<std::string> Windows1252FromUtf8(const std::string& utf8, std::string* offending)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto cp = DecodeUtf8(utf8, pos);
        if (!cp) {
            if (offending) *offending = utf8.substr(start, 1);
            return std::nullopt;
        }
        const auto byte = UnicodeToWindows1252(*cp);
        if (!byte) {
            if (offending) *offending = utf8.substr(start, pos - start);
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string Windows1252ToUtf8(const std::string& text)
{
    std::string out;
    // Only a hint: three-byte characters can exceed it, and the string then grows.
    out.reserve(text.size() * 2);
    for (char c : text) AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}
