#pragma once
// The user's files of one file run: the input, open and locked against other
// runs; the output's folder, open for the rest of the run; and the file the
// output replaces, locked as well and remembered as the run found it, so that
// a change another program makes meanwhile is noticed before anything is
// replaced.
#include "engine/files/FileChecks.h"
#include "engine/files/FileOperations.h"
#include "engine/files/LockedFile.h"
#include "engine/files/OutputFolder.h"

#include <cstdint>
#include <optional>
#include <string>

class CancelRequest;

class FileRunFiles
{
public:
    // Opens and locks the files; input and output are the paths as the user
    // gave them. Raises Viginere_Errors when the input or an existing output
    // cannot be opened (with the system's reason) or is not a regular file,
    // or another run holds either file beyond a moment's wait;
    // Viginere_Cancelled when cancel is requested during that wait.
    FileRunFiles(const std::string& input, const std::string& output, FileOperations& files,
                 const CancelRequest* cancel);

    int InputDescriptor() const { return input_.Descriptor(); }
    std::int64_t InputSize() const { return input_.Facts().size; }
    // Where the output goes: the folder of the output, or of the file it links to.
    const OutputFolder& Folder() const { return folder_; }
    // The file the output replaces as the run found it, when there was one,
    // and a descriptor open on it (its attributes are read from there).
    const std::optional<FileFacts>& Replaced() const { return replaced_; }
    int ReplacedDescriptor() const { return replacesInput_ ? input_.Descriptor() : outputLock_.Descriptor(); }

    // Raises Viginere_Errors when another program changed the input or the
    // output since the run began, or put a file where a new output is to be:
    // replacing the output now would discard what it did.
    void CheckNothingChanged() const;

private:
    std::string inputName_;
    std::string outputName_;
    FileOperations& files_;
    LockedFile input_;
    OutputFolder folder_;
    LockedFile outputLock_;  // the file the output replaces, when it is not the input
    std::optional<FileFacts> replaced_;
    bool replacesInput_ = false;
};
