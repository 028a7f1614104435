#pragma once
// The plain-words description of each of the 256 byte values, as the character-set
// editor lists them: control mnemonics, ASCII names and the Windows-1252 characters
// (the code page's five unused positions have an empty description).
#include <QString>

QString ByteDescription(unsigned char byte);
