// Text mode end to end: standard input to standard output.
#include "CliFixture.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/Windows1252.h"
#include "engine/text/CipherTextLayout.h"
#include "engine/Viginere.h"
#include "settings/TSettingsStore.h"

namespace {

// What the window puts into its encrypted pane for this text, as cindral-cli
// writes it: the engine's result wrapped into lines of 72, with LF line breaks
// and one after the last line.
std::string WindowCipherText(const std::string& utf8Plain, const std::string& key, int shift, int percentage,
                             bool dynamic)
{
    // Installs the built-in text set before the engine run, so the reference does not depend on a
    // set left active by another test.
    SetActiveFlags(sfText, BuiltInDefault(sfText));
    CipherParameters parameters;
    parameters.key = key;
    // The engine works on Windows-1252 bytes with CR LF line breaks. The dereference needs a plain
    // text that converts.
    parameters.input = LineBreaksToCrLf(*Windows1252FromUtf8(utf8Plain));
    parameters.display = true;
    parameters.shift = shift;
    parameters.textPercentage = percentage;
    parameters.filePercentage = 10;
    parameters.textDynamic = dynamic;
    // The engine result is wrapped into lines, then brought back to LF line breaks and to UTF-8,
    // the form in which the program writes it.
    const std::string lines = Windows1252ToUtf8(CrLfToLineFeeds(WrapCipherText(RunCipher(parameters, true))));
    // An empty result stays empty, with no line break, as the "empty" case expects.
    return lines.empty() ? lines : lines + "\n";
}

// Twelve lines with a tab, quotes, é and € (both have Windows-1252 bytes), and runs of x from 0 to
// 77 characters. The lines differ in length, and the text fills many 72-byte lines.
std::string LongText()
{
    std::string text;
    for (int line = 0; line < 12; ++line) {
        text += "Line " + std::to_string(line) + ":\tsome words, \"quoted\" and caf\u00e9 \u20ac " + std::string(line * 7, 'x') + "\n";
    }
    return text;
}

} // namespace

TEST_F(CliTest, TextRoundTripKeepsWhiteSpaceAndBreaksLinesAt72)
{
    const struct { const char* name; std::string plain; std::string decrypted; } cases[] = {
        {"LF lines", LongText(), LongText()},
        {"CR LF lines come back as LF", "one\r\ntwo\r\n", "one\ntwo\n"},
        {"lone CR is a line break", "one\rtwo", "one\ntwo"},
        {"blanks and tabs", "  a b\t\tc  ", "  a b\t\tc  "},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult encrypted = Cli({"encrypt", "--text", "--key-file", keyFile_}, c.plain);
        ASSERT_EQ(encrypted.status, 0) << encrypted.err;
        ASSERT_TRUE(encrypted.out.empty() || encrypted.out.back() == '\n') << "a line break after the last line";
        std::size_t start = 0;
        // Lengths are counted in Windows-1252 bytes, since é and € take several UTF-8 bytes. Every
        // line but the last holds exactly 72; the last holds 1 to 72.
        for (std::size_t end; (end = encrypted.out.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::size_t length = Windows1252FromUtf8(encrypted.out.substr(start, end - start))->size();
            if (end + 1 < encrypted.out.size()) EXPECT_EQ(length, 72u);
            else EXPECT_TRUE(length > 0 && length <= 72) << length;
        }
        const CliResult decrypted = Cli({"decrypt", "--text", "--key-file", keyFile_}, encrypted.out);
        ASSERT_EQ(decrypted.status, 0) << decrypted.err;
        EXPECT_EQ(decrypted.out, c.decrypted);
    }
}

TEST_F(CliTest, RewrappedAndIndentedCipherTextStillDecrypts)
{
    const std::string plain = LongText();
    const std::string cipher = Cli({"encrypt", "--text", "--key-file", keyFile_}, plain).out;
    ASSERT_FALSE(cipher.empty());
    std::string joined;
    for (char c : cipher) if (c != '\n') joined += c;
    const std::string eightBit = *Windows1252FromUtf8(joined);
    std::string rewrapped;
    // The cutting is done on Windows-1252 bytes, so no UTF-8 sequence is split. Each 40-byte piece
    // gets a tab, two blanks and CR LF, all of which decryption must ignore.
    for (std::size_t i = 0; i < eightBit.size(); i += 40) rewrapped += "\t  " + eightBit.substr(i, 40) + "\r\n";

    const CliResult decrypted = Cli({"decrypt", "--text", "--key-file", keyFile_}, Windows1252ToUtf8(rewrapped));
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, plain);
}

