#pragma once
// What a new file takes over from the file it replaces, so that an in-place
// run gives the file back as it was: owner and group, permission bits, the
// access control list and the user attributes. What cannot be kept never
// opens the file to more people than before: a file whose owner could not be
// kept is open to its new owner only, one whose group could not be kept (or
// whose access control list could not be copied) to no group, and neither
// carries set-user-ID or set-group-ID bits.
#include "messages/CoreMessage.h"
#include "engine/files/FileChecks.h"
#include "engine/files/FileOperations.h"

#include <string>
#include <vector>

// Gives the file open as to what the file replaced (open as from) has; output
// names the user's file in the warnings added for what could not be kept.
// Returns 0, or the system's error number when the permission bits could not
// be set at all.
int TakeOverAttributes(int from, int to, const FileFacts& replaced, const std::string& output, FileOperations& files,
                       std::vector<CoreMessage>& warnings);
