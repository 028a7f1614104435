// Texts watched in the window travel with their white space as reserved bytes.
#include "core/engine/RecordingDisplay.h"

#include "engine/text/TextPreparation.h"
#include "engine/Viginere.h"

#include <gtest/gtest.h>

namespace {

// Parameters for a watched text run. Display is on, so the text goes through the white-space
// preparation, and every run built here shares one key, so an encryption and a decryption made
// from it match.
CipherParameters Watched(const std::string& text)
{
    CipherParameters p;
    p.key = "prepared";
    p.input = text;
    p.display = true;
    p.textPercentage = 25;
    p.textDynamic = true;
    return p;
}

} // namespace

TEST(TextPreparation, ReplacesAndRestoresWhiteSpace)
{
    struct Case
    {
        std::string plain, prepared;
    };
    // Each prepared text must restore to exactly its plain text, so the mapping has to be
    // reversible. A lone CR or LF passes through unchanged in both directions.
    const Case cases[] = {
        {"a b\t\r\n", "a\xDE" "b\xD0\xA5\xFE"},
        {"lone\rCR and\nLF", "lone\rCR\xDE" "and\nLF"},   // only CR LF pairs are line breaks
        {"\r\r\n\n", "\r\xA5\xFE\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrepareForEncryption(c.plain), c.prepared);
        EXPECT_EQ(RestoreForDisplay(c.prepared), c.plain);
    }
    // Preparing for decryption drops blanks, tabs and CR LF pairs, so cipher text that a mail
    // program rewrapped or indented still decrypts. A lone CR or LF is kept.
    EXPECT_EQ(PrepareForDecryption(" ab\r\n\tc d\r\n\r\n"), "abcd");
    EXPECT_EQ(PrepareForDecryption("a\rb\nc"), "a\rb\nc");
    // ReplaceAll works left to right and does not rescan what it wrote. "aaaa" holds two separate
    // matches, each of which becomes "a", giving "aa" and not "a". An empty pattern leaves the
    // text unchanged.
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

// When a text holds more than one reserved byte, the message names the one the check tests first,
// not the first by position. "\xFE\xA5" names the A5 byte even though FE comes first.
TEST(TextPreparation, RefusesTextsHoldingAReservedByteNamingTheFirstInTestOrder)
{
    const std::pair<std::string, char> cases[] = {
        {"x\xFEy", '\xFE'}, {"\xD0\xDE", '\xDE'}, {"\xFE\xA5", '\xA5'}, {"tab \xD0", '\xD0'}};
    for (const auto& [text, named] : cases) {
        try {
            PrepareForEncryption(text);
            ADD_FAILURE() << "accepted";
        } catch (const Viginere_Errors& error) {
            // The whole message is compared, including its CR LF breaks, with the refused byte
            // spliced in raw.
            EXPECT_EQ(error.Message(), std::string("The text cannot be encrypted because it contains a reserved character: ") +
                                           named +
                                           "\r\nPerhaps this text is already encrypted? If not, save the text in a file "
                                           "first\r\nand then encrypt the file instead. Files have no such limitations.");
        }
    }
}

TEST(TextPreparation, AWatchedCipherTextSurvivesRewrappingAndIndenting)
{
    // The plain text holds blanks, a tab and CR LF pairs, so every kind of white space is
    // exercised.
    const std::string plain = "Dear Ann,\r\n\tthe key is under the mat.\r\nBob @ home";
    const std::string encrypted = RunCipher(Watched(plain), true);
    // Each white-space byte is replaced by one byte, and a CR LF pair by two, so the cipher text
    // keeps the plain text's length.
    ASSERT_EQ(encrypted.size(), plain.size());
    // The cipher text holds no white space at all, which is why any white space the receiver finds
    // can be stripped.
    EXPECT_EQ(encrypted.find_first_of(" \t\r\n"), std::string::npos);

    std::string rewrapped;
    // Putting a CR LF, two blanks and a tab before every tenth byte imitates rewrapping and
    // indenting.
    for (std::size_t i = 0; i < encrypted.size(); ++i) rewrapped += (i % 10 == 0 ? "\r\n  \t" : "") + encrypted.substr(i, 1);
    // Both the untouched cipher text and the rewrapped one with a trailing break must decrypt to
    // the plain text.
    for (const std::string& received : {encrypted, rewrapped + "\r\n"})
        EXPECT_EQ(RunCipher(Watched(received), false), plain);
}

TEST(TextPreparation, UnwatchedRunsTransformTheTextAsItIs)
{
    // The text holds a reserved byte that a watched run would refuse. With display off, no
    // preparation is made, so it is accepted.
    CipherParameters p = Watched("a b\xFE");
    p.display = false;
    RecordingDisplay display;
    const std::string encrypted = RunCipher(p, true, &display);
    EXPECT_EQ(encrypted[1], ' ');   // the blank is no member of the text set and stays
    // An unwatched run leaves the recording display untouched, both when encrypting and when
    // decrypting.
    EXPECT_TRUE(display.Untouched());
    p.input = encrypted;
    EXPECT_EQ(RunCipher(p, false, &display), "a b\xFE");
    EXPECT_TRUE(display.Untouched());
}

TEST(WatchedRun, AWatchedRunShowsItsStepsAndProgress)
{
    // 100 000 bytes at level Full: 4 blocks in each of two passes.
    CipherParameters p = Watched(std::string(100000, 'x'));
    // With shift 2, the statuses show two rounds of initializing and encrypting.
    p.shift = 2;
    RecordingDisplay display;
    const std::string encrypted = RunCipher(p, true, &display);
    EXPECT_EQ(display.statuses,
              (std::vector<std::string>{"Preparing the plain text for encryption...", "Initializing Cindral with your key...",
                                        "Encrypting...", "Initializing Cindral with your key...", "Encrypting...",
                                        "Cleaning up..."}));
    // A single progress range of 0 to 1000 is set for the whole run.
    EXPECT_EQ(display.ranges, (std::vector<std::pair<int, int>>{{0, 1000}}));
    // There are eight positions, one per block, and the last reaches 1000. The eight event rounds
    // match them.
    EXPECT_EQ(display.positions, (std::vector<int>{163, 327, 491, 500, 508, 672, 836, 1000}));
    EXPECT_EQ(display.eventRounds, 8);

    RecordingDisplay decrypting;
    p.shift = 0;
    // This is encrypted again with shift 0 but without a display, so that only the decryption is
    // recorded.
    p.input = RunCipher(p, true);
    RunCipher(p, false, &decrypting);
    EXPECT_EQ(decrypting.statuses,
              (std::vector<std::string>{"Preparing the encrypted text for decryption...",
                                        "Initializing Cindral with your key...", "Decrypting...",
                                        "Preparing the plain text for display...", "Cleaning up..."}));
    // Decryption is a single pass of four blocks rising to 1000, followed by preparing the plain
    // text for display.
    EXPECT_EQ(decrypting.positions, (std::vector<int>{327, 655, 983, 1000}));
}
