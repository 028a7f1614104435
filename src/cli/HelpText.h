#pragma once
// What --help and a usage error show, made from the option table. Every line
// fits into 80 columns.
#include <string>

// The usage lines and where to find more: shown after a usage error.
std::string UsageText();

// The whole help: usage, commands, every option, exit status.
std::string HelpText();
