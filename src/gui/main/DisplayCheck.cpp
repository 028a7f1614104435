/*
 * Works out from the environment which display the Qt platform would use, and tries to connect to
 * that display's local socket, so that a missing or unreachable display is reported as text before
 * the window system layer starts. QT_QPA_PLATFORM narrows the check to X11 or Wayland. With
 * neither named, a reachable Wayland socket is enough, and then DISPLAY is tried. Display forms
 * that cannot be checked locally count as reachable.
 */
#include "main/DisplayCheck.h"

#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and an empty one read alike.
    return value ? value : "";
}

bool CanConnect(const std::string& socketPath)
{
    sockaddr_un address {};
    // Keeps at least one byte for the terminating zero, which the zeroed address already holds,
    // since copy() writes none; a path that long cannot be reached.
    if (socketPath.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, socketPath.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The socket is closed at once: only whether connect succeeds matters.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

// A local X display (":N" or "unix:N", with an optional ".screen") listens on
// /tmp/.X11-unix/XN; other forms (remote hosts, forwarded displays) are left to
// the window system to try.
bool LocalX11Reachable(const std::string& display, bool& checked)
{
    std::string rest = display;
    // Strips "unix" but keeps the colon, so "unix:0" becomes ":0" like the plain form.
    if (rest.rfind("unix:", 0) == 0) rest = rest.substr(4);
    checked = !rest.empty() && rest[0] == ':';
    if (!checked) return true;
    // Takes the digits between the colon and an optional dot: ":1.0" gives "1", and ":12" gives
    // "12".
    const std::string number = rest.substr(1, rest.find('.') == std::string::npos ? std::string::npos : rest.find('.') - 1);
    // A display number that is not all digits is left to the window system rather than reported.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return true;
    return CanConnect("/tmp/.X11-unix/X" + number);
}

bool WaylandReachable(const std::string& display)
{
    // An absolute WAYLAND_DISPLAY is the socket path itself; a bare name such as "wayland-0" lies
    // in XDG_RUNTIME_DIR, and without that folder it counts as unreachable.
    if (!display.empty() && display[0] == '/') return CanConnect(display);
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && CanConnect(runtime + "/" + display);
}

} // namespace

std::string MissingDisplayReason()
{
    // A platform chosen by name that needs no display (offscreen, vnc, ...) is
    // left alone; xcb and wayland need theirs.
    const std::string platform = Environment("QT_QPA_PLATFORM");
    const bool wantsX11 = platform.rfind("xcb", 0) == 0;
    const bool wantsWayland = platform.rfind("wayland", 0) == 0;
    if (!platform.empty() && !wantsX11 && !wantsWayland) return {};
    // Naming one platform ignores the other's variable, so xcb with only WAYLAND_DISPLAY set is
    // reported as having no display.
    const std::string x11 = wantsWayland ? std::string() : Environment("DISPLAY");
    const std::string wayland = wantsX11 ? std::string() : Environment("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return wantsX11       ? "no display is available (DISPLAY is unset)."
               : wantsWayland ? "no display is available (WAYLAND_DISPLAY is unset)."
                              : "no display is available (DISPLAY and WAYLAND_DISPLAY are unset).";
    // An unreachable Wayland socket falls through to X11 when DISPLAY is set; only without DISPLAY
    // is the Wayland name reported.
    if (!wayland.empty() && WaylandReachable(wayland)) return {};
    if (!x11.empty()) {
        bool checked = false;
        if (LocalX11Reachable(x11, checked)) return {};
        return "the display " + x11 + " cannot be reached.";
    }
    return "the display " + wayland + " cannot be reached.";
}
