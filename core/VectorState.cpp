#include "core/VectorState.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#define VELMAR_X86_VECTOR_STATE 1
#endif

namespace core {

#ifdef VELMAR_X86_VECTOR_STATE

namespace {

// Built for AVX alone, so the rest of the program stays plain x86-64; called only after the
// check below.
__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}

bool HasAvx()
{
    // The check also asks the system whether it saves the wide registers; it may run before the
    // library's own start-up code has filled its table, hence the explicit init.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

// Read once at start-up. Zero until then, so a call from another file's start-up code is
// simply a no-op.
const bool kHasAvx = HasAvx();

} // namespace

void ClearUpperVectorState()
{
    if (kHasAvx)
        ZeroUpper();
}

#else

void ClearUpperVectorState()
{
}

#endif

} // namespace core
