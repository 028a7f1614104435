// Preparing and restoring a text takes one pass, which must give what the
// three replacements give when made one after the other.
#include "engine/text/TextPreparation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Texts made of the bytes that the replacements look for or make, in every
// order, so that pairs form, overlap and break in all the ways they can.
std::string TextOf(const std::string& alphabet, std::mt19937& random)
{
    std::string text(random() % 24, '\0');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
}

} // namespace

TEST(TextPreparationInOnePass, GivesWhatTheReplacementsInTurnGive)
{
    std::mt19937 random(2024);
    const std::string plainBytes = "\r\n \tab";
    const std::string anyBytes = "\r\n \ta\xA5\xFE\xDE\xD0";
    for (int round = 0; round < 20000; ++round) {
        const std::string plain = TextOf(plainBytes, random);
        EXPECT_EQ(PrepareForEncryption(plain),
                  ReplaceAll(ReplaceAll(ReplaceAll(plain, "\r\n", "\xA5\xFE"), " ", "\xDE"), "\t", "\xD0"))
            << testing::PrintToString(plain);

        const std::string received = TextOf(anyBytes, random);
        EXPECT_EQ(PrepareForDecryption(received), ReplaceAll(ReplaceAll(ReplaceAll(received, "\r\n", ""), " ", ""), "\t", ""))
            << testing::PrintToString(received);
        EXPECT_EQ(RestoreForDisplay(received),
                  ReplaceAll(ReplaceAll(ReplaceAll(received, "\xA5\xFE", "\r\n"), "\xDE", " "), "\xD0", "\t"))
            << testing::PrintToString(received);
    }
}
