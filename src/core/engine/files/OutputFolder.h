#pragma once
// Where a file run puts its output: the folder of the file the output
// replaces, opened once when the run begins, and the output's name in it.
// Every later step (the temporary files, the names they take, the rename
// over the output, the flush of the folder) is made relative to the open
// folder, so that renaming a folder above it during the run cannot send the
// result anywhere else.
//
// The output is resolved by the kernel: a symbolic link the user gave is
// followed as the kernel follows it, with its protections of links in
// shared folders, and the folder is the one of the file it reaches.
#include "messages/CoreMessage.h"
#include "engine/files/FileChecks.h"
#include "engine/files/FileOperations.h"
#include "engine/files/UniqueDescriptor.h"

#include <optional>
#include <string>

class OutputFolder
{
public:
    // Resolves output (the path as the user gave it) and opens its folder.
    // Raises Viginere_Errors when the output cannot be looked at for any
    // reason but that it does not exist, when it is a link to nothing, or
    // when its folder cannot be opened.
    static OutputFolder Open(const std::string& output);

    int Descriptor() const { return folder_.Get(); }
    // The name of the output's file in the folder.
    const std::string& Name() const { return name_; }
    // The output as the user gave it, for messages.
    const std::string& Shown() const { return shown_; }

    // The facts of the file under the output's name now (never following a
    // link), or none when there is none. Raises Viginere_Errors when it
    // cannot be looked at.
    std::optional<FileFacts> Facts() const;

    // Whether the file under the output's name may not be written over (see
    // IsReadOnly); false when there is none.
    bool NameIsReadOnly() const;

    // The message for a file that another program or run put under the
    // output's name while this run worked: that another Cindral run is
    // processing it when one holds it, that another program made it
    // otherwise.
    CoreMessage NewcomerMessage(FileOperations& files) const;

private:
    OutputFolder(UniqueDescriptor folder, std::string name, std::string shown)
        : folder_(std::move(folder)), name_(std::move(name)), shown_(std::move(shown))
    {
    }

    UniqueDescriptor folder_;
    std::string name_;
    std::string shown_;
};
