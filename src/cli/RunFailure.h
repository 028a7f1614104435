#pragma once
// How a failed run reaches the user: every failure carries its message, which
// the program prints on standard error before it exits with status 1.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

// A failure that cindral-cli itself detects (key sources, text conversion).
class CliFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Runs action; returns nothing when it succeeded, else the message of what it
// raised, as UTF-8: the engine's, the settings store's (its cause only, without
// the internal "Failed to get data for ..." line), the set families' or the
// program's own, or "An unknown error occurred in Cindral!" for anything else.
// In text mode the engine's messages are 8-bit texts (a refused text names its
// reserved byte), so engineTextsAreEightBit shows them through Windows-1252.
// Usage errors are not caught.
std::optional<std::string> FailureOf(const std::function<void()>& action, bool engineTextsAreEightBit = false);

// Prints a message on standard error after "cindral-cli: ", with one line
// break at its end; its CR LF line breaks become LF.
void PrintFailure(const std::string& message);
