/*
 * Turns each file's engine progress into a share of one batch line. The FileShare made by ForFile
 * counts the file as running when it is built, reports fractions while the run moves, and counts
 * it ended when destroyed, each step under the batch's mutex. Draw redraws the line only when the
 * percent or a count changed.
 */
#include "cli/BatchProgress.h"

#include "cli/CliMessages.h"
#include "cli/TerminalProgress.h"

#include <algorithm>

// What the engine reports of one run, turned into that file's share.
class BatchProgress::FileShare : public EngineDisplay
{
public:
    FileShare(BatchProgress& batch, std::size_t index) : batch_(batch), index_(index) { batch_.Started(index_); }
    ~FileShare() override { batch_.Ended(index_); }

    FileShare(const FileShare&) = delete;
    FileShare& operator=(const FileShare&) = delete;

    // The status texts of single runs would only flicker past in a shared line.
    void ShowStatus(const std::string&) override {}
    void SetProgressRange(int minimum, int maximum) override
    {
        minimum_ = minimum;
        maximum_ = maximum;
    }
    int ProgressMaximum() const override { return maximum_; }
    void SetProgressPosition(int position) override
    {
        // Keeps a zero or reversed range from dividing by zero or going negative; range 0 to 1000
        // and position 250 give 0.25, clamped to 0..1.
        const int span = std::max(1, maximum_ - minimum_);
        batch_.Moved(index_, std::clamp(static_cast<double>(position - minimum_) / span, 0.0, 1.0));
    }
    void ProcessPendingEvents() override {}

private:
    BatchProgress& batch_;
    std::size_t index_;
    int minimum_ = 0;
    // Used until SetProgressRange is first called.
    int maximum_ = 1000;
};

BatchProgress::BatchProgress(MessageOutput& output, std::size_t files) : output_(output), fractions_(files, 0.0) {}

BatchProgress::~BatchProgress() { output_.ShowBelow(""); }

std::unique_ptr<EngineDisplay> BatchProgress::ForFile(std::size_t index)
{
    return std::make_unique<FileShare>(*this, index);
}

void BatchProgress::Started(std::size_t)
{
    const std::lock_guard lock(mutex_);
    ++running_;
    Draw();
}

void BatchProgress::Moved(std::size_t index, double fraction)
{
    const std::lock_guard lock(mutex_);
    // Adds only the change, so whole_ stays the sum of fractions_ without summing the vector on
    // each report.
    whole_ += fraction - fractions_[index];
    fractions_[index] = fraction;
    Draw();
}

void BatchProgress::Ended(std::size_t index)
{
    const std::lock_guard lock(mutex_);
    // An ended file counts as a full share even if its run never reported reaching the end.
    whole_ += 1.0 - fractions_[index];
    fractions_[index] = 1.0;
    --running_;
    ++ended_;
    Draw();
}

void BatchProgress::Draw()
{
    // Three files at 1.0, 0.5 and 0 give whole_ 1.5 and 50 percent; the cast truncates rather than
    // rounds.
    const int percent = static_cast<int>(100 * whole_ / static_cast<double>(fractions_.size()));
    if (percent == shownPercent_ && running_ == shownRunning_ && ended_ == shownEnded_) return;
    shownPercent_ = percent;
    shownRunning_ = running_;
    shownEnded_ = ended_;
    output_.ShowBelow(CliMessages::BatchProgress(ended_, static_cast<int>(fractions_.size()), running_) + " " +
                      ProgressBar(percent));
}
