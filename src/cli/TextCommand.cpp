#include "cli/TextCommand.h"

#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/EightBitText.h"
#include "cli/RunFailure.h"
#include "cli/StandardStreams.h"
#include "engine/text/CipherTextLayout.h"
#include "engine/Viginere.h"

std::string TransformText(const std::string& utf8Input, CipherParameters parameters, bool encrypt)
{
    std::string text = LineBreaksToCrLf(EightBitFromUtf8(utf8Input, "text", TextKind::Plain));
    if (text.find('\0') != std::string::npos) throw CliFailure(CliMessages::kTextWithNul);
    parameters.input = std::move(text);
    parameters.isFile = false;
    parameters.display = true;
    std::string result = RunCipher(parameters, encrypt);
    if (encrypt) result = WrapCipherText(result);
    return Windows1252ToUtf8(CrLfToLineFeeds(result));
}

int RunTextCommand(const CipherParameters& parameters, bool encrypt)
{
    std::string output;
    const auto failure = FailureOf([&] {
        output = TransformText(ReadStandardInput(), parameters, encrypt);
        // Every encrypted line ends with a line break, the last one too, as a
        // text file's lines do (a shell's "while read" drops a last line
        // without one); decryption ignores it.
        if (encrypt && !output.empty()) output += '\n';
        WriteStandardOutput(output);
    }, true);
    if (!failure) return 0;
    PrintFailure(*failure);
    return 1;
}
