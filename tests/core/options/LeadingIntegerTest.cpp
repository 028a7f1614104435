/*
 * Checks, case by case, that LeadingInteger skips leading blanks, reads an optional sign and
 * digits, stops at the first other character, gives 0 when no digit follows, and clamps overflow
 * to INT_MAX or INT_MIN.
 */
#include "options/LeadingInteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(LeadingIntegerTest, ReadsTheIntegerAtTheStartAndNeverFails)
{
    const struct
    {
        std::string text;
        int value;
    } cases[] = {
        {"25", 25},          {"150", 150},       {"-3", -3},         {"12abc", 12},
        {"  \t7", 7},        {"+8", 8},          {"", 0},            {"abc", 0},
        {"-", 0},            {"- 5", 0},         {"3 4", 3},         {"007", 7},
        {"99999999999", INT_MAX},                {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},                 {"-2147483648", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << '"' << c.text << '"';
}
