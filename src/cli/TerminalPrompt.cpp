/*
 * Reads a hidden answer from the controlling terminal. EchoOff turns echo off while keeping line
 * input and the echo of the final newline, and installs handlers so interrupting signals restore
 * the terminal before their default action. The saved and quiet settings live in globals because
 * the signal handler must reach them, so they hold one terminal's state at a time. The answer is
 * read one byte at a time up to LF.
 */
#include "cli/TerminalPrompt.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal whose echo is off, for the signal handler to put it back.
volatile sig_atomic_t gQuietTerminal = -1;
// The settings from before echo went off, put back by the destructor and by the handler.
termios gSavedTerminal;
// The echo-off settings, applied again when a stopped job continues.
termios gQuietSettings;

// Puts the terminal back, then lets the signal do what it does by default. A
// stop (Ctrl+Z) returns here once the job is continued: echo goes off again
// before the prompt reads on.
void RestoreAndReraise(int signalNumber)
{
    const int fd = gQuietTerminal;
    // TCSAFLUSH also discards typed input that has not been read yet.
    if (fd >= 0) tcsetattr(fd, TCSAFLUSH, &gSavedTerminal);
    struct sigaction byDefault {}, ours {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    // The default action is installed, and our handler is kept in ours to be put back afterwards.
    sigaction(signalNumber, &byDefault, &ours);
    sigset_t only, previous;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    // The signal is blocked while its own handler runs, so it is unblocked for raise to act now;
    // for SIGTSTP the process stops here until it is continued.
    sigprocmask(SIG_UNBLOCK, &only, &previous);
    raise(signalNumber);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    // Reached only when the default action did not end the process, as after a stop; handler and
    // echo-off come back.
    sigaction(signalNumber, &ours, nullptr);
    if (fd >= 0) tcsetattr(fd, TCSAFLUSH, &gQuietSettings);
}

class TerminalFile
{
public:
    // /dev/tty reaches the controlling terminal even when standard input and output are
    // redirected.
    TerminalFile() : fd_(open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {}
    ~TerminalFile()
    {
        if (fd_ >= 0) close(fd_);
    }
    TerminalFile(const TerminalFile&) = delete;
    TerminalFile& operator=(const TerminalFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Echo off for its lifetime; interrupting signals put the terminal back first.
class EchoOff
{
public:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

    explicit EchoOff(int fd) : fd_(fd)
    {
        // If the settings cannot be read, no handler is installed and active_ stays false, so the
        // caller returns nothing.
        if (tcgetattr(fd, &gSavedTerminal) != 0) return;
        struct sigaction action {};
        action.sa_handler = RestoreAndReraise;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], nullptr, &previous_[i]);
            // A signal that was ignored stays ignored.
            if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
        }
        gQuietSettings = gSavedTerminal;
        gQuietSettings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK);
        // ECHONL still shows the Enter the user types while the other characters stay hidden;
        // ICANON keeps line editing, so erase works.
        gQuietSettings.c_lflag |= ECHONL | ICANON;
        // Set before the terminal changes, so a signal arriving in between still restores it.
        gQuietTerminal = fd;
        active_ = tcsetattr(fd, TCSAFLUSH, &gQuietSettings) == 0;
        if (!active_) RestoreHandlers();
    }

    ~EchoOff()
    {
        if (!active_) return;
        tcsetattr(fd_, TCSAFLUSH, &gSavedTerminal);
        RestoreHandlers();
    }

    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    bool Active() const { return active_; }

private:
    void RestoreHandlers()
    {
        gQuietTerminal = -1;
        for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    }

    int fd_;
    bool active_ = false;
    struct sigaction previous_[std::size(kSignals)] {};
};

void WriteAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        // A failed or empty write silently ends the prompt text.
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

} // namespace

std::optional<SecretString> ReadHiddenLine(const std::string& prompt)
{
    TerminalFile terminal;
    // No terminal, or one that is not a tty, gives nothing.
    if (terminal.Fd() < 0 || !isatty(terminal.Fd())) return std::nullopt;
    EchoOff echoOff(terminal.Fd());
    if (!echoOff.Active()) return std::nullopt;

    WriteAll(terminal.Fd(), prompt);
    SecretString line;
    char c = 0;
    for (;;) {
        const ssize_t n = read(terminal.Fd(), &c, 1);
        if (n == 1) {
            // The LF ends the answer and is not kept.
            if (c == '\n') break;
            line.push_back(c);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // At end of input or on an error, the answer so far is returned; a newline is written
            // since none was echoed.
            WriteAll(terminal.Fd(), "\n");
            break;
        }
    }
    // A CR typed before the LF is dropped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
