/*
 * Wraps POSIX calls for the main window's file checks: stat and access for the access flags, a
 * non-blocking open to confirm that a typed name is a readable regular file, lstat and realpath to
 * find an output's folder, and a folder scan with a small wildcard matcher for patterns. No
 * function keeps state between calls, and each closes whatever descriptor or handle it opened
 * before it returns.
 */
#include "main/FileAccess.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

int AccessFlags(const std::string& path)
{
    struct stat info {};
    // An empty path or any stat failure gives 0; this includes a dangling link, since stat follows
    // links.
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return 0;
    int flags = afExists;
    // Both tests are needed: a clear owner bit makes a 0444 file read-only even for a user whom
    // access() would let write.
    if ((info.st_mode & S_IWUSR) && ::access(path.c_str(), W_OK) == 0) flags |= afWritable;
    if (::access(path.c_str(), R_OK) == 0) flags |= afReadable;
    return flags;
}

std::string ProbeFileName(const std::string& path)
{
    // These characters rule a name out before anything is opened.
    if (path.find_first_of("\"*?<>|") != std::string::npos) return {};
    // Non-blocking, so that naming a pipe or a device never hangs the window.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    struct stat info {};
    // fstat on the open descriptor checks the very file that was opened, not whatever the name
    // might point to later.
    const bool isFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!isFile) return {};
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string OutputFolderOf(const std::string& path)
{
    std::string file = path;
    struct stat info {};
    // Only a link is resolved, and if realpath fails the link's own path is kept. Example:
    // "docs/out" linking to "/srv/data/out" gives "/srv/data".
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        const std::unique_ptr<char, void (*)(void*)> target(::realpath(path.c_str(), nullptr), std::free);
        if (target) file = target.get();
    }
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    // "/x" gives "/", and "a/b" gives "a".
    return slash == 0 ? "/" : file.substr(0, slash);
}

FolderAccess OutputFolderAccess(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return FolderAccess::Missing;
    // X_OK is tested as well, because creating a file needs search permission on the folder.
    const bool writable = (info.st_mode & S_IWUSR) && ::access(folder.c_str(), W_OK | X_OK) == 0;
    return writable ? FolderAccess::Writable : FolderAccess::ReadOnly;
}

bool MatchesPattern(const std::string& name, const std::string& pattern)
{
    std::size_t n = 0, p = 0;
    std::size_t starPattern = std::string::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the latest star and the name position it started at; only this latest star
            // is ever widened.
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string::npos) {
            // Backtracks: the latest star takes one more character and the rest is tried again.
            // For "*c" against "abc" the star takes "", then "a", then "ab" before "c" matches.
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars match the empty rest, so "a*" matches "a"; an empty name matches only an
    // empty or all-star pattern.
    return p == pattern.size();
}

std::vector<std::string> MatchingFiles(const std::string& entry)
{
    const std::size_t slash = entry.rfind('/');
    const std::string prefix = slash == std::string::npos ? std::string() : entry.substr(0, slash + 1);
    const std::string pattern = slash == std::string::npos ? entry : entry.substr(slash + 1);
    std::vector<std::string> names;
    // An entry that ends in "/" names no pattern and gives no files.
    if (pattern.empty()) return names;

    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(prefix.empty() ? "." : prefix.c_str()), ::closedir);
    if (!folder) return names;
    while (const dirent* item = ::readdir(folder.get())) {
        const std::string name = item->d_name;
        // This test also drops "." and "..".
        if (name.empty() || name[0] == '.' || !MatchesPattern(name, pattern)) continue;
        struct stat info {};
        // stat follows links, so a link to a regular file is listed.
        if (::stat((prefix + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.push_back(name);
    }
    // Sorted by bare name, in byte order, before the folder is put back in front.
    std::sort(names.begin(), names.end());
    for (std::string& name : names) name = prefix + name;
    return names;
}
