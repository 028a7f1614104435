/*
 * Checks that cipher text is broken into CR LF separated lines of at most 72 characters with no
 * break after the last line, and that line breaks turn into CR LF and back again.
 */
#include "engine/text/CipherTextLayout.h"

#include <gtest/gtest.h>

TEST(CipherTextLayout, WrapsIntoLinesOf72WithoutATrailingBreak)
{
    struct Case { std::size_t length; std::vector<std::size_t> lines; };
    const Case cases[] = {{0, {0}}, {72, {72}}, {73, {72, 1}}, {144, {72, 72}}, {150, {72, 72, 6}}};
    for (const auto& c : cases) {
        const std::string wrapped = WrapCipherText(std::string(c.length, 'x'));
        std::vector<std::size_t> lines;
        std::size_t start = 0;
        // Each CR LF found ends one line, and whatever follows the last break is the final line.
        // An empty input therefore gives one line of length 0, and 144 characters give exactly two
        // lines, which shows that no break is added at the end.
        for (std::size_t pos; (pos = wrapped.find("\r\n", start)) != std::string::npos; start = pos + 2)
            lines.push_back(pos - start);
        lines.push_back(wrapped.size() - start);
        EXPECT_EQ(lines, c.lines) << c.length;
    }
}

TEST(CipherTextLayout, LineBreaksBecomeCrLfAndBack)
{
    // A bare LF, a bare CR and a CR LF pair each become one CR LF, so "\r\r\n" gives two breaks.
    EXPECT_EQ(LineBreaksToCrLf("a\nb\r\nc\rd\r\r\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
    // Only CR LF pairs turn back into LF. A lone CR is left as it is.
    EXPECT_EQ(CrLfToLineFeeds("a\r\nb\rc\nd\r\n"), "a\nb\rc\nd\n");
    EXPECT_EQ(CrLfToLineFeeds(LineBreaksToCrLf("one\ntwo\n")), "one\ntwo\n");
}
