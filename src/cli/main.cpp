// Entry of cindral-cli: encrypts and decrypts texts and files from the command
// line with the engine, settings and keys of the window.
#include "charsets/ActiveSetTable.h"
#include "cli/CipherChoice.h"
#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/FileCommand.h"
#include "cli/HelpText.h"
#include "cli/KeySource.h"
#include "cli/KeysCommand.h"
#include "cli/RequestChecks.h"
#include "cli/RunFailure.h"
#include "cli/StandardStreams.h"
#include "cli/StreamFiles.h"
#include "cli/TextCommand.h"
#include "secrets/ProcessHardening.h"
#include "secrets/SecurityNotices.h"
#include "settings/TSettingsStore.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Exit statuses: kExitUsage comes only from main's UsageError handler, and RunFiles treats only
// kExitDone from RunFileCommand as success.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// The streams behind FILE and OUT of a FILE -o OUT run, taken or made
// before the run.
struct StreamEnds
{
    // Both ends must outlive the jobs' run, because the job holds the engine path of the input and
    // a non-owning pointer to the output.
    std::optional<StreamInput> input;
    std::unique_ptr<StreamOutput> output;
};

// In-place mode makes one job per file, with the same path as input and output. Otherwise it uses
// only the first file and dereferences outputPath without checking, so the parsed line must hold
// both.
std::vector<FileJob> FileJobs(const CommandLine& line, StreamEnds& streams)
{
    std::vector<FileJob> jobs;
    if (line.inPlace) {
        for (const std::string& file : line.files) jobs.push_back({file, file, file, file, false, nullptr});
        return jobs;
    }
    const std::string& input = line.files.front();
    const std::string& output = *line.outputPath;
    FileJob job{input, output, StreamName(input, false), StreamName(output, true), false, nullptr};
    // A standard or stream input is replaced by the engine path its StreamInput supplies, while
    // the job keeps the display name built by StreamName.
    if (input == kStandardStream || IsStream(input)) {
        streams.input.emplace(input);
        job.input = streams.input->EnginePath();
        job.inputIsStream = true;
    }
    if (output == kStandardStream || IsStream(output)) {
        streams.output = std::make_unique<StreamOutput>(output);
        job.output = streams.output->EnginePath();
        job.files = streams.output.get();
    }
    jobs.push_back(job);
    return jobs;
}

// Any failure while building the jobs stops the run before RunFileCommand. The job count is the
// command line's value or else DefaultJobCount().
int RunFiles(const CommandLine& line, const CipherChoice& choice, bool encrypt)
{
    StreamEnds streams;
    std::vector<FileJob> jobs;
    if (const auto failure = FailureOf([&] { jobs = FileJobs(line, streams); })) {
        PrintFailure(*failure);
        return kExitFailed;
    }
    const int status = RunFileCommand(jobs, choice.parameters, encrypt, line.jobs.value_or(DefaultJobCount()));
    // Deliver is reached only when the run succeeded and an output stream exists. A failing status
    // is returned unchanged.
    if (status != kExitDone || !streams.output) return status;
    if (const auto failure = FailureOf([&] { streams.output->Deliver(); })) {
        PrintFailure(*failure);
        return kExitFailed;
    }
    return kExitDone;
}

// The folder check, the option choice and the key are done in that order inside one FailureOf. The
// first failure prints and returns 1 before the active set is touched. Any command other than
// Encrypt is run as decryption.
int RunCipherCommand(const CommandLine& line, const TSettingsStore& settings)
{
    const bool encrypt = line.command == CliCommand::Encrypt;
    CipherChoice choice;
    const auto failure = FailureOf([&] {
        CheckOutputFolder(line);
        choice = ChooseCipherOptions(line, settings);
        choice.parameters.key = ObtainKey(line, settings, encrypt);
    });
    if (failure) {
        PrintFailure(*failure);
        return kExitFailed;
    }
    // Set once, before any run starts; the runs, on whichever thread, only read it.
    SetActiveFlags(line.textMode ? sfText : sfFile, choice.set);
    // Text mode returns here, and file mode is never entered.
    if (line.textMode) return RunTextCommand(choice.parameters, encrypt);
    return RunFiles(line, choice, encrypt);
}

// A failed write to standard output turns into status 1 with the failure printed.
int ShowText(const std::string& text)
{
    if (const auto failure = FailureOf([&] { WriteStandardOutput(text); })) {
        PrintFailure(*failure);
        return kExitFailed;
    }
    return kExitDone;
}

// Help and Version return before any settings store is constructed, so they need no settings. A
// UsageError thrown while parsing reaches main.
int Run(const std::vector<std::string>& arguments)
{
    const CommandLine line = ParseCommandLine(arguments);
    if (line.command == CliCommand::Help) return ShowText(HelpText());
    if (line.command == CliCommand::Version) return ShowText(CliMessages::VersionText());
    // Uses the settings file named on the command line, or else the default store.
    const TSettingsStore settings = line.settingsPath ? TSettingsStore(*line.settingsPath) : TSettingsStore();
    RefuseHarmfulRequest(line, settings.DatabasePath());
    if (const auto failure = FailureOf([&] { CheckNamedSettingsFile(line); })) {
        PrintFailure(*failure);
        return kExitFailed;
    }
    // Keys is handled on its own path. Every other command goes to the cipher path.
    if (line.command == CliCommand::Keys) return RunKeysCommand(line, settings);
    return RunCipherCommand(line, settings);
}

} // namespace

// Hardening and the stream guard come before any other work. The notice handler is set before Run,
// so notices raised while loading settings already reach stderr with the prefix.
int main(int argc, char** argv)
{
    ProcessHardening::Apply();
    GuardStandardStreams();
    // Memory that could not be locked, a settings file made private: said once.
    SecurityNotices::SetHandler(
        [](const std::string& text) { std::fprintf(stderr, "%s\n", CliMessages::Prefixed(text).c_str()); });
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s\n%s", CliMessages::Prefixed(error.what()).c_str(),
                     error.ShowUsage() ? UsageText().c_str() : "");
        return kExitUsage;
    }
}
