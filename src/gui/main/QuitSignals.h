#pragma once
// SIGTERM (a logout, kill), SIGHUP (the terminal gone) and SIGINT (Ctrl-C in
// the terminal that started the window) end the window program as its Quit
// does, instead of killing it on the spot with a decrypted text on the
// clipboard and a run cut off. The handler only writes the signal's number
// into a pipe; the event loop watches the pipe's other end and reports the
// signal as Arrived, where the window can act on it. While a QuitSignals
// lives, the three signals come here; its end puts the previous handlers back.
#include <QObject>

#include <csignal>

class QSocketNotifier;

class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The first signal that arrived, 0 while none has.
    int First() const { return first_; }
    // The exit status that tells it: 128 plus its number, as a shell reports
    // a program the signal ended; 0 while none has arrived.
    int ExitStatus() const { return first_ ? 128 + first_ : 0; }

signals:
    void Arrived(int signalNumber);

private:
    void ReadPipe();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] {};
    int first_ = 0;
};
