#pragma once
// The status line and progress bar of a file run, drawn on a terminal's
// standard error. The engine calls it once per block; it redraws only when the
// shown percentage or the status text changes.
#include "engine/EngineDisplay.h"

#include <cstdio>
#include <string>

// A bar of 30 characters filled to percent, and the percentage: "[###...]  10%".
std::string ProgressBar(int percent);

class TerminalProgress : public EngineDisplay
{
public:
    // label names the run (the file), shown before the status text.
    TerminalProgress(std::FILE* terminal, std::string label);
    // Clears the line it drew.
    ~TerminalProgress() override;

    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void ShowStatus(const std::string& text) override;
    void SetProgressRange(int minimum, int maximum) override;
    int ProgressMaximum() const override { return maximum_; }
    void SetProgressPosition(int position) override;
    void ProcessPendingEvents() override {}

private:
    void Draw();

    std::FILE* terminal_;
    std::string label_;
    std::string status_;
    int minimum_ = 0;
    int maximum_ = 1000;
    int percent_ = 0;
    bool drawn_ = false;
};
