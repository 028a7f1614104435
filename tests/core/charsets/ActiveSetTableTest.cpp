/*
 * Checks the process-wide table of active character sets: the built-in text and file sets it
 * starts with, that replacing the text flags hands back the previous ones without touching the
 * file family, and that ScopedTextFlags puts the text flags back when its scope is left by an
 * exception. The table is shared by all tests in the process, so tests that change it restore it
 * themselves.
 */
#include "charsets/ActiveSetTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ActiveSetTable, BuiltInSets)
{
    const TCharacterSet text = BuiltInDefault(sfText);
    // 180 members. The exclusions below include the control bytes 0, 9, 10 and 13, the blank 32,
    // the apostrophe 39, @ 64 and 127.
    EXPECT_EQ(MemberCount(text), 180u);
    for (int b : {32, 39, 64, 0, 9, 10, 13, 127, 160, 168, 171, 174, 182, 187}) EXPECT_FALSE(text[b]) << b;
    for (int b : {33, 38, 40, 63, 65, 126, 161, 165, 169, 175, 183, 188, 208, 222, 254, 255}) EXPECT_TRUE(text[b]) << b;
    EXPECT_EQ(MemberCount(BuiltInDefault(sfFile)), 256u);
    // Until the start-up load runs, the table holds the built-in sets.
    EXPECT_EQ(GetActiveFlags(sfText), text);
    EXPECT_EQ(GetActiveFlags(sfFile), BuiltInDefault(sfFile));
}

TEST(ActiveSetTable, ReplacingTextFlagsAndRestoringThemLeavesBothFamiliesAsTheyWere)
{
    TCharacterSet digits{};
    for (int b = '0'; b <= '9'; ++b) digits[b] = true;
    TCharacterSet fileSet = BuiltInDefault(sfFile);
    fileSet[0] = false;
    SetActiveFlags(sfFile, fileSet);

    const TCharacterSet before = GetActiveFlags(sfText);
    // ReplaceTextFlags returns the flags it replaced, which is what lets the caller restore them
    // with SetActiveFlags.
    const TCharacterSet previous = ReplaceTextFlags(digits);
    EXPECT_EQ(previous, before);
    EXPECT_EQ(GetActiveFlags(sfText), digits);
    EXPECT_EQ(GetActiveFlags(sfFile), fileSet);
    SetActiveFlags(sfText, previous);
    EXPECT_EQ(GetActiveFlags(sfText), before);
    EXPECT_EQ(GetActiveFlags(sfFile), fileSet);
    // Puts the file family back, since the table outlives this test.
    SetActiveFlags(sfFile, BuiltInDefault(sfFile));
}

TEST(ActiveSetTable, ScopedTextFlagsRestoreAlsoWhenTheRunInsideFails)
{
    const TCharacterSet before = GetActiveFlags(sfText);
    try {
        // The empty set is active only inside the try block, and leaving it by the throw must
        // restore the text flags.
        ScopedTextFlags flags(TCharacterSet{});
        EXPECT_EQ(MemberCount(GetActiveFlags(sfText)), 0u);
        throw std::runtime_error("run failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(GetActiveFlags(sfText), before);
}
