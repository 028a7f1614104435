/*
 * Makes the generator's words one step at a time, and maps each path to the function that makes
 * its words.
 */
#include "engine/cipher/RanrotSteps.h"

void RanrotRunScalar(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags)
{
    for (std::size_t w = from; w < to; ++w) words[w] = RanrotWord(words, w, lags);
}

RanrotRunFunction RanrotRunFor(EnginePath path)
{
#ifdef CINDRAL_X86_ENGINE_PATHS
    switch (path) {
    case EnginePath::Scalar: return RanrotRunScalar;
    case EnginePath::Avx2: return RanrotRunAvx2;
    case EnginePath::Avx512: return RanrotRunAvx512;
    }
#else
    (void)path;
#endif
    // Reached by builds without the x86 vector paths, where every path gets the one-step-at-a-time
    // run.
    return RanrotRunScalar;
}
