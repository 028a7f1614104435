#include "cli/InterruptSignals.h"

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

CancelRequest gRequest;
volatile std::sig_atomic_t gSignal = 0;

void AskToStop(int signalNumber)
{
    gSignal = signalNumber;
    gRequest.Request();
}

} // namespace

InterruptSignals::InterruptSignals()
{
    gRequest.Clear();
    gSignal = 0;
    struct sigaction stop {};
    stop.sa_handler = AskToStop;
    sigemptyset(&stop.sa_mask);
    // No SA_RESTART: a wait for another run's lock wakes up at once.
    stop.sa_flags = 0;
    for (int i = 0; i < 3; ++i) {
        sigaction(kSignals[i], nullptr, &previous_[i]);
        // A signal that was ignored when the program started stays ignored:
        // nohup, or a shell's background job, asked for the work to go on.
        if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &stop, nullptr);
    }
}

InterruptSignals::~InterruptSignals()
{
    for (int i = 0; i < 3; ++i) {
        if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &previous_[i], nullptr);
    }
}

const CancelRequest& InterruptSignals::Request() const { return gRequest; }

int InterruptSignals::ExitStatus() const { return 128 + gSignal; }
