#pragma once
// Standard input and output as cindral-cli uses them: closed ones are told
// apart, every write is checked, and results are written whole or not at all.
#include <string>
#include <string_view>

// Called first thing: a standard stream the program was started without
// (closed) is opened on /dev/null, so that no file the program opens later
// takes its number, and is remembered as closed.
void GuardStandardStreams();

// Raise CliFailure ("Couldn't read the standard input! Bad file descriptor.")
// when the stream was closed at the start.
void CheckStandardInputOpen();

// Writes all of text to standard output. Raises CliFailure with the system's
// reason when it cannot (a full disk, a closed pipe or stream).
void WriteStandardOutput(std::string_view text);

// Reads all of standard input into memory. Raises CliFailure when it was
// closed or cannot be read.
std::string ReadStandardInput();
