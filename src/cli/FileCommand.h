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

// Runs every job, also after one failed, and returns the exit status: 0 when
// all succeeded, 1 otherwise. Each failure's message is printed on standard
// error as it happens, and so are the warnings of runs that succeeded; when
// several jobs ran, the failed inputs are listed at the end. On a terminal,
// each run shows its progress on standard error.
// SIGINT, SIGTERM or SIGHUP stop the run at its next block, leaving its files
// as they were ("Interrupted; FILE was left as it was."); the jobs after it are
// not started, and the status is 128 plus the signal's number.
int RunFileCommand(const std::vector<FileJob>& jobs, const CipherParameters& parameters, bool encrypt);
