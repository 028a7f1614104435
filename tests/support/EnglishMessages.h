#pragma once
// The English texts of messages, as cindral-cli shows them, for comparing.
#include "messages/CoreMessage.h"

#include <string>
#include <vector>

inline std::vector<std::string> EnglishOf(const std::vector<CoreMessage>& messages)
{
    std::vector<std::string> texts;
    for (const CoreMessage& message : messages) texts.push_back(message.English());
    return texts;
}
