#include "settings/SettingsLocation.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

std::string ConfigFolder()
{
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return config;
    return HomeFolder() + "/.config";
}

// mkdir -p with mode 0700 for every folder it has to create; folders that
// already exist keep their mode. Returns 0 or the system's error number.
int CreateFolders(const std::string& folder)
{
    if (folder.empty()) return 0;
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    const auto slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        if (const int error = CreateFolders(folder.substr(0, slash))) return error;
    }
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

}  // namespace

std::string DefaultSettingsPath()
{
    const char* explicitPath = std::getenv("CINDRAL_SETTINGS");
    if (explicitPath != nullptr && explicitPath[0] != '\0') return explicitPath;
    return ConfigFolder() + "/Quorvane/Cindral/settings.db";
}

bool SettingsFileExists(const std::string& path)
{
    // Only a plain "no such file" means missing; a folder that cannot be
    // searched must surface as a failure of the operation, not as defaults.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

int CreateSettingsFile(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        if (const int error = CreateFolders(path.substr(0, slash))) return error;
    }
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    close(fd);
    return 0;
}
