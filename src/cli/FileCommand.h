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
// error as it happens; when several jobs ran, the failed inputs are listed at
// the end. On a terminal, each run shows its progress on standard error.
int RunFileCommand(const std::vector<FileJob>& jobs, const CipherParameters& parameters, bool encrypt);
