/*
 * Chooses the vector path the engine runs from what the processor supports, capped by the
 * CINDRAL_ENGINE_PATH variable and by any live ScopedEnginePath. Processor support and the
 * variable are each read once and cached. The scoped cap is read on every call, so a scope takes
 * effect at once.
 */
#include "engine/cipher/EnginePath.h"

#include "engine/cipher/RanrotSteps.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kNoCap = -1;

// A ScopedEnginePath's cap, or kNoCap.
std::atomic<int> scopedCap{kNoCap};

bool ProcessorHas(EnginePath path)
{
#ifdef CINDRAL_X86_ENGINE_PATHS
    // Prepares the processor feature data that __builtin_cpu_supports reads.
    __builtin_cpu_init();
    switch (path) {
    case EnginePath::Scalar: return true;
    case EnginePath::Avx2: return __builtin_cpu_supports("avx2");
    case EnginePath::Avx512: return __builtin_cpu_supports("avx512f");
    }
    return false;
#else
    return path == EnginePath::Scalar;
#endif
}

// CINDRAL_ENGINE_PATH as a path, or kNoCap when unset or not a path's name.
int EnvironmentCap()
{
    const char* setting = std::getenv("CINDRAL_ENGINE_PATH");
    if (!setting) return kNoCap;
    for (EnginePath path : kEveryEnginePath)
        if (std::strcmp(setting, EnginePathName(path)) == 0) return static_cast<int>(path);
    return kNoCap;
}

int Narrower(int a, int b)
{
    // The lower value is the narrower path; kNoCap is -1, so it is ruled out before taking the
    // minimum.
    if (a == kNoCap) return b;
    if (b == kNoCap) return a;
    return a < b ? a : b;
}

} // namespace

const char* EnginePathName(EnginePath path)
{
    switch (path) {
    case EnginePath::Scalar: return "scalar";
    case EnginePath::Avx2: return "avx2";
    case EnginePath::Avx512: return "avx512";
    }
    return "scalar";
}

int EnginePathLanes(EnginePath path)
{
    switch (path) {
    case EnginePath::Scalar: return 1;
    case EnginePath::Avx2: return 8;
    case EnginePath::Avx512: return 16;
    }
    return 1;
}

bool EnginePathAvailable(EnginePath path)
{
    // The array is indexed by the enum's value, so its order must follow the enum's.
    static const bool available[] = {ProcessorHas(EnginePath::Scalar), ProcessorHas(EnginePath::Avx2),
                                     ProcessorHas(EnginePath::Avx512)};
    return available[static_cast<int>(path)];
}

EnginePath PreferredEnginePath()
{
    static const int environmentCap = EnvironmentCap();
    const int cap = Narrower(environmentCap, scopedCap.load());
    EnginePath chosen = EnginePath::Scalar;
    for (EnginePath path : kEveryEnginePath)
        if (EnginePathAvailable(path) && (cap == kNoCap || static_cast<int>(path) <= cap)) chosen = path;
    return chosen;
}

EnginePath EnginePathForThirdTap(int thirdTap)
{
    EnginePath chosen = EnginePath::Scalar;
    const EnginePath widest = PreferredEnginePath();
    for (EnginePath path : kEveryEnginePath)
        if (path <= widest && EnginePathAvailable(path) && EnginePathLanes(path) <= thirdTap) chosen = path;
    return chosen;
}

// Saving the previous cap lets nested scopes restore one another's caps in reverse order.
ScopedEnginePath::ScopedEnginePath(EnginePath cap) : saved_(scopedCap.exchange(static_cast<int>(cap))) {}

ScopedEnginePath::~ScopedEnginePath() { scopedCap.store(saved_); }
