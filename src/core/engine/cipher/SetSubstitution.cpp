/*
 * Substitutes bytes within a set through look-up tables, one byte at a time, and chooses the
 * 64-byte AVX-512 form only when the path and processor allow it.
 */
#include "engine/cipher/SetSubstitution.h"

#include "engine/cipher/Ranrot.h"

void SubstituteInSetPlain(const SetTables& sets, const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out,
                          int count, int direction)
{
    const std::uint32_t size = static_cast<std::uint32_t>(sets.setSize);
    const std::uint8_t* const lookup = sets.lookup.data();
    const std::uint32_t* const entries = sets.lookupEntry.data();
    if (direction > 0) {
        for (int s = 0; s < count; ++s) {
            const std::uint32_t entry = entries[in[s]];
            // The low half of the byte's entry is its place in lookup, and the high half masks the
            // draw before the two are added.
            out[s] = lookup[(entry & 0xFFFF) + (Ranrot::DrawFrom(words[s], size) & (entry >> 16))];
        }
    } else {
        for (int s = 0; s < count; ++s) {
            const std::uint32_t entry = entries[in[s]];
            // Decrypting adds size minus the draw; a draw of 0 adds size itself, which the entry's
            // mask then reduces.
            out[s] = lookup[(entry & 0xFFFF) + ((size - Ranrot::DrawFrom(words[s], size)) & (entry >> 16))];
        }
    }
}

SetSubstitutionFunction SetSubstitutionFor(EnginePath path)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (path == EnginePath::Avx512 && EnginePathAvailable(path)) {
        // Sets up the processor feature data that the two __builtin_cpu_supports checks below
        // read.
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi")) return SubstituteInSetAvx512;
    }
#else
    (void)path;
#endif
    return SubstituteInSetPlain;
}
