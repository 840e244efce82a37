/*
 * Compares the row kernels, which handle runs of pixels, with formulas that work on one byte at a
 * time. `ExpectFormula` fills random rows, computes the expected bytes with a formula, runs the
 * kernel and compares the whole buffers, including the bytes around the row. The tests supply
 * pairs of kernel and formula, and differ in how far fractions are kept and where values saturate.
 */
#include "graphics/paint/RowKernels.h"

#include "foundation/Color.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace rb {
namespace {

/// One byte of a row, with all that a formula may depend on.
struct TByteCase {
    int Source;
    int Under;
    int SourceAlpha;
    int Pixel;
    int Channel;
};

using TKernel = std::function<void(const uint8_t* src, uint8_t* dst, int count)>;
using TFormula = std::function<int(const TByteCase&)>;

/// Runs the kernel on unaligned rows of every length up to 40, and compares each byte with the plain formula.
void ExpectFormula(const char* name, const TKernel& kernel, const TFormula& formula, int pixelBytes = 4) {
    // Three bytes off the start of the buffer, so that rows begin at an odd place and a write
    // before them shows.
    constexpr int Start = 3;
    std::mt19937 random(7);
    const auto randomRow = [&] {
        // The longest row ends at byte 3 + 40 * 4 = 163; what lies behind it must stay unchanged.
        std::vector<uint8_t> row(200);
        // The draw covers -32 to 287 before clamping, so 0 and 255 each come up about one time in
        // ten, and the extremes are tested often. The fixed seed makes a failure repeatable.
        for (uint8_t& byte : row)
            byte = static_cast<uint8_t>(std::clamp(static_cast<int>(random() % 320) - 32, 0, 255));
        return row;
    };

    for (int count = 0; count <= 40; ++count) {
        const std::vector<uint8_t> src = randomRow();
        std::vector<uint8_t> dst = randomRow();
        std::vector<uint8_t> expected = dst;
        for (int i = 0; i < count * pixelBytes; ++i) {
            // `i | 3` is the last byte of a four-byte pixel, so bytes 4 to 7 share the alpha at 7.
            // With three bytes a pixel it means nothing, and the formula for 24 bits doesn't use
            // it.
            const TByteCase byte = {src[Start + i], dst[Start + i], src[Start + (i | 3)], i / pixelBytes,
                                    i % pixelBytes};
            // Random colours can exceed their alpha, so sums pass 255; clamping here demands that
            // kernels saturate and don't wrap.
            expected[Start + i] = static_cast<uint8_t>(std::clamp(formula(byte), 0, 255));
        }
        kernel(&src[Start], &dst[Start], count);
        ASSERT_EQ(dst, expected) << name << " on " << count << " pixels";
    }
}

// Adding 1 to `under` makes zero alpha harmless: 101 * 255 >> 8 is still 100. Full alpha leaves
// nothing of what was under.
int Over(int source, int under, int alpha) {
    return source + ((under + 1) * (255 - alpha) >> 8);
}

TEST(RowKernels, BlendsMatchThePlainFormulas) {
    ExpectFormula(
        "premultiplied", [](auto src, auto dst, int n) { BlendRowsPremul(src, dst, n, 1, 0, 0); },
        [](auto b) { return Over(b.Source, b.Under, b.SourceAlpha); });
    for (const int k : {1, 77, 255}) {
        ExpectFormula(
            "scaled", [=](auto src, auto dst, int n) { BlendRowsPremulScaled(src, dst, n, 1, 0, 0, k); },
            [=](auto b) { return Over(b.Source * k >> 8, b.Under, b.SourceAlpha * k >> 8); });
    }
    for (const int w : {1, 100, 256}) {
        ExpectFormula(
            "linear", [=](auto src, auto dst, int n) { BlendRowsLerp(src, dst, n, 1, 0, 0, w); },
            [=](auto b) { return b.Under + ((b.Source - b.Under) * w >> 8); });
    }
}

TEST(RowKernels, ScalingMatchesThePlainFormulas) {
    for (const int f : {0, 100, 256, 512, MaxRowScale}) {
        ExpectFormula(
            "scale", [=](auto src, auto dst, int n) { ScaleRow32(src, dst, n, static_cast<uint16_t>(f)); },
            [=](auto b) { return b.Source * f >> 8; });
    }
    // Each 16-bit word belongs to one channel, with the lowest first. In 24 bits the addends are
    // whole levels added after the shift; in 32 bits they are 256ths added before it. For channel
    // 0 and a source of 200, that is 150 + 17 = 167 and (38400 + 4369) >> 8 = 167.
    static constexpr uint64_t Factors = 0x0000'0100'0020'00C0;
    static constexpr uint64_t Addends24 = 0x0000'0000'00F0'0011;
    static constexpr uint64_t Addends32 = 0xFF00'0000'A0F0'1111;
    static constexpr auto Word = [](uint64_t words, int i) { return static_cast<int>(words >> 16 * i & 0xFFFF); };
    ExpectFormula(
        "24 bits", [](auto src, auto dst, int n) { BlendRow24(src, dst, n, Addends24, Factors); },
        [](auto b) { return (b.Source * Word(Factors, b.Channel) >> 8) + Word(Addends24, b.Channel); }, 3);
    ExpectFormula(
        "32 bits", [](auto src, auto dst, int n) { BlendRow32(src, dst, n, Addends32, Factors); },
        [](auto b) { return (b.Source * Word(Factors, b.Channel) + Word(Addends32, b.Channel)) >> 8; });
}

TEST(RowKernels, PatternsAndLevelsMatchThePlainFormulas) {
    static constexpr TRowPattern Pattern = {0x01020304, 0x80706050, 0xFF00FF00, 0x11C02233};
    static constexpr auto Of = [](const TByteCase& b) { return ColorByte(Pattern[b.Pixel % 4], b.Channel); };
    ExpectFormula(
        "copy", [](auto, auto dst, int n) { FillPatternRow32(Pattern, dst, n); }, Of);
    ExpectFormula(
        "add", [](auto src, auto dst, int n) { AddPatternRow32(src, dst, n, Pattern); },
        [](auto b) { return b.Source + Of(b); });
    ExpectFormula(
        "subtract", [](auto src, auto dst, int n) { SubPatternRow32(src, dst, n, Pattern); },
        [](auto b) { return b.Source - Of(b); });

    // These values don't fit in a byte, and the first two not even in 16 bits. They must be
    // clamped before being narrowed: cut to a byte, 256 would add 0 and -1 would add 255.
    std::vector<int32_t> levels = {-70000, 70000, 256, -1};
    while (levels.size() < 40)
        levels.push_back(static_cast<int>(levels.size()) * 5);
    ExpectFormula(
        "levels", [&](auto src, auto dst, int n) { AddLevelRow32(src, dst, n, levels.data()); },
        [&](auto b) { return b.Source + std::clamp(levels[b.Pixel], 0, 255); });
}

TEST(RowKernels, BothSolidFillsGiveTheSamePixels) {
    static constexpr uint32_t Value = 0x80C01020;
    // The initialised kernels come last, so that later tests find them in place.
    for (const auto choose : {DoneRowKernels, InitRowKernels}) {
        choose();
        ExpectFormula(
            "fill", [](auto, auto dst, int n) { FillRow32(dst, Value, n); },
            [](auto b) { return ColorByte(Value, b.Channel); });
    }
}

TEST(RowKernels, BlocksFollowEachSidesOwnStride) {
    const uint32_t src[] = {0xFF000001, 7, 7, 0xFF000002};
    std::array<uint32_t, 3> dst = {5, 6, 7};
    // Strides count bytes: the source goes three pixels forward and the target two back. The first
    // pixel thus lands in `dst[2]`, the second in `dst[0]`, and the one between keeps its 6.
    BlendRowsPremul(reinterpret_cast<const uint8_t*>(src), reinterpret_cast<uint8_t*>(&dst[2]), 1, 2, 12, -8);
    EXPECT_EQ(dst, (std::array<uint32_t, 3>{0xFF000002, 6, 0xFF000001}));
}

} // namespace
} // namespace rb
