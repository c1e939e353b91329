#pragma once

// Reads and dirties the upper halves of the wide vector registers, so that a test can see that a
// path starts clean (core/VectorState.h). The processor tells through XGETBV with ECX = 1 (the
// state components in use: bit 2 the upper halves); where it cannot, Dirty() is nullopt and the
// test skips.

#include <optional>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <cpuid.h>
#include <cstdint>
#define VELMAR_TEST_VECTOR_STATE 1
#endif

namespace vector_state {

#ifdef VELMAR_TEST_VECTOR_STATE

inline bool Readable()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    // AVX with the system saving its state, and XGETBV taking ECX = 1.
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_AVX) || !(c & bit_OSXSAVE))
        return false;
    return __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & (1u << 2));
}

// Whether the upper halves hold anything; nullopt where the processor does not tell.
inline std::optional<bool> Dirty()
{
    static const bool readable = Readable();
    if (!readable)
        return std::nullopt;
    std::uint32_t low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
}

// Writes a 256-bit register in assembly, so that no compiler clearing follows on the way out.
inline void MakeDirty()
{
    if (!Dirty().has_value())
        return;
    static const float one = 1.0f;
    asm volatile("vbroadcastss %0, %%ymm0" : : "m"(one) : "xmm0");
}

#else

inline std::optional<bool> Dirty()
{
    return std::nullopt;
}

inline void MakeDirty()
{
}

#endif

} // namespace vector_state
