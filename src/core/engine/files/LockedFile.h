#pragma once
// A file of a run, open and locked against other Cindral runs for as long as
// this object lives. The lock is advisory (flock): every run takes it on its
// input and on the file its output replaces, so two runs never work on one
// file at once; other programs are not held off by it.
#include "engine/files/FileChecks.h"
#include "engine/files/FileOperations.h"
#include "engine/files/UniqueDescriptor.h"

#include <string>

class CancelRequest;

class LockedFile
{
public:
    LockedFile() = default;

    // Opens path (relative to the folder open as folder, or AT_FDCWD) with the
    // open flags and takes the lock, waiting a moment for
    // another run to let it go. Raises Viginere_Errors ("FILE is being
    // processed by another Cindral run.", shownName as FILE) when the wait is
    // over, and Viginere_Cancelled when cancel is requested during it. When the
    // path cannot be opened, the result is not open and OpenError tells why.
    static LockedFile Open(int folder, const std::string& path, int flags, const std::string& shownName,
                           FileOperations& files, const CancelRequest* cancel);

    bool IsOpen() const { return descriptor_.IsOpen(); }
    int Descriptor() const { return descriptor_.Get(); }
    int OpenError() const { return openError_; }
    // The file as it was when the lock was taken.
    const FileFacts& Facts() const { return facts_; }
    void Close() { descriptor_.Close(); }

private:
    UniqueDescriptor descriptor_;
    int openError_ = 0;
    FileFacts facts_;
};
