/*
 * Checks the 8-bit image primitives in the Ipp table, either against small images worked out by
 * hand or against a plain formula computed beside the call. Noise supplies repeatable input for
 * the formulas, and Grey spreads one list of levels over any number of channels. Steps count bytes
 * and sizes count pixels. Bytes outside a region hold known values beforehand, so that a stray
 * write shows up as a difference.
 */
#include "foundation/Primitives.h"

#include <gtest/gtest.h>
#include <random>

namespace rb {
namespace {

using TBytes = std::vector<Ipp8u>;

TBytes Noise(std::size_t count, unsigned seed) {
    TBytes bytes(count);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::minstd_rand random(seed);
    std::ranges::generate(bytes, [&] { return static_cast<Ipp8u>(random() >> 8); });
    return bytes;
}

/// Each level repeated for every channel.
TBytes Grey(const TBytes& levels, int channels) {
    TBytes bytes;
    for (const Ipp8u level : levels)
        bytes.insert(bytes.end(), channels, level);
    return bytes;
}

TEST(Image, CopiesFollowTheStepsAndLeaveOtherChannels) {
    const TBytes colours{1, 2, 3, 0, 4, 5, 6, 0};
    const TBytes alphas{7, 8};
    TBytes pixels(8, 9);
    // Starts at the second row and steps backwards, so the rows arrive upside down. The fourth
    // byte of each pixel keeps its 9.
    Ipp.ippiCopy_8u_C3AC4R(&colours[4], -4, pixels.data(), 4, {1, 2});
    EXPECT_EQ(pixels, (TBytes{4, 5, 6, 9, 1, 2, 3, 9}));
    // Starting at byte 3 aims the single channel at the fourth byte of each pixel.
    Ipp.ippiCopy_8u_C1C4R(alphas.data(), 2, &pixels[3], 8, {2, 1});
    EXPECT_EQ(pixels, (TBytes{4, 5, 6, 7, 1, 2, 3, 8}));

    TBytes packed(7, 9);
    // Two pixels without their fourth bytes make six; the seventh stays 9.
    Ipp.ippiCopy_8u_AC4C3R(pixels.data(), 8, packed.data(), 6, {2, 1});
    EXPECT_EQ(packed, (TBytes{4, 5, 6, 1, 2, 3, 9}));
    // Rows of three bytes at a step of 4 cover bytes 0 to 2 and 4 to 6, so byte 3 keeps its 1.
    Ipp.ippiSet_8u_C3R(colours.data(), packed.data(), 4, {1, 2});
    EXPECT_EQ(packed, (TBytes{1, 2, 3, 1, 1, 2, 3}));
    EXPECT_EQ(Ipp.ippiCopy_8u_C3R(colours.data(), 4, packed.data(), 4, {1, 0}), ippStsSizeErr);
}

TEST(Image, ABlockCanMoveWithinItsImage) {
    TBytes column = Grey({1, 2, 3, 4}, 4);
    // Rows 0 to 2 move down by one onto themselves. Copied from the top, row 0 would spread to all
    // the others, so the copy has to run from the bottom.
    Ipp.ippiCopy_8u_C4R(&column[0], 4, &column[4], 4, {1, 3});
    EXPECT_EQ(column, Grey({1, 1, 2, 3}, 4));
    // Negative steps list the rows from the bottom: row 3 goes to 2, 2 to 1 and 1 to 0. Here the
    // listed order would spread row 3, so the direction must follow the addresses, not the order
    // of the rows.
    Ipp.ippiCopyManaged_8u_C1R(&column[12], -4, &column[8], -4, {4, 3}, IppNonTemporalStore);
    EXPECT_EQ(column, Grey({1, 2, 3, 3}, 4));
}

TEST(Image, BordersAreConstantOrRepeatTheEdge) {
    const TBytes border(4, 9);
    TBytes dst(4 * 3 * 3);
    // Two rows above and one column to the left put the image at columns 1 and 2 of the last row;
    // what remains on the right is border too.
    Ipp.ippiCopyConstBorder_8u_C3R(Grey({1, 2}, 3).data(), 6, {2, 1}, dst.data(), 12, {4, 3}, 2, 1, border.data());
    EXPECT_EQ(dst, Grey({9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 2, 9}, 3));

    const TBytes src = Grey({1, 2, 3, 4}, 4);
    dst.resize(4 * 4 * 4);
    Ipp.ippiCopyReplicateBorder_8u_C4R(src.data(), 8, {2, 2}, dst.data(), 16, {4, 4}, 1, 1);
    EXPECT_EQ(dst, Grey({1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}, 4));
    // A border of 3 and an image of 2 need 5 pixels, but there are 4.
    EXPECT_EQ(Ipp.ippiCopyReplicateBorder_8u_C4R(src.data(), 8, {2, 2}, dst.data(), 16, {4, 4}, 1, 3), ippStsSizeErr);
}

TEST(Image, ConstantArithmeticRoundsToEvenAndSaturates) {
    // A row uses 111 or 148 of its 160 bytes. Neither is a multiple of 16, so the end of a row is
    // tested as well, and the rest must stay untouched.
    constexpr int Width = 37, Step = 160;
    const Ipp8u constants[] = {0, 100, 192, 255};
    const struct {
        decltype(Ipp.ippiAddC_8u_C3IRSfs) Call;
        int Channels;
        std::function<int(int, int)> Operation;
    } cases[] = {
        {Ipp.ippiAddC_8u_C3IRSfs, 3, std::plus()},       {Ipp.ippiAddC_8u_C4IRSfs, 4, std::plus()},
        {Ipp.ippiSubC_8u_C3IRSfs, 3, std::minus()},      {Ipp.ippiSubC_8u_C4IRSfs, 4, std::minus()},
        {Ipp.ippiMulC_8u_C3IRSfs, 3, std::multiplies()},
    };
    for (const auto& test : cases) {
        // The result is divided by 2 to the power of the scale: 7 divides by 128 and -1 doubles.
        for (const int scale : {0, 1, 7, -1}) {
            TBytes image = Noise(2 * Step, 1);
            TBytes expected = image;
            for (int i = 0; i < 2 * Step; ++i) {
                // The column is taken first, because 160 is not a multiple of 3 and i % 3 would
                // pick the wrong constant in the second row.
                const double exact = std::ldexp(test.Operation(image[i], constants[i % Step % test.Channels]), -scale);
                // nearbyint sends halves to the even neighbour: at scale 1, a sum of 5 gives 2 and
                // a sum of 7 gives 4. Clamping comes before the cast, which would otherwise wrap.
                if (i % Step < Width * test.Channels)
                    expected[i] = static_cast<Ipp8u>(std::clamp(std::nearbyint(exact), 0.0, 255.0));
            }
            test.Call(constants, image.data(), Step, {Width, 2}, scale);
            EXPECT_EQ(image, expected) << "case " << &test - cases << ", scale " << scale;
        }
    }
}

TEST(Image, PremultiplicationRoundsAndKeepsAlpha) {
    TBytes pixels{255, 101, 1, 128, 7, 8, 9, 255, 7, 8, 9, 0};
    Ipp.ippiAlphaPremul_8u_AC4IR(pixels.data(), 12, {3, 1});
    // With alpha 128, 101 * 128 / 255 is 50.7 and gives 51, and 1 gives 0.502, so 1. Alpha 255
    // changes nothing, and alpha 0 clears the colours.
    EXPECT_EQ(pixels, (TBytes{128, 51, 1, 128, 7, 8, 9, 255, 0, 0, 0, 0}));
}

TEST(Image, EveryCompositionMatchesItsFormula) {
    constexpr int Width = 25;
    constexpr double A = 0.2, B = 0.6;
    // The weights of the first and second image for each type. The premultiplied types repeat the
    // same six in the same order, hence type % 6 below.
    const std::pair<double, double> weights[] = {{1, 1 - A}, {B, 0}, {1 - B, 0}, {B, 1 - A}, {1 - B, 1 - A}, {1, 1}};
    const TBytes first = Noise(Width * 3, 1), second = Noise(Width * 3, 2);
    for (int type = ippAlphaOver; type <= ippAlphaPlusPremul; ++type) {
        TBytes result = second;
        // The alphas 51 and 153 are A and B in 255ths. The result is also the second source, so
        // this covers working in place.
        Ipp.ippiAlphaCompC_8u_C3R(first.data(), 0, 51, result.data(), 0, 153, result.data(), 0, {Width, 1},
                                  IppiAlphaType(type));
        // With premultiplied sources the weights are whole 255ths, so every byte, in vectors or not, is exact.
        const bool premultiplied = type >= ippAlphaOverPremul;
        for (int i = 0; i < Width * 3; ++i) {
            // Sources that are not premultiplied are first scaled by their own alpha. The weights
            // can add up to more than 1, so the sum is limited: 200 plus 100 gives 255.
            const double exact = std::min(weights[type % 6].first * first[i] * (premultiplied ? 1 : A) +
                                              weights[type % 6].second * second[i] * (premultiplied ? 1 : B),
                                          255.0);
            if (premultiplied)
                ASSERT_EQ(result[i], std::lround(exact)) << "type " << type << ", byte " << i;
            else
                ASSERT_NEAR(result[i], exact, 1.5) << "type " << type << ", byte " << i;
        }
    }
}

TEST(Image, BlendingOverAnOpaqueImageIsExact) {
    const TBytes first = Noise(100, 1), second = Noise(100, 2);
    for (int alpha = 0; alpha < 256; ++alpha) {
        TBytes result(100);
        Ipp.ippiAlphaCompC_8u_C4R(first.data(), 0, alpha, second.data(), 0, 255, result.data(), 0, {25, 1},
                                  ippAlphaOver);
        // Adding 127 rounds to the nearest; 255 is odd, so there are no halves. A 1 over 0 at
        // alpha 128 gives (128 + 127) / 255 = 1.
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(result[i], (first[i] * alpha + second[i] * (255 - alpha) + 127) / 255) << alpha;
    }
}

TEST(Image, BoxFilterAveragesTheUnfilteredNeighbours) {
    constexpr int Step = 8 * 4;
    const TBytes before = Noise(Step * 7, 1);
    TBytes expected = before;
    // The region begins at column 2 and row 1, so that each of its pixels has two neighbours to
    // the left and one row above.
    for (int y = 1; y < 7; ++y) {
        for (int byte = 2 * 4; byte < Step; ++byte) {
            int sum = 0;
            // Anchor {2, 1} is the last cell of the 3 by 2 mask, so the neighbours lie to the left
            // and above. They are read from the untouched copy, because pixels already filtered
            // must not enter later sums.
            for (const int neighbour : {0, 4, 8, Step, Step + 4, Step + 8})
                sum += before[y * Step + byte - neighbour];
            // Adding 3 rounds halves up: a sum of 9 is 1.5 and gives 2.
            expected[y * Step + byte] = static_cast<Ipp8u>((sum + 3) / 6);
        }
    }
    TBytes image = before;
    // Anchor 3 lies outside a mask of width 3. This call comes first on the same image, so it must
    // also leave the pixels alone for the comparison to hold.
    EXPECT_EQ(Ipp.ippiFilterBox_8u_C4IR(&image[Step + 8], Step, {6, 6}, {3, 2}, {3, 1}), ippStsAnchorErr);
    EXPECT_EQ(Ipp.ippiFilterBox_8u_C4IR(&image[Step + 8], Step, {6, 6}, {3, 2}, {2, 1}), ippStsNoErr);
    EXPECT_EQ(image, expected);
}

// One resize along a line. A source position p lands at p * Factor + Shift, with p counted from
// the start of the image, not of the region: with factor 1 and shift -2, source pixel 2 becomes
// pixel 0.
struct TLineResize {
    TBytes Source;
    int Begin, Count; // The source region.
    double Factor, Shift;
    int Interpolation;
    TBytes Expected; // 99 where nothing is written.
};

/// Runs it along a row or down a column.
TBytes Resized(const TLineResize& line, int channels, bool vertical) {
    const auto region = [=](int begin, std::size_t count) {
        return vertical ? IppiRect{0, begin, 1, int(count)} : IppiRect{begin, 0, int(count), 1};
    };
    const IppiRect whole = region(0, line.Source.size()), from = region(line.Begin, line.Count);
    const IppiRect to = region(0, line.Expected.size());
    int size = 0;
    EXPECT_EQ(Ipp.ippiResizeGetBufSize(from, to, channels, line.Interpolation, &size), ippStsNoErr);
    // The work area starts at index 1, an odd address, and the spare byte behind it must keep its
    // 77.
    TBytes buffer(size + 2, 77);
    TBytes result(line.Expected.size() * channels, 99);
    const auto resize = channels == 1   ? Ipp.ippiResizeSqrPixel_8u_C1R
                        : channels == 3 ? Ipp.ippiResizeSqrPixel_8u_C3R
                                        : Ipp.ippiResizeSqrPixel_8u_C4R;
    // The step is one pixel, which is right for a column; a row has no second line to step to. The
    // axis across the line keeps factor 1 and shift 0.
    resize(Grey(line.Source, channels).data(), {whole.Width, whole.Height}, channels, from, result.data(), channels, to,
           vertical ? 1 : line.Factor, vertical ? line.Factor : 1, vertical ? 0 : line.Shift, vertical ? line.Shift : 0,
           line.Interpolation, &buffer[1]);
    EXPECT_EQ(buffer.back(), 77) << "the buffer was too small";
    return result;
}

TEST(Image, ResizingWeighsTheRightSourcePixels) {
    const TBytes impulse{100, 100, 100, 200, 100, 100, 100};
    const TBytes frames{0, 0, 0, 200, 200, 0, 0, 0};
    // In the first IppiInterSuper case a result pixel covers 1.5 source pixels: (30 + 60 / 2) /
    // 1.5 = 40 and (60 / 2 + 120) / 1.5 = 100. In the {6, 0} case, 0.024 * 255 gives 6, and the
    // next sum is negative and stops at 0. With IppiSubpixelEdge the zeros beside the region stay
    // out of the sums, so 200 remains flat. A region beyond the source or a factor of NAN writes
    // nothing.
    const TLineResize cases[] = {
        {{10, 20, 30}, 0, 3, 2, 1, IppiInterNearest, {99, 10, 10, 20, 20, 30, 30, 99}},
        {{10, 20, 30, 40}, 1, 3, 1, -2, IppiInterNearest, {30, 40, 99}},
        {{30, 60, 120}, 0, 3, 2.0 / 3, 0, IppiInterSuper, {40, 100}},
        {{30, 60}, 0, 2, 1.5, 0, IppiInterSuper, {30, 45, 60}},
        {impulse, 0, 7, 1, 0, IppiInterLanczos, impulse},
        // Halfway between pixels the three lobes weigh 0.611, -0.136 and 0.024.
        {impulse, 0, 7, 1, -0.5, IppiInterLanczos, {102, 86, 161, 161, 86, 102}},
        {{0, 0, 0, 255, 255, 255}, 0, 6, 1, -0.5, IppiInterLanczos, {6, 0}},
        {frames, 3, 2, 2, -6, IppiInterLanczos, {152, 233, 233, 152}},
        {frames, 3, 2, 2, -6, IppiInterLanczos | IppiSubpixelEdge, {200, 200, 200, 200}},
        {frames, 9, 2, 1, -9, IppiInterLanczos, {99, 99}},
        {frames, 0, 8, NAN, 0, IppiInterLanczos, {99, 99}},
    };
    for (const TLineResize& test : cases) {
        // The channel count and the direction must not change the levels, so all six runs share
        // one expectation.
        for (const int channels : {1, 3, 4}) {
            for (const bool vertical : {false, true})
                EXPECT_EQ(Resized(test, channels, vertical), Grey(test.Expected, channels)) << "case " << &test - cases;
        }
    }

    int size = 0;
    // Each call has one bad argument: an empty destination, two channels, then an interpolation of
    // 3.
    EXPECT_EQ(Ipp.ippiResizeGetBufSize({0, 0, 1, 1}, {0, 0, 0, 1}, 4, IppiInterSuper, &size), ippStsSizeErr);
    EXPECT_EQ(Ipp.ippiResizeGetBufSize({0, 0, 1, 1}, {0, 0, 1, 1}, 2, IppiInterSuper, &size), ippStsNumChannelsErr);
    EXPECT_EQ(Ipp.ippiResizeGetBufSize({0, 0, 1, 1}, {0, 0, 1, 1}, 4, 3, &size), ippStsInterpolationErr);
}

} // namespace
} // namespace rb
