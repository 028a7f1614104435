#pragma once
// Records what a run shows: status texts, the progress range and positions,
// and how often pending events were processed.
#include "engine/EngineDisplay.h"

#include <string>
#include <vector>

class RecordingDisplay : public EngineDisplay
{
public:
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void SetProgressRange(int minimum, int maximum) override
    {
        ranges.push_back({minimum, maximum});
        maximum_ = maximum;
    }
    int ProgressMaximum() const override { return maximum_; }
    void SetProgressPosition(int position) override { positions.push_back(position); }
    void ProcessPendingEvents() override { ++eventRounds; }

    bool Untouched() const { return statuses.empty() && ranges.empty() && positions.empty() && eventRounds == 0; }

    std::vector<std::string> statuses;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> positions;
    int eventRounds = 0;

private:
    int maximum_ = 100;
};
