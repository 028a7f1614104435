/*
 * Uses the self-pipe technique. The signal handler writes the signal's number as one byte into a
 * non-blocking pipe, and a socket notifier on the read end runs ReadPipe inside the event loop.
 * The only state shared with the handler is gWriteEnd, which is set before the handlers are
 * installed and cleared only after the old ones are restored.
 */
#include "main/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end for the handler; -1 while no QuitSignals lives.
volatile std::sig_atomic_t gWriteEnd = -1;

void WriteToPipe(int signalNumber)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    // Read once, so that the test and the write use the same descriptor.
    const int writeEnd = gWriteEnd;
    if (writeEnd >= 0) {
        const unsigned char number = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds signals enough to act on.
        [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    }
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot watch for the signals that end the program (pipe2 failed)");
    // Set before the handlers are installed, so a signal arriving at once finds the pipe.
    gWriteEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::ReadPipe);

    struct sigaction action {};
    action.sa_handler = WriteToPipe;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) {
        // The old action is saved so the destructor can put it back.
        sigaction(kSignals[i], nullptr, &previous_[i]);
        // A signal ignored by whoever started the program (nohup) stays ignored.
        if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
}

QuitSignals::~QuitSignals()
{
    // Handlers are restored before the pipe closes, so no handler writes to a closed descriptor.
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    gWriteEnd = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void QuitSignals::ReadPipe()
{
    unsigned char numbers[16];
    ssize_t count;
    // Drains up to 16 bytes at a time until the empty non-blocking pipe makes read fail, so
    // signals queued together are all handled.
    while ((count = ::read(pipe_[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            // Only the first signal is recorded; every signal is still emitted.
            if (!first_) first_ = numbers[i];
            emit Arrived(numbers[i]);
        }
    }
}
