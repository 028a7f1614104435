#include "cli/FileCommand.h"

#include "cli/CliMessages.h"
#include "cli/InterruptSignals.h"
#include "cli/RunFailure.h"
#include "cli/TerminalProgress.h"
#include "engine/Viginere.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Runs one job and prints the warnings of a run that succeeded. Raises what
// the engine raises; Viginere_Cancelled when a signal stopped the run.
void RunOneFile(const FileJob& job, CipherParameters parameters, bool encrypt, const InterruptSignals& signals)
{
    parameters.input = job.input;
    parameters.output = job.output;
    parameters.isFile = true;
    parameters.display = true;
    std::unique_ptr<TerminalProgress> progress;
    if (isatty(STDERR_FILENO)) progress = std::make_unique<TerminalProgress>(stderr, job.input);
    Viginere context(parameters, progress.get());
    context.SetCancelRequest(&signals.Request());
    context.Run(encrypt);
    context.Finish();
    progress.reset();
    for (const std::string& warning : context.Warnings()) PrintFailure(CliMessages::Warning(warning));
}

} // namespace

int RunFileCommand(const std::vector<FileJob>& jobs, const CipherParameters& parameters, bool encrypt)
{
    const InterruptSignals signals;
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const FileJob& job = jobs[i];
        bool stopped = false;
        const auto failure = FailureOf([&] {
            try {
                RunOneFile(job, parameters, encrypt, signals);
            } catch (const Viginere_Cancelled&) {
                stopped = true;
            }
        });
        if (stopped || (signals.Arrived() && !failure)) {
            // The files after this one are not started.
            const bool more = i + 1 < jobs.size();
            PrintFailure(stopped ? CliMessages::Interrupted(job.input) : CliMessages::InterruptedAfter(job.input, more));
            return signals.ExitStatus();
        }
        if (!failure) continue;
        PrintFailure(*failure);
        failed.push_back(job.input);
        if (signals.Arrived()) return signals.ExitStatus();
    }
    if (failed.empty()) return 0;
    if (jobs.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     CliMessages::FilesFailed(static_cast<int>(failed.size()), static_cast<int>(jobs.size())).c_str());
        for (const std::string& input : failed) std::fprintf(stderr, "  %s\n", input.c_str());
    }
    return 1;
}
