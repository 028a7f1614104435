/*
 * Suggests the known word a mistyped one most likely stands for. Each candidate's edit distance to
 * the typed word is computed in full with a dynamic-programming table, and the nearest candidate
 * is kept if it is within the word's limit.
 */
#include "cli/ClosestWord.h"

#include <algorithm>

namespace {

// The optimal string alignment distance: Levenshtein's, with the swap of two
// neighbouring characters as one edit.
std::size_t EditDistance(const std::string& a, const std::string& b)
{
    // d[i][j] is the distance between the first i characters of a and the first j of b, so the
    // table is (|a|+1) by (|b|+1).
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of two neighbours costs one edit: "ab" against "ba" reaches d[2][2] = d[0][0]
            // + 1 = 1, where three plain edits would give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::optional<std::string> ClosestWord(const std::string& typed, const std::vector<std::string>& candidates)
{
    const std::size_t nearEnough = typed.size() <= 4 ? 1 : 2;
    std::optional<std::string> closest;
    // One past the limit, so a candidate counts only when its distance is within the limit. The
    // strict < keeps the earliest of equal distances.
    std::size_t best = nearEnough + 1;
    for (const std::string& candidate : candidates) {
        const std::size_t distance = EditDistance(typed, candidate);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}
