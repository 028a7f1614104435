#include "cli/TextCommand.h"

#include "charsets/Windows1252.h"
#include "cli/CliMessages.h"
#include "cli/EightBitText.h"
#include "cli/RunFailure.h"
#include "engine/text/CipherTextLayout.h"
#include "engine/Viginere.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

std::string ReadStandardInput()
{
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return text;
        } else if (errno != EINTR) {
            throw CliFailure(CliMessages::kCannotReadInput);
        }
    }
}

void WriteStandardOutput(const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            throw CliFailure(CliMessages::kCannotWriteOutput);
        }
    }
}

} // namespace

std::string TransformText(const std::string& utf8Input, CipherParameters parameters, bool encrypt)
{
    std::string text = LineBreaksToCrLf(EightBitFromUtf8(utf8Input, "text"));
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
        // On a terminal the encrypted lines end with a line break so the prompt
        // does not run on; decryption ignores it anyway.
        if (encrypt && !output.empty() && isatty(STDOUT_FILENO)) output += '\n';
        WriteStandardOutput(output);
    }, true);
    if (!failure) return 0;
    PrintFailure(*failure);
    return 1;
}
