#pragma once
// Runs the built cindral-cli as a child process: standard input from a string,
// standard output and error captured, no controlling terminal (so a key prompt
// cannot wait for a person), CINDRAL_SETTINGS pointing at a test file.
#include "support/ScratchFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct CliResult
{
    int status = -1;   // the exit status, or -1 when a signal ended the program
    int signal = 0;    // the signal that ended it, if one did
    std::string out;
    std::string err;
};

inline CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input,
                        const std::string& settingsPath)
{
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        setenv("CINDRAL_SETTINGS", settingsPath.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(CINDRAL_CLI_PATH));
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CINDRAL_CLI_PATH, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    signal(SIGPIPE, SIG_IGN);

    CliResult result;
    std::size_t written = 0;
    int inFd = in[1];
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
        if (!outOpen) fds[0].fd = -1;
        if (!errOpen) fds[1].fd = -1;
        if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            if (fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
            } else {
                (i == 0 ? outOpen : errOpen) = false;
            }
        }
        if (inFd >= 0 && fds[2].revents != 0) {
            const ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (n <= 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    if (inFd >= 0) close(inFd);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

// A cindral-cli started without waiting for it, so that a test can act while
// it runs: standard input empty, standard output and error captured. It stays
// dumpable, so that its entries in /proc are open to a test that runs without
// privileges.
class CliChild
{
public:
    CliChild(const std::vector<std::string>& arguments, const std::string& settingsPath)
    {
        if (pipe2(out_, O_CLOEXEC) != 0 || pipe2(err_, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            const int nothing = open("/dev/null", O_RDONLY);
            dup2(nothing, 0);
            dup2(out_[1], 1);
            dup2(err_[1], 2);
            setenv("CINDRAL_SETTINGS", settingsPath.c_str(), 1);
            setenv("LD_PRELOAD", CINDRAL_KEEP_PROCESS_TRACEABLE, 1);
            std::vector<char*> argv{const_cast<char*>(CINDRAL_CLI_PATH)};
            for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(CINDRAL_CLI_PATH, argv.data());
            _exit(127);
        }
        close(out_[1]);
        close(err_[1]);
    }
    ~CliChild()
    {
        if (!collected_ && pid_ > 0) {
            kill(pid_, SIGKILL);
            Collect();
        }
    }
    CliChild(const CliChild&) = delete;
    CliChild& operator=(const CliChild&) = delete;

    pid_t Pid() const { return pid_; }

    // Stops the program where it is (SIGSTOP) and returns once it has stopped.
    bool Pause() const
    {
        int status = 0;
        return kill(pid_, SIGSTOP) == 0 && waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
    }
    void Resume() const { kill(pid_, SIGCONT); }

    // Whether the program has ended (without collecting it).
    bool Ended() const
    {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
    }

    // Waits for the program to end and returns what it did.
    CliResult Collect()
    {
        CliResult result;
        bool outOpen = true, errOpen = true;
        while (outOpen || errOpen) {
            pollfd fds[2] = {{outOpen ? out_[0] : -1, POLLIN, 0}, {errOpen ? err_[0] : -1, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
            char buffer[65536];
            for (int i = 0; i < 2; ++i) {
                if (fds[i].revents == 0) continue;
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
                else (i == 0 ? outOpen : errOpen) = false;
            }
        }
        close(out_[0]);
        close(err_[0]);
        int status = 0;
        waitpid(pid_, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        collected_ = true;
        return result;
    }

    // The files the program has open, as /proc names them: a path, or for a
    // file without a name its folder, "/#", its number and " (deleted)". None
    // until the child has become cindral-cli (before, it holds the test's).
    std::vector<std::string> OpenFiles() const
    {
        std::vector<std::string> names;
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/" + std::to_string(pid_) + "/exe", error);
        if (error || program != std::filesystem::weakly_canonical(CINDRAL_CLI_PATH)) return names;
        const std::string folder = "/proc/" + std::to_string(pid_) + "/fd";
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const auto target = std::filesystem::read_symlink(entry.path(), error);
            if (!error) names.push_back(target.string());
        }
        return names;
    }

    // The sizes of the files without a name the program has open in folder:
    // the temporary files of a run.
    std::vector<std::uintmax_t> UnnamedFileSizes(const std::string& folder) const
    {
        std::vector<std::uintmax_t> sizes;
        std::error_code error;
        const std::string descriptors = "/proc/" + std::to_string(pid_) + "/fd";
        for (const auto& entry : std::filesystem::directory_iterator(descriptors, error)) {
            const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
            if (error || !target.starts_with(folder + "/#") || !target.ends_with(" (deleted)")) continue;
            const auto size = std::filesystem::file_size(entry.path(), error);
            if (!error) sizes.push_back(size);
        }
        return sizes;
    }

private:
    int out_[2] = {-1, -1};
    int err_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool collected_ = false;
};

// Polls condition every millisecond for up to ten seconds.
template <typename Condition>
bool WaitUntil(Condition condition)
{
    for (int waited = 0; waited < 10000; ++waited) {
        if (condition()) return true;
        usleep(1000);
    }
    return false;
}

