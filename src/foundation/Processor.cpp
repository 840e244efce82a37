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

std::uint64_t EnabledStates() {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return std::uint64_t{high} << 32 | low;
}

TProcessorReport AskProcessor() {
    TProcessorReport report;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    report.HighestLeaf = __get_cpuid_max(0, nullptr);
    if (report.HighestLeaf < 1)
        return report;
    __cpuid_count(1, 0, eax, ebx, ecx, edx);
    report.Leaf1Ecx = ecx;
    report.Leaf1Edx = edx;
    // XGETBV faults where the system has not enabled it.
    if (ecx & bit_OSXSAVE)
        report.EnabledStates = EnabledStates();
    return report;
}

} // namespace

TCPUInfo DecodeCPUFeatures(const TProcessorReport& report) {
    TCPUInfo info;
    if (report.HighestLeaf < 1)
        return info;
    const auto record = [&](TCPUFeature feature, bool present) {
        if (present)
            info.Features |= 1U << static_cast<int>(feature);
    };
    // AVX is usable only when the system saves the wide registers on a task switch.
    constexpr std::uint64_t XmmAndYmm = 0b110;
    const std::uint32_t ecx = report.Leaf1Ecx;
    record(TCPUFeature::SSE, (report.Leaf1Edx & bit_SSE) != 0);
    record(TCPUFeature::DAZ, (report.Leaf1Edx & bit_FXSAVE) != 0);
    record(TCPUFeature::AVX,
           (ecx & bit_OSXSAVE) != 0 && (ecx & bit_AVX) != 0 && (report.EnabledStates & XmmAndYmm) == XmmAndYmm);
    return info;
}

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
    ProbedInfo = DecodeCPUFeatures(AskProcessor());
    DefaultMxcsr = BaseMxcsr | (ProbedInfo.Has(TCPUFeature::DAZ) ? MxcsrDenormalsAreZero : 0);
    ResetSseControlWord();

    LARGE_INTEGER frequency{};
    CounterFrequency = QueryPerformanceFrequency(&frequency) ? frequency.QuadPart : 0;
    // The C run-time's heap always takes its lock, so there is no single-threaded mode to leave.
}

} // namespace rb