TEST_F(CliTest, TextMatchesTheWindowsCipherTextForStoredAndGivenOptions)
{
    const std::string plain = LongText();
    // Fresh settings must equal shift 0, 25 % and dynamic in the engine's terms.
    EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_}, plain).out,
              WindowCipherText(plain, kKey, 0, 25, true))
        << "fresh settings: None, 25 %, dynamic";

    TSettingsStore store(SettingsPath());
    store.WriteInteger(TSettingsStore::Shift, "TextShift", 2);
    store.WriteInteger(TSettingsStore::Permutation, "TextPercentage", 60);
    store.WriteBool(TSettingsStore::Permutation, "TextDynamic", false);
    EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_}, plain).out,
              WindowCipherText(plain, kKey, 2, 60, false))
        << "stored options";
    // The command line overrides the stored values: level "some" gives shift 1, with 0 % and
    // dynamic.
    EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_, "--level", "some", "--percent=0", "--dynamic"}, plain).out,
              WindowCipherText(plain, kKey, 1, 0, true))
        << "options on the command line win over the stored ones";
}

TEST_F(CliTest, KeyFileDropsOneTrailingLineBreakOnly)
{
    const std::string plain = "attack at dawn\n";
    const std::string expected = WindowCipherText(plain, kKey, 0, 25, true);
    // No ending, LF and CR LF all give the same key. Two LFs lose only one, so the key, and with
    // it the result, changes.
    for (const std::string ending : {"", "\n", "\r\n"}) {
        WriteFile(keyFile_, kKey + ending);
        EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_}, plain).out, expected);
    }
    WriteFile(keyFile_, std::string(kKey) + "\n\n");
    EXPECT_NE(Cli({"encrypt", "--text", "--key-file", keyFile_}, plain).out, expected);
}

TEST_F(CliTest, TextThatCannotBeEncryptedIsRefusedWithItsReason)
{
    // ¥ is U+00A5, the reserved byte 165. Character positions count from 1 in characters, and the
    // UTF-8 error counts from 1 in bytes.
    const struct { const char* name; std::string plain; std::string message; } cases[] = {
        {"reserved byte, named as the window shows it", "price: 5 \u00a5",
         "cindral-cli: The text cannot be encrypted because it contains a reserved character: \u00a5\n"
         "Perhaps this text is already encrypted? If not, save the text in a file first\n"
         "and then encrypt the file instead. Files have no such limitations.\n"},
        {"character without a Windows-1252 byte", "ab\u4e2d",
         "cindral-cli: The text holds the character U+4E2D at character 3, which has no byte in the Windows-1252 code "
         "page; nothing was done.\n"},
        {"an invisible one, named by its code point", "\ufeffHello",
         "cindral-cli: The text holds the character U+FEFF at character 1, which has no byte in the Windows-1252 code "
         "page; nothing was done.\n"},
        {"a control character without a byte", "caf\u00e9\u0080",
         "cindral-cli: The text holds the character U+0080 at character 5, which has no byte in the Windows-1252 code "
         "page; nothing was done.\n"},
        {"not UTF-8", "ab\xff", "cindral-cli: The text is not valid UTF-8 text (at byte 3); nothing was done.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = Cli({"encrypt", "--text", "--key-file", keyFile_}, c.plain);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message);
    }
}

TEST_F(CliTest, AKeyOrPasswordFileLongerThanAStoredKeyIsRefusedBeforeAnyWork)
{
    const std::string plain = "attack at dawn\n";
    // 16383 bytes is the longest key that is accepted. With an ending, the file is still accepted,
    // because the ending is dropped before the length is checked.
    const std::string longest(16383, 'k');
    for (const std::string ending : {"", "\r\n"}) {
        WriteFile(keyFile_, longest + ending);
        const CliResult result = Cli({"encrypt", "--text", "--key-file", keyFile_}, plain);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, WindowCipherText(plain, longest, 0, 25, true));
    }
    const std::string refused = "cindral-cli: The key file " + keyFile_ +
                                " holds more than 16383 bytes, but a key may be at most 16383 bytes long; nothing was "
                                "done.\n";
    // One byte more is refused, and the message says "more than 16383" rather than the actual
    // size.
    WriteFile(keyFile_, longest + "k");
    EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_}, plain).err, refused);
    // A huge file is refused without being read whole.
    ASSERT_EQ(truncate(keyFile_.c_str(), 100 << 20), 0);
    const CliResult huge = Cli({"encrypt", "--text", "--key-file", keyFile_}, plain);
    EXPECT_EQ(huge.status, 1);
    EXPECT_EQ(huge.err, refused);
    EXPECT_EQ(huge.out, "");
}
