#include "engine/files/FileRunFiles.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <fcntl.h>

FileRunFiles::FileRunFiles(const std::string& input, const std::string& output, FileOperations& files,
                           const CancelRequest* cancel)
    : inputName_(input), outputName_(output), target_(ReplacedFile(output))
{
    input_ = LockedFile::Open(input, O_RDONLY | O_NONBLOCK | O_NOCTTY, input, files, cancel);
    if (!input_.IsOpen())
        throw Viginere_Errors(EngineMessages::CannotReadInput(input, SystemErrorText(input_.OpenError())));
    // Only a regular file has a size known in advance.
    if (!input_.Facts().regular)
        throw Viginere_Errors(EngineMessages::CannotReadInput(input, EngineMessages::kNotARegularFile));
    ::posix_fadvise(input_.Descriptor(), 0, 0, POSIX_FADV_SEQUENTIAL);

    const std::optional<FileFacts> existing = FactsOf(target_);
    if (!existing) return;
    if (existing->SameFile(input_.Facts())) {
        replaced_ = input_.Facts();
        return;
    }
    // Opened only to hold the lock; a file that may be written but not read
    // is opened for writing, which changes nothing either.
    outputLock_ = LockedFile::Open(target_, O_RDONLY | O_NONBLOCK | O_NOCTTY, output, files, cancel);
    if (!outputLock_.IsOpen())
        outputLock_ = LockedFile::Open(target_, O_WRONLY | O_NONBLOCK | O_NOCTTY, output, files, cancel);
    replaced_ = outputLock_.IsOpen() ? std::optional<FileFacts>(outputLock_.Facts()) : FactsOf(target_);
}

void FileRunFiles::CheckNothingChanged() const
{
    const std::optional<FileFacts> input = FactsOf(input_.Descriptor());
    if (!input || !input_.Facts().Unchanged(*input)) throw Viginere_Errors(EngineMessages::InputChanged(inputName_));
    if (replaced_ && replaced_->SameFile(input_.Facts())) return;
    const std::optional<FileFacts> output = FactsOf(target_);
    const bool unchanged = replaced_ ? output && replaced_->Unchanged(*output) : !output;
    if (!unchanged) throw Viginere_Errors(EngineMessages::OutputChanged(outputName_));
}
