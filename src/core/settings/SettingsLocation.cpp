#include "settings/SettingsLocation.h"

#include "engine/SystemErrorText.h"
#include "secrets/SecurityNotices.h"
#include "settings/SettingsMessages.h"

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

std::string StandardSettingsPath()
{
    return ConfigFolder() + "/Quorvane/Cindral/settings.db";
}

std::string DefaultSettingsPath()
{
    const char* explicitPath = std::getenv("CINDRAL_SETTINGS");
    if (explicitPath != nullptr && explicitPath[0] != '\0') return explicitPath;
    return StandardSettingsPath();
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

namespace {

constexpr mode_t OthersBits = S_IRWXG | S_IRWXO;

// Clears the group and other bits of what is at path, when it has any; tells
// what was done, or why it could not be.
void ClearOthersBits(const std::string& path, bool folder)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || (info.st_mode & OthersBits) == 0) return;
    if (folder != S_ISDIR(info.st_mode)) return;
    const mode_t before = info.st_mode & 07777;
    const mode_t after = before & ~OthersBits;
    if (chmod(path.c_str(), after) != 0) {
        const std::string reason = SystemErrorText(errno);
        SecurityNotices::Post(folder ? SettingsMessages::FolderNotMadePrivate(path, before, reason)
                                     : SettingsMessages::FileNotMadePrivate(path, before, reason));
        return;
    }
    SecurityNotices::Post(folder ? SettingsMessages::FolderMadePrivate(path, before, after)
                                 : SettingsMessages::FileMadePrivate(path, before, after));
}

} // namespace

void KeepSettingsPrivate(const std::string& path)
{
    ClearOthersBits(path, false);
    const std::string standard = StandardSettingsPath();
    if (path == standard) ClearOthersBits(standard.substr(0, standard.find_last_of('/')), true);
}
