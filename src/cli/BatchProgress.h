#pragma once
// One progress line for files that run at once, on a terminal: how many have
// ended, how many run, and a bar for the whole batch, each file counting as
// an equal share. Each run draws through its own display, from its own thread.
#include "cli/MessageOutput.h"
#include "engine/EngineDisplay.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class BatchProgress
{
public:
    BatchProgress(MessageOutput& output, std::size_t files);
    // Removes the line.
    ~BatchProgress();

    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    // The display of the run of file index; the file counts as ended when the
    // display goes away.
    std::unique_ptr<EngineDisplay> ForFile(std::size_t index);

private:
    class FileShare;

    void Started(std::size_t index);
    void Moved(std::size_t index, double fraction);
    void Ended(std::size_t index);
    void Draw();

    std::mutex mutex_;
    MessageOutput& output_;
    std::vector<double> fractions_;   // how far each file's run has come, 0 to 1
    double whole_ = 0;                // their sum
    int ended_ = 0;
    int running_ = 0;
    int shownPercent_ = -1;
    int shownRunning_ = -1;
    int shownEnded_ = -1;
};
