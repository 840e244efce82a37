#pragma once

#include <cstdint>

// What the processor offers, and the floating-point state that all our code counts on: exceptions masked, rounding to
// nearest, denormals flushed. Foreign code may change that state, so callers reset it when they get control back.

namespace rb {

enum class TCPUFeature : std::uint8_t { SSE = 7, DAZ = 16, AVX = 17 };

struct TCPUInfo {
    std::uint32_t Features = 0; ///< One bit for each TCPUFeature.

    constexpr bool Has(TCPUFeature feature) const { return (Features >> static_cast<int>(feature) & 1) != 0; }
};

/// What CPUID and XGETBV answer, as far as the features above need it.
struct TProcessorReport {
    std::uint32_t HighestLeaf = 0; ///< EAX of CPUID leaf 0.
    std::uint32_t Leaf1Ecx = 0;
    std::uint32_t Leaf1Edx = 0;
    std::uint64_t EnabledStates = 0; ///< XGETBV(0), or 0 where the system does not offer XGETBV.
};

/// The features that a report shows.
TCPUInfo DecodeCPUFeatures(const TProcessorReport& report);

/// Filled by InitProcessor.
const TCPUInfo& CPUInfo();

/// Counts per second of the performance counter; 0 when there is none.
std::int64_t PerformanceFrequency();

/// Clears pending x87 exceptions and restores the x87 control word of the calling thread.
void ResetFpuControlWord();
/// Restores the calling thread's MXCSR, which also clears its exception flags.
void ResetSseControlWord();

/// Both resets, as needed after a call into foreign code.
inline void ResetFloatingPointState() {
    ResetFpuControlWord();
    ResetSseControlWord();
}

/// Probes the processor and resets the calling thread's MXCSR.
void InitProcessor();

} // namespace rb
