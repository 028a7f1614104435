#pragma once
// Points the program's settings file (CINDRAL_SETTINGS) at a fresh temporary
// folder for the lifetime of a test, for windows that open the store
// themselves, and puts the previous value back afterwards.
#include "support/TempSettingsFolder.h"

#include <cstdlib>
#include <string>

class TempSettings : public TempSettingsFolder
{
public:
    TempSettings()
    {
        const char* previous = std::getenv("CINDRAL_SETTINGS");
        hadPrevious_ = previous != nullptr;
        if (previous) previous_ = previous;
        setenv("CINDRAL_SETTINGS", Path().c_str(), 1);
    }
    ~TempSettings()
    {
        if (hadPrevious_) setenv("CINDRAL_SETTINGS", previous_.c_str(), 1);
        else unsetenv("CINDRAL_SETTINGS");
    }

private:
    std::string previous_;
    bool hadPrevious_ = false;
};
