#pragma once
// A file run's intermediate or finished data before it replaces the output,
// in the output's folder. It is created without a name, so that a kill or a
// power loss at any moment leaves nothing behind, and the finished one gets a
// name only to be put in place. Where the file system has no unnamed files it
// is the first free "N.tmp" (0.tmp, 1.tmp, ...), created exclusively, never
// through a symbolic link, readable by its owner only, and removed when it
// goes away unless it has been put in place.
#include "messages/CoreMessage.h"
#include "engine/files/FileChecks.h"
#include "engine/files/FileOperations.h"
#include "engine/files/OutputFolder.h"
#include "engine/files/UniqueDescriptor.h"

#include <optional>
#include <string>
#include <vector>

class TemporaryFile
{
public:
    // An Intermediate file is only read back by the run (level Full's first
    // pass) and never gets a name; a Result may become the output, and holds
    // the lock every run takes on its files from the start, so that once it
    // has the output's name other runs leave it alone until this one is done.
    enum class Use { Intermediate, Result };

    // folder must outlive the file. Raises Viginere_Errors ("You have not
    // permission to write to the file OUTPUT! ...") when it cannot be created.
    TemporaryFile(const OutputFolder& folder, Use use, FileOperations& files);
    ~TemporaryFile();

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return descriptor_.Get(); }
    // The file's name in the output's folder while it has one: always in the
    // fallback, never otherwise.
    const std::string& Name() const { return name_; }

    // Makes the file the output: takes over what the file it replaces
    // (replaced, open as replacedDescriptor, when there is one) has of owner,
    // group, permissions, access control list and user attributes, flushes it
    // to disk and puts it under the output's name. Raises Viginere_Errors with
    // "The output file OUTPUT could not be replaced!" and the system's reason
    // on failure, or when a file came under a new output's name meanwhile;
    // the file is then removed when this object goes away. What could not be
    // taken over, and a folder that could not be flushed, add warnings.
    void PutInPlace(const std::optional<FileFacts>& replaced, int replacedDescriptor,
                    std::vector<CoreMessage>& warnings);

private:
    void Name(bool replacing);
    [[noreturn]] void NotReplaced(int error) const;
    [[noreturn]] void RefuseNewcomer() const;

    const OutputFolder& folder_;
    FileOperations& files_;
    std::string name_;
    UniqueDescriptor descriptor_;
    bool placed_ = false;
};
