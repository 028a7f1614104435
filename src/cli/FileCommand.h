#pragma once
// File mode: FILE -o OUT, or every FILE in place.
#include "engine/CipherParameters.h"

#include <string>
#include <vector>

struct FileJob
{
    std::string input;
    std::string output;
};

// Runs every job, also after one failed, up to threads of them at once (each
// with its own temporary files and locks; 1 runs them one after the other),
// and returns the exit status: 0 when all succeeded, 1 otherwise. Each
// failure's message and the warnings of runs that succeeded are printed on
// standard error in the order of the jobs, as soon as the job and the ones
// before it have ended; when several jobs ran, the failed inputs are listed at
// the end. On a terminal the runs show their progress on standard error: one
// after the other each with its own line, at once in one line for all.
// SIGINT, SIGTERM or SIGHUP stop every run at its next block, leaving its files
// as they were ("Interrupted; FILE was left as it was." for each); the jobs not
// yet started are not started, and the status is 128 plus the signal's number.
// The active file set must be in place before, and stay as it is.
int RunFileCommand(const std::vector<FileJob>& jobs, const CipherParameters& parameters, bool encrypt,
                   int threads);

// How many files run at once when the user does not say: the processors this
// program may run on.
int DefaultJobCount();
