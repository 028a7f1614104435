#pragma once
// The answer to a mistyped command or option: the known word it most likely
// stands for.
#include <optional>
#include <string>
#include <vector>

// The candidate nearest to typed, counting the characters to insert, delete
// or replace and the neighbours to swap, when it is near enough to be what
// the user meant (at most one edit for a word of up to four characters, two
// for longer ones); none otherwise. Of equally near candidates, the first.
std::optional<std::string> ClosestWord(const std::string& typed, const std::vector<std::string>& candidates);
