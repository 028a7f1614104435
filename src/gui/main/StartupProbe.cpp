/*
 * Environment variables enable a startup-time report and a screenshot. When neither is set, no
 * filter is installed. On the window's first paint, a queued step prints the elapsed time, and/or
 * grabs the window 500 ms later, saves it as PNG and exits.
 */
#include "main/StartupProbe.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

StartupProbe::StartupProbe()
{
    sinceStart_.start();
    // Any non-empty value turns the report on.
    report_ = !qEnvironmentVariableIsEmpty("CINDRAL_STARTUP_REPORT");
    screenshot_ = qEnvironmentVariable("CINDRAL_SCREENSHOT");
}

void StartupProbe::Watch(QWidget& window)
{
    if (report_ || !screenshot_.isEmpty()) window.installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts only to the window's own first Paint event.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        auto* window = static_cast<QWidget*>(watched);
        // Queued, so that it runs once this painting of the whole window is done.
        QTimer::singleShot(0, this, [this, window] {
            if (report_)
                std::fprintf(stderr, "cindral: first painted window after %.1f ms\n", sinceStart_.nsecsElapsed() / 1e6);
            if (!screenshot_.isEmpty())
                QTimer::singleShot(500, this, [this, window] {
                    const bool saved = window->grab().save(screenshot_, "PNG");
                    if (!saved) std::fprintf(stderr, "cindral: could not save %s\n", qPrintable(screenshot_));
                    // The exit status tells whether the screenshot was saved.
                    QApplication::exit(saved ? 0 : 1);
                });
        });
    }
    return QObject::eventFilter(watched, event);
}
