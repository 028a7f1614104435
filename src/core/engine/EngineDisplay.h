#pragma once
// What a watched run needs of the window that started it: the status line, the
// progress bar and the processing of pending events between blocks.
#include <string>

class EngineDisplay
{
public:
    virtual ~EngineDisplay() = default;
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void SetProgressRange(int minimum, int maximum) = 0;
    virtual int ProgressMaximum() const = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void ProcessPendingEvents() = 0;
};
