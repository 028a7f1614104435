/*
 * Path's default is the current working directory, or an empty string when it cannot be read.
 */
#include "settings/SettingsLayout.h"

#include <filesystem>
#include <system_error>

std::string SettingsLayout::PathDefault()
{
    std::error_code error;
    const auto folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}
