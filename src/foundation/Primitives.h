#pragma once

#include "foundation/PrimitiveApi.h"
#include "runtime/Win32.h"

#include <cstddef>
#include <string_view>

// Binds the primitive library, sigprim, which does our vector arithmetic and image operations:
//
//     Ipp.ippsMulC_32f_I(0.5F, samples, count);
//
// The slots change only at start-up and shut-down, so any thread may call them.

// clang-format off
/// The functions without which the product cannot work.
#define RB_REQUIRED_PRIMITIVES(X) \
    X(ippsZero_8u) X(ippsZero_32f) X(ippsSet_32s) X(ippsSet_64s) X(ippsCopy_8u) X(ippsCopy_32f) X(ippsMove_8u) \
    X(ippsVectorSlope_32f) X(ippsAddC_32f) X(ippsAddC_32f_I) X(ippsSubCRev_32f) X(ippsSubCRev_32f_I) X(ippsMulC_32f) \
    X(ippsMulC_32f_I) X(ippsMul_32f) X(ippsMul_32f_I) X(ippsSqr_32f) X(ippsSqr_32f_I) X(ippsSqrt_32f_A11) \
    X(ippsSqrt_32f_A21) X(ippsExp_32f_A11) X(ippsThreshold_GT_32f) X(ippsThreshold_GT_32f_I) \
    X(ippsThreshold_LT_32f_I) X(ippsOrC_32u_I) X(ippsConvert_32f32s_Sfs) X(ippiSet_8u_C3R) X(ippiAddC_8u_C3IRSfs) \
    X(ippiAddC_8u_C4IRSfs) X(ippiSubC_8u_C3IRSfs) X(ippiSubC_8u_C4IRSfs) X(ippiMulC_8u_C3IRSfs) X(ippiCopy_8u_C3R) \
    X(ippiCopy_8u_C4R) X(ippiCopyManaged_8u_C1R) X(ippiCopy_8u_C3AC4R) X(ippiCopy_8u_AC4C3R) X(ippiCopy_8u_C1C4R) \
    X(ippiCopyConstBorder_8u_C3R) X(ippiCopyConstBorder_8u_C4R) X(ippiCopyReplicateBorder_8u_C3R) \
    X(ippiCopyReplicateBorder_8u_C4R) X(ippiAlphaPremul_8u_AC4IR) X(ippiAlphaCompC_8u_C3R) X(ippiAlphaCompC_8u_C4R) \
    X(ippiFilterBox_8u_C3IR) X(ippiFilterBox_8u_C4IR) X(ippiResizeGetBufSize) X(ippiResizeSqrPixel_8u_C1R) \
    X(ippiResizeSqrPixel_8u_C3R) X(ippiResizeSqrPixel_8u_C4R)
// clang-format on

namespace rb {

template <class TSignature>
struct TPrimitiveSlot;

/// One function of the library. While the slot is empty a call does nothing and reports an error.
template <class... TArguments>
struct TPrimitiveSlot<IppStatus(TArguments...)> {
    FARPROC Address = nullptr;

    explicit operator bool() const { return Address != nullptr; }

    IppStatus operator()(TArguments... arguments) const {
        if (!Address)
            return ippStsNotSupportedModeErr;
        // The detour over void* tells the compiler that the change of signature is meant.
        return reinterpret_cast<IppStatus (*)(TArguments...)>(reinterpret_cast<void*>(Address))(arguments...);
    }
};

/// A slot for each function of PrimitiveApi.h, under the function's name.
struct TPrimitiveTable {
// The argument names the member; it is no expression that parentheses would guard.
#define RB_DECLARE_SLOT(name) TPrimitiveSlot<decltype(sigprim::name)> name; // NOLINT(bugprone-macro-parentheses)
    RB_DECLARE_SLOT(ippSetFlushToZero)
    RB_DECLARE_SLOT(ippSetDenormAreZeros)
    RB_REQUIRED_PRIMITIVES(RB_DECLARE_SLOT)
#undef RB_DECLARE_SLOT
};

extern TPrimitiveTable Ipp;

/// Loads the library, binds every name and sets the denormal modes. True when it was loaded before, or when it has
/// every name, also those that nothing calls. To learn whether the product can work, ask RequiredPrimitivesBound.
bool LoadIppLibrary();

/// Frees the library and empties the slots.
void UnloadIppLibrary();

/// Binds `name`, or else the same name behind "legacy90". A name that is missing is reported to the debugger.
bool BindIppEntry(FARPROC& slot, std::string_view name, bool unloadOnFailure);

/// Null while the library is not loaded.
HMODULE GetIppLibraryHandle();

bool RequiredPrimitivesBound();

/// Works without the library too.
void ZeroMemoryFast(void* block, std::size_t length);

} // namespace rb
