#include "engine/files/FileRunFiles.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <cerrno>
#include <fcntl.h>

namespace {

LockedFile OpenInput(const std::string& input, FileOperations& files, const CancelRequest* cancel)
{
    LockedFile file = LockedFile::Open(AT_FDCWD, input, O_RDONLY | O_NONBLOCK | O_NOCTTY, input, files, cancel);
    if (!file.IsOpen())
        throw Viginere_Errors(EngineMessages::CannotReadInput(input, SystemErrorText(file.OpenError())));
    // Only a regular file has a size known in advance.
    if (!file.Facts().regular)
        throw Viginere_Errors(EngineMessages::CannotReadInput(input, EngineMessages::NotARegularFile()));
    return file;
}

} // namespace

FileRunFiles::FileRunFiles(const std::string& input, const std::string& output, FileOperations& files,
                           const CancelRequest* cancel)
    : inputName_(input),
      outputName_(output),
      files_(files),
      input_(OpenInput(input, files, cancel)),
      folder_(OutputFolder::Open(output))
{
    ::posix_fadvise(input_.Descriptor(), 0, 0, POSIX_FADV_SEQUENTIAL);

    const std::optional<FileFacts> existing = folder_.Facts();
    if (!existing) return;
    if (existing->SameFile(input_.Facts())) {
        replaced_ = input_.Facts();
        replacesInput_ = true;
        return;
    }
    if (!existing->regular) throw Viginere_Errors(EngineMessages::OutputNotRegular(output));
    // Opened to hold the lock and to read its attributes from; a file that may
    // be written but not read is opened for writing, which changes nothing
    // either. The name is the one the output resolved to: no link is followed.
    const int flags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;
    outputLock_ = LockedFile::Open(folder_.Descriptor(), folder_.Name(), O_RDONLY | flags, output, files, cancel);
    if (!outputLock_.IsOpen() && outputLock_.OpenError() == EACCES)
        outputLock_ = LockedFile::Open(folder_.Descriptor(), folder_.Name(), O_WRONLY | flags, output, files, cancel);
    if (outputLock_.IsOpen()) {
        replaced_ = outputLock_.Facts();
        return;
    }
    // Removed since it was looked at: the output is a new one now.
    if (outputLock_.OpenError() == ENOENT) return;
    throw Viginere_Errors(EngineMessages::OutputNotOpened(output, SystemErrorText(outputLock_.OpenError())));
}

void FileRunFiles::CheckNothingChanged() const
{
    const std::optional<FileFacts> input = FactsOf(input_.Descriptor());
    if (!input || !input_.Facts().Unchanged(*input)) throw Viginere_Errors(EngineMessages::InputChanged(inputName_));
    if (replacesInput_) return;
    const std::optional<FileFacts> output = folder_.Facts();
    if (!replaced_) {
        if (output) throw Viginere_Errors(folder_.NewcomerMessage(files_));
        return;
    }
    if (!output || !replaced_->Unchanged(*output)) throw Viginere_Errors(EngineMessages::OutputChanged(outputName_));
}
