#pragma once
// Which instructions make the generator's words: one step after the other, or
// 8 (AVX2) or 16 (AVX-512) independent steps at once. Every path gives the
// same words; the widest one that the machine has and the key allows is taken
// when a generator is built.
//
// CINDRAL_ENGINE_PATH=scalar|avx2|avx512 in the environment caps the choice for
// the whole program (read once); a ScopedEnginePath caps it for a while, so
// that tests can run each path in one process.

enum class EnginePath
{
    Scalar,
    Avx2,
    Avx512,
};

inline constexpr EnginePath kEveryEnginePath[] = {EnginePath::Scalar, EnginePath::Avx2, EnginePath::Avx512};

// "scalar", "avx2", "avx512".
const char* EnginePathName(EnginePath path);

// The steps a path makes at once: 1, 8 or 16. A generator can only take a path
// whose width is at most its third tap (the steps that far apart are independent).
int EnginePathLanes(EnginePath path);

// Whether this build and this processor can run the path.
bool EnginePathAvailable(EnginePath path);

// The widest available path, capped by CINDRAL_ENGINE_PATH and any
// ScopedEnginePath alive.
EnginePath PreferredEnginePath();

// The path for a generator with the given third tap: the preferred one,
// narrowed until its width fits.
EnginePath EnginePathForThirdTap(int thirdTap);

// Caps the path of every generator built while the object lives (on any
// thread) at the given one; the cap in force before comes back afterwards.
// A path the machine lacks caps at the widest one below it.
class ScopedEnginePath
{
public:
    explicit ScopedEnginePath(EnginePath cap);
    ~ScopedEnginePath();
    ScopedEnginePath(const ScopedEnginePath&) = delete;
    ScopedEnginePath& operator=(const ScopedEnginePath&) = delete;

private:
    int saved_;
};
