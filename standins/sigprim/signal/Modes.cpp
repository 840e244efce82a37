#include "foundation/PrimitiveApi.h"

#include <pmmintrin.h>

namespace rb::sigprim {
namespace {

void SetMxcsrBits(unsigned bits, bool on) {
    _mm_setcsr(on ? _mm_getcsr() | bits : _mm_getcsr() & ~bits);
}

} // namespace

IppStatus ippSetFlushToZero(int on, unsigned* underflowMask) {
    if (underflowMask)
        *underflowMask = _mm_getcsr() & _MM_MASK_UNDERFLOW;
    // The processor flushes only while the underflow exception is masked.
    SetMxcsrBits(on ? _MM_FLUSH_ZERO_ON | _MM_MASK_UNDERFLOW : _MM_FLUSH_ZERO_ON, on);
    return ippStsNoErr;
}

IppStatus ippSetDenormAreZeros(int on) {
    SetMxcsrBits(_MM_DENORMALS_ZERO_ON, on);
    return ippStsNoErr;
}

} // namespace rb::sigprim
