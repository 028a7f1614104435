/*
 * Serialises writes to one stream under a mutex: each print clears any progress line, writes the
 * message, then draws that line again.
 */
#include "cli/MessageOutput.h"

#include "engine/text/CipherTextLayout.h"

void MessageOutput::Print(const std::string& message)
{
    const std::lock_guard lock(mutex_);
    EraseBelow();
    // The progress line follows the message without a line break, so the next EraseBelow can clear
    // it.
    std::fprintf(stream_, "%s\n%s", CrLfToLineFeeds(message).c_str(), below_.c_str());
    std::fflush(stream_);
}

void MessageOutput::ShowBelow(const std::string& line)
{
    const std::lock_guard lock(mutex_);
    EraseBelow();
    below_ = line;
    std::fputs(below_.c_str(), stream_);
    std::fflush(stream_);
}

void MessageOutput::EraseBelow()
{
    if (!below_.empty()) std::fputs("\r\033[K", stream_);
}
