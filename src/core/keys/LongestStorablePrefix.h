#pragma once
// Finds how much of an over-long key the settings store accepts.
#include <cstddef>
#include <functional>

// The longest length below tooLong for which fits is true, found by bisection
// with a few probes (fits is taken to hold for every length up to a limit and
// for none above it). Returns 0 when no shorter length fits either.
std::size_t LongestStorablePrefix(std::size_t tooLong, const std::function<bool(std::size_t)>& fits);
