#include "cli/EightBitText.h"

#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/RunFailure.h"

std::string EightBitFromUtf8(const std::string& utf8, const std::string& what)
{
    std::string offending;
    auto text = Windows1252FromUtf8(utf8, &offending);
    if (!text) {
        // Every character below U+0100 has a byte, so a one-byte offender is
        // a byte that does not start a valid UTF-8 sequence.
        if (offending.size() == 1) throw CliFailure(CliMessages::NotUtf8(what));
        throw CliFailure(CliMessages::CharacterWithoutByte(what, offending));
    }
    return std::move(*text);
}
