#pragma once
// Ctrl-C (SIGINT), SIGTERM and SIGHUP during file runs: while an
// InterruptSignals lives, these signals do not end the program at once but
// ask the run to stop after its current block, so that it can remove what it
// made and leave the files as they were. The handler only sets the request.
// A signal that the program was started with ignored (nohup, a background job
// of a shell) is left ignored.
#include "engine/CancelRequest.h"

#include <csignal>

class InterruptSignals
{
public:
    InterruptSignals();
    // Puts the previous handlers back.
    ~InterruptSignals();

    InterruptSignals(const InterruptSignals&) = delete;
    InterruptSignals& operator=(const InterruptSignals&) = delete;

    // Set once one of the signals has arrived.
    const CancelRequest& Request() const;
    bool Arrived() const { return Request().Requested(); }
    // The exit status that tells the signal: 128 plus its number (130 for
    // SIGINT, 143 for SIGTERM, 129 for SIGHUP).
    int ExitStatus() const;

private:
    struct sigaction previous_[3];
};
