#pragma once
// How the run of one file of a file command ended, and what it has to say.
#include <string>
#include <vector>

struct FileOutcome
{
    enum class Kind { NotStarted, Done, Failed, Interrupted };
    Kind kind = Kind::NotStarted;
    // Printed for the file, in this order: the warnings of a run that
    // succeeded, the message of one that failed or was interrupted.
    std::vector<std::string> messages;
};
