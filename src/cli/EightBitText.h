#pragma once
// Text from outside (standard input, a typed key or password, a nickname given
// as an argument) is UTF-8; the program's texts are 8-bit, shown as Windows-1252.
#include <string>

// Whether a text's characters may be shown in a message.
enum class TextKind { Plain, Secret };

// The 8-bit text for a UTF-8 text; what names the text in the message. Throws
// CliFailure naming the first character that has no Windows-1252 byte by its
// place (and, in a plain text, by its code point, U+FEFF, so that an
// invisible one can be found), or the byte where the text stops being UTF-8.
std::string EightBitFromUtf8(const std::string& utf8, const std::string& what, TextKind kind);
