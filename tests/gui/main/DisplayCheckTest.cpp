// The window program tells a missing display apart before the window system
// layer would abort.
#include "main/DisplayCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets the three variables for the lifetime of the object and puts them back.
class DisplayEnvironment
{
public:
    // Reads every old value before setting any, so the destructor can put back what was there
    // before this object; a null argument unsets its variable.
    DisplayEnvironment(const char* platform, const char* x11, const char* wayland)
    {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(names_[i]);
            // An optional keeps an unset variable apart from one set to an empty string.
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(0, platform);
        Set(1, x11);
        Set(2, wayland);
    }
    ~DisplayEnvironment()
    {
        for (int i = 0; i < 3; ++i) Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    void Set(int i, const char* value)
    {
        // Overwrite flag 1 replaces a value already set.
        if (value) setenv(names_[i], value, 1);
        else unsetenv(names_[i]);
    }
    // Index order matches the constructor's arguments: 0 platform, 1 X11, 2 Wayland.
    const char* names_[3] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::optional<std::string> saved_[3];
};

} // namespace

TEST(DisplayCheck, NamesAMissingOrUnreachableDisplay)
{
    struct Case
    {
        const char* platform;
        const char* x11;
        const char* wayland;
        const char* reason;  // empty: the window system may start
    };
    // With the platform forced to xcb, the expected reason names only DISPLAY, although
    // WAYLAND_DISPLAY is set; offscreen expects no reason with neither display set.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "no display is available (DISPLAY and WAYLAND_DISPLAY are unset)."},
        {"xcb", nullptr, "wayland-0", "no display is available (DISPLAY is unset)."},
        {nullptr, ":9931", nullptr, "the display :9931 cannot be reached."},
        {nullptr, nullptr, "no-such-socket", "the display no-such-socket cannot be reached."},
        {"offscreen", nullptr, nullptr, ""},
        {nullptr, "remote.example:0", nullptr, ""},
    };
    for (const Case& c : cases) {
        // Scoped to one iteration, so each case's variables are restored before the next.
        DisplayEnvironment environment(c.platform, c.x11, c.wayland);
        EXPECT_EQ(MissingDisplayReason(), c.reason) << (c.x11 ? c.x11 : "-") << " " << (c.wayland ? c.wayland : "-");
    }
}
