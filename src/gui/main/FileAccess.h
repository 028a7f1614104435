#pragma once
// The checks the main window makes of the file names the user chooses or types,
// and the listing of the entries a chosen name stands for. Paths are the file
// system's own bytes; "/" separates folders.
#include <string>
#include <vector>

enum AccessFlag
{
    afExists = 1,    // the path exists (file or folder)
    afWritable = 2,  // it exists and is not read-only (owner write bit set and writing allowed)
    afReadable = 4,  // it exists and may be read
};

// Bits of AccessFlag for a path; 0 for a missing path.
int AccessFlags(const std::string& path);

// The name part of a path that names a readable regular file without any of the
// characters " * ? < > |, or an empty text. Opens the file only for reading,
// never blocks on special files and closes it again on every way out.
std::string ProbeFileName(const std::string& path);

// The folder in which an output named by path would be created or replaced:
// the folder part of the path ("." for a bare name, "/" at the root), taken
// from the file a symbolic link points to when path is one.
std::string OutputFolderOf(const std::string& path);

// What an output folder allows: whether it exists as a folder, and whether a
// new file can be created in it (owner write bit set, writing and entering
// allowed), which replacing a file there needs as well.
enum class FolderAccess
{
    Missing,    // does not exist, or is not a folder
    ReadOnly,   // a folder that takes no new files
    Writable,
};
FolderAccess OutputFolderAccess(const std::string& folder);

// The files a chosen entry stands for: its last part is taken as a pattern
// (* and ? as wildcards) in its folder; folders, hidden files (names starting
// with a dot) and anything that is not a regular file are left out. Full paths
// in name order.
std::vector<std::string> MatchingFiles(const std::string& entry);

// Whether a name matches a pattern in which * stands for any run of characters
// and ? for any one character; nothing else is special.
bool MatchesPattern(const std::string& name, const std::string& pattern);
