/*
 * Cuts a strip into frames by one signed number: a positive FILCount divides the width, while a
 * negative one is minus the width of a frame. FrameRectOf holds that rule, and frame queries and
 * scaling both take their rectangles from it. SetPPI and ScaleToScreen end in ScaleBy, which
 * rounds the frame first and derives the strip from it, then reports the result through
 * SetILCount.
 */
#include "graphics/bitmap/DIBmp.h"

#include "graphics/DispMetrics.h"
#include "graphics/bitmap/PaletteManager.h"
#include "runtime/Numbers.h"
#include "runtime/Scope.h"
#include "windowing/drawing/Picture.h"

#include <utility>
#include <vector>

namespace rb {
namespace {

/// Forgives an excess of less than 2^-25.
int RoundUp(double value) {
    constexpr double AlmostHalf = 0.4999999701976776;
    return Round(value + AlmostHalf);
}

// A strip 100 wide with 3 frames has a pitch of 33.33: frame 1 starts at 34 and frame 2 at 67,
// both 34 wide, so the last one ends at 101.
TRect FrameRectOf(TSize strip, int ilCount, int index) {
    const double pitch = ilCount > 0 ? static_cast<double>(strip.Width) / ilCount : -static_cast<double>(ilCount);
    const int left = index <= 0 ? -index : RoundUp(index * pitch);
    return TRect::FromBounds(left, 0, RoundUp(pitch), strip.Height);
}

} // namespace

std::unique_ptr<TDIBmp> TDIBmp::CreateSize(int width, int height, int bitCount, bool memoryOnly) {
    return std::make_unique<TDIBmp>(width, height, bitCount, memoryOnly);
}

std::unique_ptr<TDIBmp> TDIBmp::CreateCopy(const TDIB& source, bool copyPixels) {
    auto copy = std::make_unique<TDIBmp>();
    copy->CopyStorageOf(source, copyPixels);
    return copy;
}

void TDIBmp::Assign(const TPersistent* source) {
    if (const auto* strip = dynamic_cast<const TDIBmp*>(source)) {
        // Count and mode are set before the base class copies, so a handler it calls already sees
        // the new layout. A source that is not a strip leaves both as they were.
        SetILCount(strip->FILCount);
        DrawMode = strip->DrawMode;
    }
    TDIB::Assign(source);
}

void TDIBmp::LoadFromFileFrames(const std::wstring& fileName, int ilCount) {
    // Set ahead of the load for the same reason, and put back when the load throws, so that the
    // old count stays.
    const int oldCount = std::exchange(FILCount, ilCount);
    try {
        LoadFromFile(fileName);
    } catch (...) {
        FILCount = oldCount;
        throw;
    }
}

void TDIBmp::SetILCount(int ilCount) {
    FILCount = ilCount;
    Changed();
}

int TDIBmp::FrameCount() const {
    // With frames of 30, a width of 100 gives 3 frames and leaves 10 columns over; a count of 0
    // gives no frames.
    return FILCount < 0 ? Width() / -FILCount : FILCount;
}

int TDIBmp::FrameWidth() const {
    return GetFrameRect(0).Width();
}

TRect TDIBmp::GetFrameRect(int index) const {
    return FrameRectOf(BoundsRect().Size(), FILCount, index);
}

bool TDIBmp::DrawRectTo(TDIB& dest, int x, int y, const TRect& rect) {
    if (!UsesAlpha())
        return CopyRectTo(dest, x, y, rect);
    return dest.BitCount() == 32 ? BlendRectRows(dest, x, y, rect, FullAlpha)
                                 : BlendRectTo(dest, x, y, rect, FullAlpha);
}

void TDIBmp::DrawToDC(HDC dc, int x, int y, const TRect& bounds) {
    const TRect rect = TRect::FromBounds(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    if (UsesAlpha())
        AlphaBlendToDC(dc, x, y, rect, FullAlpha);
    else
        CopyRectToDC(dc, x, y, rect);
}

bool TDIBmp::ScaleBy(double xFactor, double yFactor, int flags) {
    if (Empty())
        return true;
    const int count = FrameCount();
    const int frameWidth = std::max(Round(FrameWidth() * xFactor), 1);
    const int ilCount = FILCount < 0 ? -frameWidth : FILCount;
    // A strip without a whole frame is scaled like any other bitmap. Columns beyond the last whole frame of a
    // fixed width belong to no frame, so they are left out rather than squeezed into the frames.
    const int width = Round(count > 0 ? static_cast<double>(frameWidth) * count : Width() * xFactor);
    // For 100 columns, an ILCount of -30 and a factor of 1.5, 3 frames of 45 make a width of 135,
    // taken from the first 90 columns.
    const int usedWidth = count > 0 && FILCount < 0 ? count * -FILCount : Width();
    const TSize size{std::max(width, 1), std::max(Round(Height() * yFactor), 1)};

    std::vector<TScaledPart> frames;
    if (count > 1 && !(flags & ScaleNearest))
        for (int i = 0; i < count; ++i)
            frames.push_back({GetFrameRect(i), FrameRectOf(size, ilCount, i)});
    if (!Rescale(size, usedWidth, frames, xFactor, yFactor, flags))
        return false;
    SetILCount(ilCount);
    return true;
}

void TDIBmp::SetPPI(int ppi, int flags) {
    if (ppi == PPI)
        return;
    // ScaleBy reports its change while PPI already holds the new density. A false result or an
    // exception restores the old one.
    const int oldPPI = std::exchange(PPI, std::max(ppi, BasePPI));
    bool scaled = false;
    const TFinally undoOnFailure([&] {
        if (!scaled)
            PPI = oldPPI;
    });
    // Both sides count as at least BasePPI, so the divisor cannot be zero; from 96 to 144 the
    // factor is 1.5.
    const double factor = static_cast<double>(PPI) / std::max(oldPPI, BasePPI);
    scaled = ScaleBy(factor, factor, flags);
}

void TDIBmp::ScaleToScreen(int flags) {
    SetPPI(RoundedMetrics.PPI, flags);
}

void InitDIBmp() {
    TPicture::RegisterClipboardFormat(CF_DIB, &NewGraphic<TDIBmp>);
    TPicture::RegisterFileFormat(L"dib", L"Device Independent Bitmap", &NewGraphic<TDIBmp>);
}

void DoneDIBmp() {
    TPicture::UnregisterGraphicClass(&NewGraphic<TDIBmp>);
    FreeEmptyDIBImage();
    FreePaletteManager();
}

} // namespace rb
