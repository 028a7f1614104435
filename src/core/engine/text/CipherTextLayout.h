#pragma once
// How texts look outside the engine: encrypted texts are shown in lines of 72
// characters, and the program's texts break lines with CR LF while panes,
// terminals and files on this system use LF.
#include <string>

constexpr std::size_t kCipherLineWidth = 72;

// Breaks an encrypted text into lines of 72 characters separated by CR LF, with
// no line break after the last line.
std::string WrapCipherText(const std::string& text, std::size_t width = kCipherLineWidth);

// Turns every line break (LF, CR LF or a lone CR) into CR LF.
std::string LineBreaksToCrLf(const std::string& text);

// Turns every CR LF into LF; lone CRs and LFs stay as they are.
std::string CrLfToLineFeeds(const std::string& text);
