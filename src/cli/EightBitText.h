#pragma once
// Text from outside (standard input, a typed key or password, a nickname given
// as an argument) is UTF-8; the program's texts are 8-bit, shown as Windows-1252.
#include <string>

// The 8-bit text for a UTF-8 text; what names the text in the message. Throws
// CliFailure naming a character that has no Windows-1252 byte, or saying that
// the text is not UTF-8.
std::string EightBitFromUtf8(const std::string& utf8, const std::string& what);
