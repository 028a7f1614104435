#pragma once
// Prints what the runs of a file command have to say in the order the files
// were given, whichever run ends first: a file's messages are printed as soon
// as it and every file before it have ended. So files run at once print what
// they would have printed one after the other.
#include "cli/FileOutcome.h"
#include "cli/MessageOutput.h"

#include <cstddef>
#include <mutex>
#include <vector>

class InOrderReport
{
public:
    InOrderReport(std::size_t files, MessageOutput& output) : output_(output), outcomes_(files), ended_(files, false) {}

    // From the thread that ran file index.
    void Ended(std::size_t index, FileOutcome outcome);

    // Every file's outcome, once no run is left; files that never ran are
    // NotStarted.
    const std::vector<FileOutcome>& Outcomes() const { return outcomes_; }

private:
    std::mutex mutex_;
    MessageOutput& output_;
    std::vector<FileOutcome> outcomes_;
    std::vector<bool> ended_;
    std::size_t printed_ = 0;   // the files before this one have been printed
};
