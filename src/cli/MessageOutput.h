#pragma once
// Standard error of a file command whose runs may end on several threads at
// once: every message is printed whole, on lines of its own, and on a
// terminal a progress line may stay below the messages, drawn again after each.
#include <cstdio>
#include <mutex>
#include <string>

class MessageOutput
{
public:
    explicit MessageOutput(std::FILE* stream) : stream_(stream) {}

    MessageOutput(const MessageOutput&) = delete;
    MessageOutput& operator=(const MessageOutput&) = delete;

    // Prints message with one line break at its end; its CR LF line breaks
    // become LF.
    void Print(const std::string& message);

    // Replaces the line below the messages; an empty line removes it.
    void ShowBelow(const std::string& line);

private:
    void EraseBelow();

    std::mutex mutex_;
    std::FILE* stream_;
    std::string below_;
};
