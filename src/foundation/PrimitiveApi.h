#pragma once

#include <cstdint>

// The functions that we call in the primitive library, sigprim. Its implementation includes this header too, so both
// sides agree on every signature. The product links to none of them: it calls through the slots of Primitives.h.
//
// Counts and sizes are in elements or pixels, and must be positive. A step is the distance in bytes from one row to the
// next, and may be negative. "_I" and "IR" forms work in place. "Sfs" forms divide the result by 2^scale, round it to
// nearest with ties to even, and saturate it.

namespace rb {

/// Negative values are errors, after which nothing has been written; positive values are warnings.
enum IppStatus : std::int32_t {
    ippStsNotSupportedModeErr = -9999,
    ippStsWrongIntersectROI = -57,
    ippStsNumChannelsErr = -47,
    ippStsAnchorErr = -34,
    ippStsMaskSizeErr = -33,
    ippStsResizeFactorErr = -23,
    ippStsInterpolationErr = -22,
    ippStsMemAllocErr = -9,
    ippStsNullPtrErr = -8,
    ippStsSizeErr = -6,
    ippStsNoErr = 0,
    ippStsNoOperation = 1,
};

enum IppRoundMode : std::int32_t { ippRndZero, ippRndNear, ippRndFinancial };

/// With A and B the sources, a and b their constant alphas. The Premul forms take A and B as already multiplied.
enum IppiAlphaType : std::int32_t {
    ippAlphaOver, ///< a·A + (1 - a)·b·B
    ippAlphaIn,   ///< a·A·b
    ippAlphaOut,  ///< a·A·(1 - b)
    ippAlphaATop, ///< a·A·b + (1 - a)·b·B
    ippAlphaXor,  ///< a·A·(1 - b) + (1 - a)·b·B
    ippAlphaPlus, ///< a·A + b·B
    ippAlphaOverPremul,
    ippAlphaInPremul,
    ippAlphaOutPremul,
    ippAlphaATopPremul,
    ippAlphaXorPremul,
    ippAlphaPlusPremul,
};

// Interpolations of the resize functions.
constexpr int IppiInterNearest = 1;
constexpr int IppiInterSuper = 8;
constexpr int IppiInterLanczos = 16;
/// Added to an interpolation: the source region's own edge is continued, so that no neighbouring pixel bleeds in.
constexpr int IppiSubpixelEdge = 0x40000000;

/// A flag of ippiCopyManaged_8u_C1R: the copy will not be read soon.
constexpr int IppNonTemporalStore = 1;

using Ipp8u = std::uint8_t;

struct IppiSize {
    std::int32_t Width, Height;
};

struct IppiPoint {
    std::int32_t X, Y;
};

struct IppiRect {
    std::int32_t X, Y, Width, Height;
};

static_assert(sizeof(IppiSize) == 8 && sizeof(IppiPoint) == 8 && sizeof(IppiRect) == 16);

namespace sigprim {
extern "C" {

// Modes of the calling thread. `underflowMask` may be null; it receives the underflow mask bit from before the call.
IppStatus ippSetFlushToZero(int on, unsigned* underflowMask);
IppStatus ippSetDenormAreZeros(int on);

// Filling and copying. Only Move allows overlap.
IppStatus ippsZero_8u(Ipp8u* dst, int count);
IppStatus ippsZero_32f(float* dst, int count);
IppStatus ippsSet_32s(std::int32_t value, std::int32_t* dst, int count);
IppStatus ippsSet_64s(std::int64_t value, std::int64_t* dst, int count);
IppStatus ippsCopy_8u(const Ipp8u* src, Ipp8u* dst, int count);
IppStatus ippsCopy_32f(const float* src, float* dst, int count);
IppStatus ippsMove_8u(const Ipp8u* src, Ipp8u* dst, int count);
/// dst[i] = offset + slope × i, worked out in double precision and rounded once.
IppStatus ippsVectorSlope_32f(float* dst, int count, double offset, double slope);

// Arithmetic, element by element. A source may be the destination.
IppStatus ippsAddC_32f(const float* src, float value, float* dst, int count);
IppStatus ippsAddC_32f_I(float value, float* srcDst, int count);
/// value - src
IppStatus ippsSubCRev_32f(const float* src, float value, float* dst, int count);
IppStatus ippsSubCRev_32f_I(float value, float* srcDst, int count);
IppStatus ippsMulC_32f(const float* src, float value, float* dst, int count);
IppStatus ippsMulC_32f_I(float value, float* srcDst, int count);
IppStatus ippsMul_32f(const float* src1, const float* src2, float* dst, int count);
IppStatus ippsMul_32f_I(const float* src, float* srcDst, int count);
IppStatus ippsSqr_32f(const float* src, float* dst, int count);
IppStatus ippsSqr_32f_I(float* srcDst, int count);
/// Exact to at least 11 or 21 bits. A negative argument gives NaN.
IppStatus ippsSqrt_32f_A11(const float* src, float* dst, int count);
IppStatus ippsSqrt_32f_A21(const float* src, float* dst, int count);
IppStatus ippsExp_32f_A11(const float* src, float* dst, int count);
/// Values above `level` become `level`.
IppStatus ippsThreshold_GT_32f(const float* src, float* dst, int count, float level);
IppStatus ippsThreshold_GT_32f_I(float* srcDst, int count, float level);
/// Values below `level` become `level`.
IppStatus ippsThreshold_LT_32f_I(float* srcDst, int count, float level);
IppStatus ippsOrC_32u_I(std::uint32_t value, std::uint32_t* srcDst, int count);
IppStatus ippsConvert_32f32s_Sfs(const float* src, std::int32_t* dst, int count, IppRoundMode mode, int scale);

// Images with one constant for each channel.
IppStatus ippiSet_8u_C3R(const Ipp8u value[3], Ipp8u* dst, int step, IppiSize size);
IppStatus ippiAddC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* srcDst, int step, IppiSize size, int scale);
IppStatus ippiAddC_8u_C4IRSfs(const Ipp8u value[4], Ipp8u* srcDst, int step, IppiSize size, int scale);
IppStatus ippiSubC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* srcDst, int step, IppiSize size, int scale);
IppStatus ippiSubC_8u_C4IRSfs(const Ipp8u value[4], Ipp8u* srcDst, int step, IppiSize size, int scale);
IppStatus ippiMulC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* srcDst, int step, IppiSize size, int scale);

