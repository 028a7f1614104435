/*
 * Converts UTF-8 text from outside into the program's 8-bit text. Each decoded code point is
 * mapped to its Windows-1252 byte. The first failure, whether undecodable bytes or a character
 * without a byte, wipes the partial result and throws CliFailure.
 */
#include "cli/EightBitText.h"

#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/RunFailure.h"
#include "secrets/StringWipe.h"

#include <cstdio>

namespace {

std::string CodePointName(char32_t codePoint)
{
    // "U+" and at least four hex digits, so U+FEFF; 16 bytes hold any 32-bit value with its
    // terminator.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

} // namespace

std::string EightBitFromUtf8(const std::string& utf8, const std::string& what, TextKind kind)
{
    std::string text;
    // Each code point takes at least one UTF-8 byte and gives exactly one byte, so the result
    // never outgrows the input.
    text.reserve(utf8.size());
    std::size_t characters = 0;
    for (std::size_t position = 0; position < utf8.size();) {
        const auto codePoint = DecodeUtf8(utf8, position);
        if (!codePoint) {
            WipeString(text);
            // position + 1 names the byte counted from one.
            throw CliFailure(CliMessages::NotUtf8(what, position + 1));
        }
        // Counts the character being converted, so after "ab" a character without a byte is
        // reported as character 3.
        ++characters;
        const auto byte = UnicodeToWindows1252(*codePoint);
        if (!byte) {
            // The part converted so far may be part of a key.
            WipeString(text);
            throw CliFailure(kind == TextKind::Secret
                                 ? CliMessages::SecretCharacterWithoutByte(what, characters)
                                 : CliMessages::CharacterWithoutByte(what, CodePointName(*codePoint), characters));
        }
        text += static_cast<char>(*byte);
    }
    return text;
}
