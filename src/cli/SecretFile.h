#pragma once
// Keys and passwords kept in files.
#include "secrets/SecretString.h"

#include <string>

// The bytes of the file at path ("-": standard input), taken as they are,
// except that one line break (LF or CR LF) at the end is dropped. Throws
// CliFailure naming the key or password file (never the contents) when it
// cannot be read or holds more than a key may (what names it in the message:
// "key", "password"); a larger file is never read whole.
SecretString ReadSecretFile(const std::string& path, const std::string& what);
