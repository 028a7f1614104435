#pragma once
// The texts of SecretStrings as std::string, for comparing whole lists of keys
// in tests.
#include "secrets/SecretString.h"

#include <string>
#include <vector>

inline std::vector<std::string> PlainTexts(const std::vector<SecretString>& secrets)
{
    std::vector<std::string> texts;
    for (const SecretString& secret : secrets) texts.emplace_back(secret.View());
    return texts;
}
