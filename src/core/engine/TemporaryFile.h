#pragma once
// A file run's intermediate or finished data before it replaces the output:
// the first free "N.tmp" (0.tmp, 1.tmp, ...) in the output's folder, created
// exclusively, never through a symbolic link, readable by its owner only. It
// is removed when it goes away unless it has been put in place.
#include "engine/FileOperations.h"
#include "engine/UniqueDescriptor.h"

#include <optional>
#include <string>
#include <sys/types.h>

class TemporaryFile
{
public:
    // folder is empty for the working directory. Raises Viginere_Errors
    // ("You have not permission to write to the file ...") when it cannot be created.
    explicit TemporaryFile(const std::string& folder);
    ~TemporaryFile();

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return descriptor_.Get(); }
    const std::string& Path() const { return path_; }

    // Flushes the data to disk, takes over the permission bits (when given) and
    // renames the file over target. Raises Viginere_Errors with "The output file
    // " + shownName + " could not be replaced!" on failure; the file is then
    // removed when this object goes away.
    void PutInPlace(const std::string& target, const std::string& shownName, std::optional<mode_t> permissions,
                    FileOperations& files);

private:
    std::string path_;
    UniqueDescriptor descriptor_;
    bool placed_ = false;
};

// The folder part of a path ("" for a bare name, "/" for a name in the root).
std::string FolderOf(const std::string& path);
