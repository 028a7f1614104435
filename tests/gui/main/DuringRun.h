#pragma once
// Does something while a run of the main window is in progress: once the run
// has let the window's events be processed a given number of times (once per
// block). It counts only while a run is busy; when it finds none, it stops,
// and the test sees that the action never came.
#include "main/TfrmMain.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <functional>
#include <memory>

class DuringRun
{
public:
    DuringRun(TfrmMain& window, int rounds, std::function<void()> action)
        : state_(std::make_shared<State>(State{window, rounds, std::move(action)}))
    {
        Post(state_);
    }
    bool Fired() const { return state_->fired; }

private:
    struct State
    {
        TfrmMain& window;
        int rounds;
        std::function<void()> action;
        bool fired = false;
    };
    static void Post(const std::shared_ptr<State>& state)
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [state] { Step(state); }, Qt::QueuedConnection);
    }
    static void Step(const std::shared_ptr<State>& state)
    {
        if (!state->window.Busy()) return;
        if (--state->rounds > 0) {
            Post(state);
            return;
        }
        state->fired = true;
        state->action();
    }
    std::shared_ptr<State> state_;
};
