#pragma once
// File mode: FILE -o OUT, or every FILE in place.
#include "engine/CipherParameters.h"

#include <string>
#include <vector>

class FileOperations;

struct FileJob
{
    // The paths the engine reads and writes.
    std::string input;
    std::string output;
    // How messages name them: the user's names, which differ from the paths
    // above where a stream stands behind them ("standard input").
    std::string inputName;
    std::string outputName;
    bool inputIsStream = false;
    // The engine's file operations; null for the system's own.
    FileOperations* files = nullptr;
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
// Every message starts with "cindral-cli: ". The jobs work on different files.
// The active file set must be in place before, and stay as it is.
int RunFileCommand(const std::vector<FileJob>& jobs, const CipherParameters& parameters, bool encrypt,
                   int threads);

// How many files run at once when the user does not say: the processors this
// program may run on.
int DefaultJobCount();
