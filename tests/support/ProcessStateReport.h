#pragma once
// Runs a program with the ReportProcessState library loaded and returns what it
// reported when it ended: its dumpable flag and its core-file limits.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The report, or a text that says why there is none.
inline std::string ProcessStateAtExit(const std::string& program, const std::vector<std::string>& arguments)
{
    char folder[] = "/tmp/cindral-process-state-XXXXXX";
    if (!mkdtemp(folder)) return "(no scratch folder)";
    const std::string report = std::string(folder) + "/report";
    const pid_t child = fork();
    if (child == 0) {
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(nothing, 2);
        setenv("LD_PRELOAD", CINDRAL_REPORT_PROCESS_STATE, 1);
        setenv("CINDRAL_TEST_PROCESS_REPORT", report.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(report);
    std::string text = in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
                          : "(no report; exit status " + std::to_string(status) + ")";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return text;
}
