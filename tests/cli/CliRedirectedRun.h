#pragma once
// Runs the built cindral-cli with its standard streams and environment as a
// shell would set them up: standard input from a file or closed, standard
// output into a file, onto /dev/full or closed, variables set or removed.
// What it writes to a stream left to the test is captured.
#include "CliProcess.h"

#include <optional>
#include <sys/mman.h>

struct Redirection
{
    // Standard input: this file, or closed (std::nullopt) when closeInput,
    // else /dev/null.
    std::optional<std::string> inputFile;
    bool closeInput = false;
    // Standard output: into this file (created or truncated, as "> FILE"
    // does), or closed when closeOutput; else captured.
    std::optional<std::string> outputFile;
    bool closeOutput = false;
    // Variables to set, and to remove, in the program's environment.
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
    // Where it runs; the test's own folder when empty.
    std::string workingFolder;
};

inline std::string ReadWhole(int descriptor)
{
    std::string bytes;
    char buffer[65536];
    lseek(descriptor, 0, SEEK_SET);
    for (ssize_t n; (n = read(descriptor, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
}

inline CliResult RunCliRedirected(const std::vector<std::string>& arguments, const Redirection& redirection)
{
    const int out = memfd_create("cindral-cli-out", MFD_CLOEXEC);
    const int err = memfd_create("cindral-cli-err", MFD_CLOEXEC);
    if (out < 0 || err < 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        if (redirection.closeInput) {
            close(0);
        } else {
            const int in = open(redirection.inputFile.value_or("/dev/null").c_str(), O_RDONLY);
            dup2(in, 0);
            if (in != 0) close(in);
        }
        if (redirection.closeOutput) {
            close(1);
        } else if (redirection.outputFile) {
            const int file = open(redirection.outputFile->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(file, 1);
            // With standard input closed, the file took its number.
            if (file != 1) close(file);
        } else {
            dup2(out, 1);
        }
        dup2(err, 2);
        for (const auto& [name, value] : redirection.set) setenv(name.c_str(), value.c_str(), 1);
        for (const auto& name : redirection.unset) unsetenv(name.c_str());
        if (!redirection.workingFolder.empty() && chdir(redirection.workingFolder.c_str()) != 0) _exit(126);
        std::vector<char*> argv{const_cast<char*>(CINDRAL_CLI_PATH)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CINDRAL_CLI_PATH, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    CliResult result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.out = ReadWhole(out);
    result.err = ReadWhole(err);
    close(out);
    close(err);
    return result;
}
