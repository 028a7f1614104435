#pragma once
// Text mode: standard input to standard output, as the window's panes do it.
#include "engine/CipherParameters.h"

#include <string>

// Encrypts or decrypts one text. The input is UTF-8 with any line breaks; it
// becomes 8-bit text with CR LF line breaks, runs through the engine with
// display true (so blanks, tabs and line breaks are prepared and restored), an
// encrypted result is wrapped into lines of 72 characters, and the output is
// UTF-8 with LF line breaks. Throws the engine's errors and CliFailure.
std::string TransformText(const std::string& utf8Input, CipherParameters parameters, bool encrypt);

// Reads all of standard input, transforms it and writes standard output (an
// encrypted text with a line break after its last line). Returns the exit
// status; failures are printed on standard error and write nothing to
// standard output.
int RunTextCommand(const CipherParameters& parameters, bool encrypt);
