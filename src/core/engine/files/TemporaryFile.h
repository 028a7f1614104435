#pragma once
// A file run's intermediate or finished data before it replaces the output,
// in the output's folder. It is created without a name, so that a kill or a
// power loss at any moment leaves nothing behind, and the finished one gets a
// name only to be put in place. Where the file system has no unnamed files it
// is the first free "N.tmp" (0.tmp, 1.tmp, ...), created exclusively, never
// through a symbolic link, readable by its owner only, and removed when it
// goes away unless it has been put in place.
#include "engine/files/FileChecks.h"
#include "engine/files/FileOperations.h"
#include "engine/files/UniqueDescriptor.h"

#include <optional>
#include <string>
#include <vector>

class TemporaryFile
{
public:
    // An Intermediate file is only read back by the run (level Full's first
    // pass) and never gets a name; a Result may become the output.
    enum class Use { Intermediate, Result };

    // folder is empty for the working directory; output is the user's name of
    // the output, for messages. Raises Viginere_Errors ("You have not
    // permission to write to the file OUTPUT! ...") when it cannot be created.
    TemporaryFile(const std::string& folder, Use use, const std::string& output, FileOperations& files);
    ~TemporaryFile();

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return descriptor_.Get(); }
    // The file's name while it has one: always in the fallback, never otherwise.
    const std::string& Path() const { return path_; }

    // Makes the file the output: takes over the owner, group and permission
    // bits of the file it replaces (replaced, when there is one), flushes it to
    // disk and puts it under target's name. Raises Viginere_Errors with "The
    // output file OUTPUT could not be replaced!" and the system's reason on
    // failure; the file is then removed when this object goes away. An owner
    // or group that cannot be kept adds a warning instead.
    void PutInPlace(const std::string& target, const std::optional<FileFacts>& replaced,
                    std::vector<std::string>& warnings);

private:
    void TakeOverOwnerAndPermissions(const FileFacts& replaced, std::vector<std::string>& warnings);
    void Name(const std::string& target, bool replacing);
    [[noreturn]] void NotReplaced(int error) const;

    std::string folder_;
    std::string output_;
    FileOperations& files_;
    std::string path_;
    UniqueDescriptor descriptor_;
    bool placed_ = false;
};

// The folder part of a path ("" for a bare name, "/" for a name in the root).
std::string FolderOf(const std::string& path);
