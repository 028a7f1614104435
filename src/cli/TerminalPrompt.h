#pragma once
// Asks a question on the controlling terminal and reads the answer without echo.
#include "secrets/SecretString.h"

#include <optional>
#include <string>

// Writes prompt to /dev/tty and reads one line with echo off; the terminal's
// settings are put back afterwards, also when the user interrupts. Returns
// nothing when there is no terminal. The line break ending the answer is not
// part of it.
std::optional<SecretString> ReadHiddenLine(const std::string& prompt);
