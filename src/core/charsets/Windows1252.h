#pragma once
// Conversion between Unicode (panes, clipboard, terminals) and the program's 8-bit
// texts through the Windows-1252 table: 0x80-0x9F by that table, its five unused
// positions to U+0081, U+008D, U+008F, U+0090, U+009D, everything else as Latin-1.
#include <optional>
#include <string>

// The byte for a code point, or nothing when the table has none.
std::optional<unsigned char> UnicodeToWindows1252(char32_t codePoint);
char32_t Windows1252ToUnicode(unsigned char byte);

// The code point of the UTF-8 sequence at pos, advancing pos past it; nothing,
// with pos left where it was, when the bytes there are not UTF-8 (a stray or
// missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<char32_t> DecodeUtf8(const std::string& utf8, std::size_t& pos);

// UTF-8 <-> 8-bit text. FromUtf8 returns nothing when a character has no byte
// (or the input is not UTF-8) and then names the offending character, as UTF-8,
// in offending.
std::optional<std::string> Windows1252FromUtf8(const std::string& utf8, std::string* offending = nullptr);
std::string Windows1252ToUtf8(const std::string& text);
