#include "engine/SystemErrorText.h"

#include <cstring>

std::string SystemErrorText(int error)
{
    // Not strerror: the window sets the process's locale, and messages are in
    // English throughout, in one code page.
    if (const char* description = ::strerrordesc_np(error)) return description;
    return "error " + std::to_string(error);
}
