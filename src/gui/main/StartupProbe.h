#pragma once
// Two aids for measuring and documenting the program, both off unless asked for
// in the environment:
//   CINDRAL_STARTUP_REPORT=1   prints the time from the program's start to the
//                              main window's first complete painting (stderr);
//   CINDRAL_SCREENSHOT=<file>  saves a picture of the main window, once it shows
//                              its key list and notice, as PNG and ends the program.
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QWidget;

class StartupProbe : public QObject
{
    Q_OBJECT
public:
    StartupProbe();
    void Watch(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer sinceStart_;
    bool report_ = false;
    QString screenshot_;
    bool painted_ = false;
};
