#include "cli/FileCommand.h"

#include "cli/CliMessages.h"
#include "cli/RunFailure.h"
#include "cli/TerminalProgress.h"
#include "engine/Viginere.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

void RunOneFile(const FileJob& job, CipherParameters parameters, bool encrypt)
{
    parameters.input = job.input;
    parameters.output = job.output;
    parameters.isFile = true;
    parameters.display = true;
    std::unique_ptr<TerminalProgress> progress;
    if (isatty(STDERR_FILENO)) progress = std::make_unique<TerminalProgress>(stderr, job.input);
    RunCipher(parameters, encrypt, progress.get());
}

} // namespace

int RunFileCommand(const std::vector<FileJob>& jobs, const CipherParameters& parameters, bool encrypt)
{
    std::vector<std::string> failed;
    for (const FileJob& job : jobs) {
        const auto failure = FailureOf([&] { RunOneFile(job, parameters, encrypt); });
        if (!failure) continue;
        PrintFailure(*failure);
        failed.push_back(job.input);
    }
    if (failed.empty()) return 0;
    if (jobs.size() > 1) {
        std::fprintf(stderr, "%s\n", CliMessages::FilesFailed(static_cast<int>(failed.size()), static_cast<int>(jobs.size())).c_str());
        for (const std::string& input : failed) std::fprintf(stderr, "  %s\n", input.c_str());
    }
    return 1;
}
