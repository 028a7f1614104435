/*
 * Checks the single-byte charset conversions three ways: every non-zero byte goes to UTF-8 and
 * back unchanged, chosen bytes map to and from fixed code points in both directions, and
 * characters with no byte, like malformed UTF-8, yield no value.
 */
#include "charsets/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteSurvivesTheTripThroughUnicode)
{
    // Byte 0 is left out; each of the other 255 bytes must come back as exactly the same one-byte
    // string.
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Windows1252ToUtf8(byte);
        const auto back = Windows1252FromUtf8(utf8);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, byte) << b;
    }
}

TEST(Windows1252, HighControlsFollowTheTable)
{
    struct Case { unsigned char byte; char32_t codePoint; };
    const Case cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA5, 0x00A5}, {0xFE, 0x00FE}, {'A', 'A'},
    };
    for (const auto& c : cases) {
        // Both directions are checked for every case, so each listed byte and code point must map
        // to each other.
        EXPECT_EQ(Windows1252ToUnicode(c.byte), c.codePoint) << int(c.byte);
        EXPECT_EQ(UnicodeToWindows1252(c.codePoint), c.byte) << int(c.byte);
    }
}

TEST(Windows1252, CharactersWithoutAByteAreRefusedAndNamed)
{
    std::string offending;
    EXPECT_FALSE(Windows1252FromUtf8("ab\xE2\x82\xAC" "c\xE2\x98\x83", &offending).has_value());
    EXPECT_EQ(offending, "\xE2\x98\x83");   // the snowman, not the euro sign before it

    EXPECT_FALSE(UnicodeToWindows1252(0x0080).has_value());   // C1 control that the table moved
    EXPECT_FALSE(Windows1252FromUtf8("\xC3").has_value());     // truncated sequence
    EXPECT_FALSE(Windows1252FromUtf8("\xC0\xAF").has_value()); // overlong form
}
