#include "foundation/NewerApis.h"
#include "foundation/Processor.h"
#include "foundation/UiFonts.h"
#include "runtime/Scope.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

namespace rb {
namespace {

TEST(Processor, ProbeAgreesWithTheCompilersOwn) {
    EXPECT_TRUE(CPUInfo().Has(TCPUFeature::SSE));
    EXPECT_EQ(CPUInfo().Has(TCPUFeature::AVX), __builtin_cpu_supports("avx") != 0);
    EXPECT_GT(PerformanceFrequency(), 0);
}

TEST(Processor, AvxCountsOnlyWhereTheSystemSavesItsRegisters) {
    constexpr std::uint32_t Sse = 1U << 25, Fxsr = 1U << 24;    // Of EDX.
    constexpr std::uint32_t OsXsave = 1U << 27, Avx = 1U << 28; // Of ECX.
    constexpr std::uint64_t X87Xmm = 0b011, X87Ymm = 0b101, All = 0b111;
    const auto features = [](std::initializer_list<TCPUFeature> set) {
        TCPUInfo info;
        for (const TCPUFeature feature : set)
            info.Features |= 1U << static_cast<int>(feature);
        return info.Features;
    };
    const struct {
        const char* What;
        TProcessorReport Report;
        std::uint32_t Features;
    } cases[] = {
        {"no leaf 1", {0, OsXsave | Avx, Sse | Fxsr, All}, 0},
        {"SSE and FXSR", {1, 0, Sse | Fxsr, 0}, features({TCPUFeature::SSE, TCPUFeature::DAZ})},
        {"AVX", {1, OsXsave | Avx, 0, All}, features({TCPUFeature::AVX})},
        {"AVX without YMM state", {1, OsXsave | Avx, 0, X87Xmm}, 0},
        {"AVX without XMM state", {1, OsXsave | Avx, 0, X87Ymm}, 0},
        {"AVX without OSXSAVE", {1, Avx, 0, All}, 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(DecodeCPUFeatures(test.Report).Features, test.Features) << test.What;
}

TEST(Processor, ResetsUndoWhatForeignCodeLeftBehind) {
    constexpr std::uint16_t TruncatingAndUnmasked = 0x0C00;
    constexpr std::uint16_t AlwaysReadsAsSet = 0x40;
    volatile long double third = 1;
    third = third / 3; // Leaves the inexact flag, which unmasking turns into a pending exception.
    asm volatile("fldcw %0" : : "m"(TruncatingAndUnmasked));
    _mm_setcsr(_MM_ROUND_TOWARD_ZERO | _MM_EXCEPT_INEXACT);
    ResetFloatingPointState();

    std::uint16_t control = 0;
    std::uint16_t status = 0;
    asm volatile("fnstcw %0\n\tfnstsw %1" : "=m"(control), "=m"(status));
    EXPECT_EQ(_mm_getcsr(), 0x9FC0U);
    EXPECT_EQ(control & ~AlwaysReadsAsSet, 0x033F);
    EXPECT_EQ(status & 0xFF, 0);
}

TEST(NewerApis, WrappersFallBackWhileNothingIsBound) {
    ASSERT_TRUE(IsDwmAvailable());
    UnbindNewerApis();
    DWM_TIMING_INFO timing{};
    TPoint point{3, 4};
    LogicalToPhysical(nullptr, point);
    EXPECT_EQ(point, (TPoint{3, 4}));
    EXPECT_FALSE(IsDwmAvailable());
    EXPECT_FALSE(EnableBlurBehind(nullptr, true));
    EXPECT_EQ(GetCompositionTimingInfo(nullptr, timing), E_NOTIMPL);

    BindNewerApis();
    EXPECT_TRUE(NewerApis.GetDpiForMonitor && NewerApis.UpdateLayeredWindow && NewerApis.GetPhysicalCursorPos);
}

TEST(NewerApis, BlurIsAskedOnlyOfARunningCompositor) {
    static BOOL composing = FALSE;
    static std::vector<DWM_BLURBEHIND> requests;
    const TNewerApis compositor{
        .DwmEnableBlurBehindWindow = [](HWND, const DWM_BLURBEHIND* blur) { return requests.push_back(*blur), S_OK; },
        .DwmIsCompositionEnabled = [](BOOL* enabled) { return *enabled = composing, S_OK; }};
    const TScopedValue replaced(NewerApis, compositor);
    const auto region = [](std::uintptr_t handle) { return reinterpret_cast<HRGN>(handle); };

    EXPECT_FALSE(EnableBlurBehind(nullptr, true));
    composing = TRUE;
    EXPECT_TRUE(EnableBlurBehindRegion(nullptr, true, false, region(1)));
    EXPECT_TRUE(EnableBlurBehindRegion(nullptr, false, true, region(2)));

    const auto fields = [](const DWM_BLURBEHIND& blur) {
        return std::tuple(int(blur.dwFlags), blur.fEnable, blur.hRgnBlur, blur.fTransitionOnMaximized);
    };
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(fields(requests[0]), std::tuple(5, -1, region(0), 0));
    EXPECT_EQ(fields(requests[1]), std::tuple(7, 0, region(2), -1));
}

TEST(UiFonts, TheMidlineEllipsisNeedsTheNewerFace) {
    EXPECT_EQ(ChooseUiFonts(true).FontFileBase, L"segoeui");
    EXPECT_EQ(ChooseUiFonts(true).EllipsisChar, L'\u22EF');
    EXPECT_EQ(UiFonts().FontName2, L"Tahoma") << "Wine has no Segoe UI";
    EXPECT_EQ(UiFonts().EllipsisChar, L'-');
}

} // namespace
} // namespace rb