// Image copies.
IppStatus ippiCopy_8u_C3R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size);
IppStatus ippiCopy_8u_C4R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size);
IppStatus ippiCopyManaged_8u_C1R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size, int flags);
/// Three channels into four; the destination keeps its alpha.
IppStatus ippiCopy_8u_C3AC4R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size);
/// Four channels into three, dropping alpha.
IppStatus ippiCopy_8u_AC4C3R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size);
/// One channel into that one of four at which `dst` points.
IppStatus ippiCopy_8u_C1C4R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size);

// Copies that land at (left, top) of a larger block, and fill the rest with a constant or the nearest edge pixel.
IppStatus ippiCopyConstBorder_8u_C3R(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                     IppiSize dstSize, int top, int left, const Ipp8u value[3]);
IppStatus ippiCopyConstBorder_8u_C4R(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                     IppiSize dstSize, int top, int left, const Ipp8u value[4]);
IppStatus ippiCopyReplicateBorder_8u_C3R(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                         IppiSize dstSize, int top, int left);
IppStatus ippiCopyReplicateBorder_8u_C4R(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                         IppiSize dstSize, int top, int left);

/// Multiplies the three colour channels by alpha / 255.
IppStatus ippiAlphaPremul_8u_AC4IR(Ipp8u* srcDst, int step, IppiSize size);

// Composition with constant alphas, every channel alike. The destination may be either source.
IppStatus ippiAlphaCompC_8u_C3R(const Ipp8u* src1, int src1Step, Ipp8u alpha1, const Ipp8u* src2, int src2Step,
                                Ipp8u alpha2, Ipp8u* dst, int dstStep, IppiSize size, IppiAlphaType type);
IppStatus ippiAlphaCompC_8u_C4R(const Ipp8u* src1, int src1Step, Ipp8u alpha1, const Ipp8u* src2, int src2Step,
                                Ipp8u alpha2, Ipp8u* dst, int dstStep, IppiSize size, IppiAlphaType type);

// Each pixel becomes the mean of the mask laid with its `anchor` on that pixel, so pixels round the block are read.
IppStatus ippiFilterBox_8u_C3IR(Ipp8u* srcDst, int step, IppiSize size, IppiSize mask, IppiPoint anchor);
IppStatus ippiFilterBox_8u_C4IR(Ipp8u* srcDst, int step, IppiSize size, IppiSize mask, IppiPoint anchor);

// Resizing. `src` and `dst` point at pixel (0, 0) of their images; source position x lands at x × xFactor + xShift.
// Written are the pixels of `dstRegion` that the image of `srcRegion` meets. A filter reads past `srcRegion` as far as
// `srcSize` allows, unless IppiSubpixelEdge is set. `buffer` holds as many bytes as ippiResizeGetBufSize asks for.
IppStatus ippiResizeGetBufSize(IppiRect srcRegion, IppiRect dstRegion, int channels, int interpolation, int* size);
IppStatus ippiResizeSqrPixel_8u_C1R(const Ipp8u* src, IppiSize srcSize, int srcStep, IppiRect srcRegion, Ipp8u* dst,
                                    int dstStep, IppiRect dstRegion, double xFactor, double yFactor, double xShift,
                                    double yShift, int interpolation, Ipp8u* buffer);
IppStatus ippiResizeSqrPixel_8u_C3R(const Ipp8u* src, IppiSize srcSize, int srcStep, IppiRect srcRegion, Ipp8u* dst,
                                    int dstStep, IppiRect dstRegion, double xFactor, double yFactor, double xShift,
                                    double yShift, int interpolation, Ipp8u* buffer);
IppStatus ippiResizeSqrPixel_8u_C4R(const Ipp8u* src, IppiSize srcSize, int srcStep, IppiRect srcRegion, Ipp8u* dst,
                                    int dstStep, IppiRect dstRegion, double xFactor, double yFactor, double xShift,
                                    double yShift, int interpolation, Ipp8u* buffer);

} // extern "C"
} // namespace sigprim
} // namespace rb
