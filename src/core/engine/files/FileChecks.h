#pragma once
// The checks a file run makes before it touches anything, and the facts about
// its files that it keeps an eye on until the output is in place.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// What a run remembers of a file: which file it is, who owns it, how many
// names it has and what state its contents are in.
struct FileFacts
{
    dev_t device = 0;
    ino_t inode = 0;
    mode_t permissions = 0;  // the permission bits, set-id and sticky bits included
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t names = 0;       // its hard links
    bool regular = false;    // a plain file, not a folder, pipe or device
    std::int64_t size = 0;
    timespec modified{};

    bool SameFile(const FileFacts& other) const { return device == other.device && inode == other.inode; }
    // The same file, neither resized nor written to since these facts were taken.
    bool Unchanged(const FileFacts& now) const;
};

FileFacts FactsFrom(const struct stat& info);
// The facts of the open file, or none.
std::optional<FileFacts> FactsOf(int descriptor);

// Raises Viginere_Errors when the input does not exist, is a folder or cannot
// be read, or when the output exists and is a folder, is not a regular file or
// is read-only. A path that cannot be looked at for another reason than that
// it does not exist is refused with the system's reason.
void CheckFiles(const std::string& input, const std::string& output);

// Whether an existing path may not be written over: no owner-write bit, or the
// system denies writing. False when the path does not exist.
bool IsReadOnly(const std::string& path);

// How many other names (hard links) the file at path has besides this one: a
// file replaced by a run gets a new identity under this name only, and the
// other names go on showing the old contents. 0 when there is no such file.
int OtherNamesOf(const std::string& path);
