#include "engine/text/TextPreparation.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"

namespace {
const std::string kCrLfStandIn = "\xA5\xFE";
const std::string kBlankStandIn = "\xDE";
const std::string kTabStandIn = "\xD0";
} // namespace

std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with)
{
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

namespace {

// Replaces every pair a b by the pair c d, left to right.
void ReplacePairs(std::string& text, char a, char b, char c, char d)
{
    for (std::size_t i = text.find(a); i != std::string::npos && i + 1 < text.size(); i = text.find(a, i + 1)) {
        if (text[i + 1] != b) continue;
        text[i] = c;
        text[++i] = d;
    }
}

// Replaces every byte a by c and every byte b by d.
void ReplaceBytes(std::string& text, char a, char c, char b, char d)
{
    for (char& x : text) x = x == a ? c : x == b ? d : x;
}

} // namespace

// The functions below work in place on the text handed to them; they give
// what the three ReplaceAll calls in their comments give one after the other,
// since no replacement makes a byte that another one looks for.

std::string PrepareForEncryption(std::string text)
{
    // ReplaceAll(CR LF -> A5 FE), then (SP -> DE), then (HT -> D0).
    for (char reserved : {'\xDE', '\xA5', '\xFE', '\xD0'})
        if (text.find(reserved) != std::string::npos)
            throw Viginere_Errors(EngineMessages::ReservedCharacter(reserved));
    ReplacePairs(text, '\r', '\n', kCrLfStandIn[0], kCrLfStandIn[1]);
    ReplaceBytes(text, ' ', kBlankStandIn[0], '\t', kTabStandIn[0]);
    return text;
}

std::string PrepareForDecryption(std::string text)
{
    // ReplaceAll(CR LF -> nothing), then (SP -> nothing), then (HT -> nothing):
    // a CR and an LF that only meet once a blank between them is gone stay.
    std::size_t kept = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        else if (c != ' ' && c != '\t')
            text[kept++] = c;
    }
    text.resize(kept);
    return text;
}

std::string RestoreForDisplay(std::string text)
{
    // ReplaceAll(A5 FE -> CR LF), then (DE -> SP), then (D0 -> HT).
    ReplacePairs(text, kCrLfStandIn[0], kCrLfStandIn[1], '\r', '\n');
    ReplaceBytes(text, kBlankStandIn[0], ' ', kTabStandIn[0], '\t');
    return text;
}
