#pragma once
// Texts travel through mail programs and editors that add, drop and rewrap
// white space. So before encryption blanks, tabs and CR LF become reserved
// bytes that the cipher treats like any other, before decryption all white
// space is stripped, and after decryption the reserved bytes turn back.
#include <string>

// Replaces every occurrence of what by with, scanning left to right; replaced
// text is not scanned again and an empty what replaces nothing.
std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with);

// Each works on the text it is handed, so a caller that moves its text in
// spares a copy.

// CR LF -> 0xA5 0xFE, SP -> 0xDE, HT -> 0xD0. Raises Viginere_Errors naming the
// first reserved byte found (tested in the order 0xDE, 0xA5, 0xFE, 0xD0).
std::string PrepareForEncryption(std::string text);

// Removes every CR LF, SP and HT.
std::string PrepareForDecryption(std::string text);

// 0xA5 0xFE -> CR LF, 0xDE -> SP, 0xD0 -> HT.
std::string RestoreForDisplay(std::string text);
