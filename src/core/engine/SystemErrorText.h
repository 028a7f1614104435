#pragma once
// The system's reason for a failure, as the user reads it in a message.
#include <string>

// The system's English description of an error number ("No space left on
// device"), whatever the process's language; "error N" for a number the
// system does not know.
std::string SystemErrorText(int error);
