#pragma once
// Keys and passwords kept in files.
#include "secrets/SecretString.h"

#include <string>

// The bytes of the file at path, taken as they are, except that one line break
// (LF or CR LF) at the end is dropped. Throws Viginere_Errors naming the path
// (never the contents) when the file cannot be read, and CliFailure when it
// holds more than a key may (what names it in the message: "key",
// "password"); a larger file is never read whole.
SecretString ReadSecretFile(const std::string& path, const std::string& what);
