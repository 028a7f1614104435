/*
 * Converts text for the cipher and back. Text to be encrypted has its line breaks, blanks and tabs
 * replaced by reserved byte sequences, and text to be decrypted has them removed. Decrypted output
 * has them restored. All three go through ReplaceAll, which copies the text between matches.
 */
#include "engine/TextPreparation.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"

namespace {
const std::string kCrLf = "\r\n";
const std::string kCrLfStandIn = "\xA5\xFE";
const std::string kBlankStandIn = "\xDE";
const std::string kTabStandIn = "\xD0";
} // namespace

std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with)
{
    // An empty pattern would be found at every position and the search would never move on, so the
    // text is returned unchanged.
    if (what.empty()) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t found = text.find(what); found != std::string::npos; found = text.find(what, from)) {
        out.append(text, from, found - from);
        out += with;
        from = found + what.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string PrepareForEncryption(const std::string& text)
{
    // A text that already holds one of these bytes could not be given back exactly after
    // decryption, so it is refused.
    for (char reserved : {'\xDE', '\xA5', '\xFE', '\xD0'})
        if (text.find(reserved) != std::string::npos)
            throw Viginere_Errors(EngineMessages::ReservedCharacter(reserved));
    std::string prepared = ReplaceAll(text, kCrLf, kCrLfStandIn);
    prepared = ReplaceAll(prepared, " ", kBlankStandIn);
    return ReplaceAll(prepared, "\t", kTabStandIn);
}

std::string PrepareForDecryption(const std::string& text)
{
    std::string prepared = ReplaceAll(text, kCrLf, "");
    prepared = ReplaceAll(prepared, " ", "");
    return ReplaceAll(prepared, "\t", "");
}

std::string RestoreForDisplay(const std::string& text)
{
    std::string restored = ReplaceAll(text, kCrLfStandIn, kCrLf);
    restored = ReplaceAll(restored, kBlankStandIn, " ");
    return ReplaceAll(restored, kTabStandIn, "\t");
}
