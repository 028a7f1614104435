#pragma once
// The three demonstration pairs the key list starts with on a first start,
// after a reset, and after the last pair was deleted.
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct NicknameKeyPair
{
    std::string nickname;
    std::string key;
};

// "Bad Example", "Good Example" and "A Gorgeous One", in this order.
std::vector<NicknameKeyPair> DemoPairs();

// The four fixed pieces (993, 995, 995 and 17 characters) that are joined, in
// this order, into the 3000-character key of "A Gorgeous One".
std::array<std::string_view, 4> GorgeousKeyPieces();
