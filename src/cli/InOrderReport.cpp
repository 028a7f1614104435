/*
 * Stores outcomes under one lock and prints each file's messages only once it and every earlier
 * file have ended.
 */
#include "cli/InOrderReport.h"

void InOrderReport::Ended(std::size_t index, FileOutcome outcome)
{
    const std::lock_guard lock(mutex_);
    outcomes_[index] = std::move(outcome);
    ended_[index] = true;
    // Example: if file 2 ends first, nothing prints; when 0 ends, 0 prints; when 1 ends, 1 and 2
    // print.
    for (; printed_ < outcomes_.size() && ended_[printed_]; ++printed_) {
        for (const std::string& message : outcomes_[printed_].messages) output_.Print(message);
    }
}
