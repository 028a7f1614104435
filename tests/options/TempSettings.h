#pragma once
// Points the program's settings file at a fresh temporary folder for the lifetime
// of a test, and removes the folder (and the file the test created) afterwards.
#include "settings/TSettingsStore.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <string>

class TempSettings
{
public:
    TempSettings()
    {
        const char* previous = std::getenv("CINDRAL_SETTINGS");
        if (previous) previous_ = previous;
        hadPrevious_ = previous != nullptr;
        path_ = (dir_.path() + "/settings.db").toStdString();
        setenv("CINDRAL_SETTINGS", path_.c_str(), 1);
    }
    ~TempSettings()
    {
        if (hadPrevious_) setenv("CINDRAL_SETTINGS", previous_.c_str(), 1);
        else unsetenv("CINDRAL_SETTINGS");
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    TSettingsStore Store() const { return TSettingsStore(path_); }

private:
    QTemporaryDir dir_;
    std::string path_;
    std::string previous_;
    bool hadPrevious_ = false;
};
