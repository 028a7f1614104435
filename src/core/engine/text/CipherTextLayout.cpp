/*
 * Three separate text conversions, each building a new string in one left-to-right pass and
 * leaving its input unchanged.
 */
#include "engine/text/CipherTextLayout.h"

std::string WrapCipherText(const std::string& text, std::size_t width)
{
    std::string wrapped;
    // The reserve is an upper bound of two bytes per possible break; for example, 150 characters
    // at width 72 reserve 150 + 2*3 = 156.
    wrapped.reserve(text.size() + 2 * (text.size() / width + 1));
    std::size_t pos = 0;
    // The loop breaks only while more than width characters remain, so 144 characters at width 72
    // end with no trailing CR LF.
    while (text.size() - pos > width) {
        wrapped.append(text, pos, width);
        wrapped += "\r\n";
        pos += width;
    }
    wrapped.append(text, pos, std::string::npos);
    return wrapped;
}

std::string LineBreaksToCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // This skips the LF of a CR LF, so the pair gives one CR LF, not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string CrLfToLineFeeds(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}
