#pragma once
// Keys and passwords kept in files.
#include <string>

// The bytes of the file at path, taken as they are, except that one line break
// (LF or CR LF) at the end is dropped. Throws Viginere_Errors naming the path
// (never the contents) when the file cannot be read.
std::string ReadSecretFile(const std::string& path);
