#include "cli/FileCommand.h"

#include "cli/BatchProgress.h"
#include "cli/CliMessages.h"
#include "cli/InOrderReport.h"
#include "cli/InterruptSignals.h"
#include "cli/MessageOutput.h"
#include "cli/RunFailure.h"
#include "cli/RunInTurn.h"
#include "cli/TerminalProgress.h"
#include "engine/Viginere.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <sched.h>
#include <thread>
#include <unistd.h>

namespace {

// A message of the engine with the paths it was given replaced by the names
// the user knows.
std::string Renamed(std::string message, const FileJob& job)
{
    for (const auto& [path, name] : {std::pair(job.input, job.inputName), std::pair(job.output, job.outputName)}) {
        if (path == name) continue;
        for (std::size_t at = 0; (at = message.find(path, at)) != std::string::npos; at += name.size())
            message.replace(at, path.size(), name);
    }
    return message;
}

// What an interrupted run says: the input was left as it was, or, when it
// came from a stream, the output.
std::string InterruptedMessage(const FileJob& job)
{
    return CliMessages::Prefixed(CliMessages::Interrupted(job.inputIsStream ? job.outputName : job.inputName));
}

// Runs one job: what it has to say, and whether it succeeded, failed or was
// stopped by a signal.
FileOutcome RunOneFile(const FileJob& job, CipherParameters parameters, bool encrypt, const CancelRequest& cancel,
                       EngineDisplay* display)
{
    parameters.input = job.input;
    parameters.output = job.output;
    parameters.isFile = true;
    parameters.display = true;
    FileOutcome outcome;
    bool stopped = false;
    const auto failure = FailureOf([&] {
        try {
            Viginere context(parameters, display, job.files);
            context.SetCancelRequest(&cancel);
            context.Run(encrypt);
            context.Finish();
            for (const CoreMessage& warning : context.Warnings())
                outcome.messages.push_back(CliMessages::Prefixed(CliMessages::Warning(Renamed(warning, job))));
        } catch (const Viginere_Cancelled&) {
            stopped = true;
        }
    });
    if (stopped) {
        outcome.kind = FileOutcome::Kind::Interrupted;
        outcome.messages = {InterruptedMessage(job)};
    } else if (failure) {
        outcome.kind = FileOutcome::Kind::Failed;
        outcome.messages = {CliMessages::Prefixed(Renamed(*failure, job))};
    } else {
        outcome.kind = FileOutcome::Kind::Done;
    }
    return outcome;
}

// What is left to say once a signal has stopped the command: each interrupted
// file has said so itself. When no run could be stopped any more, the last
// file started was done before the signal was seen.
void ReportInterruption(const std::vector<FileJob>& jobs, const std::vector<FileOutcome>& outcomes,
                        MessageOutput& output)
{
    using Kind = FileOutcome::Kind;
    const auto interrupted = [](const FileOutcome& outcome) { return outcome.kind == Kind::Interrupted; };
    if (std::any_of(outcomes.begin(), outcomes.end(), interrupted)) return;
    const auto started = std::find_if(outcomes.rbegin(), outcomes.rend(),
                                      [](const FileOutcome& outcome) { return outcome.kind != Kind::NotStarted; });
    if (started == outcomes.rend()) {
        // Stopped before the first run began: that file is untouched too.
        output.Print(InterruptedMessage(jobs.front()));
        return;
    }
    const auto last = static_cast<std::size_t>(outcomes.rend() - started - 1);
    if (started->kind == Kind::Done)
        output.Print(CliMessages::Prefixed(CliMessages::InterruptedAfter(jobs[last].inputName, last + 1 < jobs.size())));
}

} // namespace

int RunFileCommand(const std::vector<FileJob>& jobs, const CipherParameters& parameters, bool encrypt,
                   int threads)
{
    if (jobs.empty()) return 0;
    const InterruptSignals signals;
    MessageOutput output(stderr);
    InOrderReport report(jobs.size(), output);
    const std::size_t atOnce = std::min(jobs.size(), static_cast<std::size_t>(std::max(threads, 1)));
    const bool terminal = isatty(STDERR_FILENO);
    {
        std::optional<BatchProgress> batchProgress;
        if (terminal && atOnce > 1) batchProgress.emplace(output, jobs.size());
        RunInTurn(jobs.size(), atOnce, signals.Request(), [&](std::size_t index) {
            std::unique_ptr<EngineDisplay> display;
            if (batchProgress) display = batchProgress->ForFile(index);
            else if (terminal) display = std::make_unique<TerminalProgress>(stderr, jobs[index].inputName);
            FileOutcome outcome = RunOneFile(jobs[index], parameters, encrypt, signals.Request(), display.get());
            // The file's own progress line is gone before its messages are printed.
            display.reset();
            report.Ended(index, std::move(outcome));
        });
    }

    const std::vector<FileOutcome>& outcomes = report.Outcomes();
    if (signals.Arrived()) {
        ReportInterruption(jobs, outcomes, output);
        return signals.ExitStatus();
    }
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (outcomes[i].kind == FileOutcome::Kind::Failed) failed.push_back(jobs[i].inputName);
    if (failed.empty()) return 0;
    if (jobs.size() > 1) {
        output.Print(CliMessages::Prefixed(
            CliMessages::FilesFailed(static_cast<int>(failed.size()), static_cast<int>(jobs.size()))));
        for (const std::string& input : failed) output.Print("  " + input);
    }
    return 1;
}

int DefaultJobCount()
{
    cpu_set_t processors;
    if (sched_getaffinity(0, sizeof processors, &processors) == 0) return std::max(1, CPU_COUNT(&processors));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
