#include "foundation/Processor.h"

#include "runtime/Win32.h"

#include <cpuid.h>
#include <xmmintrin.h>

namespace rb {

namespace {

constexpr std::uint16_t FpuControlWord = 0x033F; // Exceptions masked, 64-bit mantissa, round to nearest.
constexpr std::uint32_t BaseMxcsr = 0x9F80;      // Exceptions masked, flush to zero, round to nearest.
constexpr std::uint32_t MxcsrDenormalsAreZero = 0x40;

TCPUInfo ProbedInfo;
std::uint32_t DefaultMxcsr = BaseMxcsr;
std::int64_t CounterFrequency = 0;

/// AVX is usable only when the operating system saves the wide registers. Needs OSXSAVE.
bool SystemSavesVectorState() {
    constexpr std::uint32_t XmmAndYmm = 0b110;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (low & XmmAndYmm) == XmmAndYmm;
}

TCPUInfo Probe() {
    TCPUInfo info;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid_count(1, 0, &eax, &ebx, &ecx, &edx))
        return info;

    const auto record = [&](TCPUFeature feature, bool present) {
        if (present)
            info.Features |= 1U << static_cast<int>(feature);
    };
    record(TCPUFeature::SSE, (edx & bit_SSE) != 0);
    record(TCPUFeature::DAZ, (edx & bit_FXSAVE) != 0);
    record(TCPUFeature::AVX, (ecx & bit_OSXSAVE) != 0 && (ecx & bit_AVX) != 0 && SystemSavesVectorState());
    return info;
}

} // namespace

const TCPUInfo& CPUInfo() {
    return ProbedInfo;
}

std::int64_t PerformanceFrequency() {
    return CounterFrequency;
}

void ResetFpuControlWord() {
    asm volatile("fnclex\n\tfldcw %0" : : "m"(FpuControlWord));
}

void ResetSseControlWord() {
    _mm_setcsr(DefaultMxcsr);
}

void InitProcessor() {
    ProbedInfo = Probe();
    DefaultMxcsr = BaseMxcsr | (ProbedInfo.Has(TCPUFeature::DAZ) ? MxcsrDenormalsAreZero : 0);
    ResetSseControlWord();

    LARGE_INTEGER frequency{};
    CounterFrequency = QueryPerformanceFrequency(&frequency) ? frequency.QuadPart : 0;
}

} // namespace rb
