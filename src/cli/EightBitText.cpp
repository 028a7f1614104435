#include "cli/EightBitText.h"

#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/RunFailure.h"

#include <cstdio>
#include <optional>

namespace {

// The code point of the UTF-8 sequence at position, and its length; none
// when the bytes there are not UTF-8 (a stray continuation byte, a sequence
// cut short, too long a form, a surrogate, beyond U+10FFFF).
std::optional<std::pair<char32_t, std::size_t>> DecodeAt(const std::string& utf8, std::size_t position)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(position);
    if (lead < 0x80) return std::pair(char32_t{lead}, std::size_t{1});
    std::size_t length = 0;
    char32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (position + length > utf8.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(position + i) & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (byte(position + i) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kShortest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return std::pair(codePoint, length);
}

std::string CodePointName(char32_t codePoint)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

} // namespace

std::string EightBitFromUtf8(const std::string& utf8, const std::string& what, TextKind kind)
{
    std::string text;
    text.reserve(utf8.size());
    std::size_t characters = 0;
    for (std::size_t position = 0; position < utf8.size();) {
        const auto decoded = DecodeAt(utf8, position);
        if (!decoded) throw CliFailure(CliMessages::NotUtf8(what, position + 1));
        ++characters;
        const auto byte = UnicodeToWindows1252(decoded->first);
        if (!byte) {
            throw CliFailure(kind == TextKind::Secret
                                 ? CliMessages::SecretCharacterWithoutByte(what, characters)
                                 : CliMessages::CharacterWithoutByte(what, CodePointName(decoded->first), characters));
        }
        text += static_cast<char>(*byte);
        position += decoded->second;
    }
    return text;
}
