#pragma once
// Whether the window program can reach a display before the window system
// layer is started, so that a missing display ends the program with a clear
// message instead of an abort.
#include <string>

// Empty when a display seems reachable (or the platform was chosen explicitly);
// otherwise the reason, for the user.
std::string MissingDisplayReason();
