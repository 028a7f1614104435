// Entry of cindral-cli: encrypts and decrypts texts and files from the command
// line with the engine, settings and keys of the window.
#include "charsets/ActiveSetTable.h"
#include "cli/CipherChoice.h"
#include "cli/CliMessages.h"
#include "cli/CommandLine.h"
#include "cli/FileCommand.h"
#include "cli/KeySource.h"
#include "cli/KeysCommand.h"
#include "cli/RunFailure.h"
#include "cli/TextCommand.h"
#include "secrets/ProcessHardening.h"
#include "secrets/SecurityNotices.h"
#include "settings/TSettingsStore.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

std::vector<FileJob> FileJobs(const CommandLine& line)
{
    std::vector<FileJob> jobs;
    for (const std::string& file : line.files) jobs.push_back({file, line.outputPath ? *line.outputPath : file});
    return jobs;
}

int RunCipherCommand(const CommandLine& line, const TSettingsStore& settings)
{
    const bool encrypt = line.command == CliCommand::Encrypt;
    CipherChoice choice;
    const auto failure = FailureOf([&] {
        choice = ChooseCipherOptions(line, settings);
        choice.parameters.key = ObtainKey(line, settings, encrypt);
    });
    if (failure) {
        PrintFailure(*failure);
        return kExitFailed;
    }
    // Set once, before any run starts; the runs, on whichever thread, only read it.
    SetActiveFlags(line.textMode ? sfText : sfFile, choice.set);
    if (line.textMode) return RunTextCommand(choice.parameters, encrypt);
    return RunFileCommand(FileJobs(line), choice.parameters, encrypt, line.jobs.value_or(DefaultJobCount()));
}

int Run(const std::vector<std::string>& arguments)
{
    const CommandLine line = ParseCommandLine(arguments);
    if (line.command == CliCommand::Help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (line.command == CliCommand::Version) {
        std::fputs(CliMessages::VersionLine().c_str(), stdout);
        return 0;
    }
    const TSettingsStore settings = line.settingsPath ? TSettingsStore(*line.settingsPath) : TSettingsStore();
    if (line.command == CliCommand::Keys) return RunKeysCommand(line, settings);
    return RunCipherCommand(line, settings);
}

} // namespace

int main(int argc, char** argv)
{
    ProcessHardening::Apply();
    // Memory that could not be locked, a settings file made private: said once.
    SecurityNotices::SetHandler([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "cindral-cli: %s\n%s", error.what(), UsageText().c_str());
        return kExitUsage;
    }
}
