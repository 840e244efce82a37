// Construction, storage and pixel access.

#include "graphics/bitmap/DIB.h"

#include "graphics/DispMetrics.h"
#include "runtime/WinGeometry.h"
#include "windowing/drawing/Canvas.h"

namespace rb {
namespace {

/// What an empty bitmap gets when only one of its sides is set.
constexpr int FirstBitCount = 8;

} // namespace

TDIB::TDIB(TDIBImagePtr image) : FImage(std::move(image)) {
    AdoptImage();
}

TDIB::TDIB() : TDIB(GetEmptyDIBImage()) {}

TDIB::TDIB(int width, int height, int bitCount, bool memoryOnly)
    : TDIB(TDIBSharedImage::NewImage(TDIBFormat{std::max(width, 1), std::max(height, 1), bitCount}, memoryOnly)) {
    PPI = 0;
    PaletteModified = true;
}

TDIB::~TDIB() = default;

std::unique_ptr<TDIB> TDIB::CreateSize(int width, int height, int bitCount, bool memoryOnly) {
    return std::make_unique<TDIB>(width, height, bitCount, memoryOnly);
}

std::unique_ptr<TDIB> TDIB::CreateCopy(const TDIB& source, bool copyPixels) {
    auto copy = std::make_unique<TDIB>();
    copy->CopyStorageOf(source, copyPixels);
    return copy;
}

// A source of zero width leaves this bitmap's storage as it is, so CreateCopy then returns its
// fresh empty bitmap.
void TDIB::CopyStorageOf(const TDIB& source, bool copyPixels) {
    PPI = 0;
    PaletteModified = true;
    if (source.FWidth == 0)
        return;
    const bool memoryOnly = source.FImage->MemoryOnly();
    SetImage(copyPixels ? TDIBSharedImage::NewImage(source.CurrentRows(), memoryOnly)
                        : TDIBSharedImage::NewImage(source.CurrentFormat(), memoryOnly));
}

std::unique_ptr<TDIB> TDIB::CreateOnBuffer(void* bits, int width, int height, std::int64_t stride, int bitCount) {
    auto dib = std::make_unique<TDIB>();
    dib->Premultiplied = false;
    dib->FBuffer = static_cast<std::uint8_t*>(bits);
    dib->FWidth = width;
    dib->FHeight = height;
    dib->FStride = stride;
    dib->FBitCount = bitCount;
    // Runs after the fields above are set: the address needs the stride, the plot routines need
    // the bit count and the clip needs the size. FImage stays the empty image throughout.
    dib->LocateOrigin();
    dib->SetPlotMode(plCopy);
    dib->ResetClip();
    return dib;
}

void TDIB::SetImage(TDIBImagePtr image) {
    // With a caller's buffer in use, the same image is still a change, because FBuffer has to be
    // let go. Clear on such a bitmap depends on this.
    if (image == FImage && !FBuffer)
        return;
    FBuffer = nullptr;
    FImage = std::move(image);
    if (FCanvas)
        FCanvas->SetHandle(MemoryDC());
    AdoptImage();
}

// The bit count comes first, since LocateOrigin and the choice of pixel routines both use it. The
// clip comes last because it is derived from the new size. The drawing origin is kept.
void TDIB::AdoptImage() {
    FBitCount = FImage->Format().BitCount;
    RefreshFromImage();
    SetPlotMode(FPlotMode);
    ResetClip();
}

void TDIB::RefreshFromImage() {
    FWidth = FImage->Format().Width;
    FHeight = FImage->Format().Height;
    FStride = FImage->Stride();
    LocateOrigin();
    AttachEngine();
}

TDIBFormat TDIB::CurrentFormat() const {
    return FBuffer ? TDIBFormat{FWidth, FHeight, FBitCount} : FImage->Format();
}

void TDIB::Clear() {
    SetImage(GetEmptyDIBImage());
    Changed();
}

void TDIB::SetDimensions(int width, int height, int bitCount) {
    if (width == FWidth && height == FHeight && bitCount == FBitCount)
        return;
    if (width < 1 || height < 1)
        return Clear();
    const TDIBFormat old = CurrentFormat();
    // Colour masks carry over only at an unchanged depth: resizing a 16-bit bitmap keeps its
    // masks, while going from 16 to 32 bits takes the defaults.
    const TDIBBitFields bitFields = bitCount == old.BitCount ? old.BitFields : DefaultBitFields(bitCount);
    const TDIBFormat format{width, height, bitCount, bitFields, old.ColorTable};
    SetImage(TDIBSharedImage::NewImage(format, FImage->MemoryOnly()));
    PaletteModified = true;
}

void TDIB::SetWidth(int width) {
    // On an empty bitmap, a width of 100 gives 100 by 1 pixels at 8 bits; setting the height to 50
    // next gives 100 by 50, still at 8 bits.
    SetDimensions(width, std::max(FHeight, 1), Empty() ? FirstBitCount : FBitCount);
}

void TDIB::SetHeight(int height) {
    SetDimensions(std::max(FWidth, 1), height, Empty() ? FirstBitCount : FBitCount);
}

void TDIB::SetBitCount(int bitCount) {
    if (bitCount <= 0)
        Clear();
    else if (Empty())
        SetDimensions(std::max(FWidth, 1), std::max(FHeight, 1), bitCount);
    else
        ConvertBitCount(bitCount);
}

// Does nothing over a caller's buffer. Otherwise the image is replaced unless it is already
// unshared, uncompressed and of the requested kind.
void TDIB::MakeUnique(bool memoryOnly) {
    const bool suits = FImage->MemoryOnly() == memoryOnly && FImage.use_count() == 1 && !FImage->Compressed();
    if (!suits && !FBuffer)
        SetImage(FImage->CopyDecoded(FImage->MemoryOnly() && memoryOnly));
}

void TDIB::ToDIBSection() {
    if (FImage->MemoryOnly())
        Unique();
}

void TDIB::ToMemoryOnly() {
    if (!FImage->MemoryOnly())
        SetImage(FImage->CopyImage(true));
}

// The first byte of the storage, regardless of the origin. Flushing lets pending GDI drawing reach
// the pixels before they are accessed directly.
std::uint8_t* TDIB::StorageStart() const {
    if (FBuffer)
        return FBuffer;
    FImage->Flush();
    FImage->Decode();
    return FImage->Pixels();
}

// Finds the address of local (0, 0). With origin (10, 5), 32 bits and a stride of 400, that is 5 *
// 400 + 10 * 4 = 2040 bytes past the start. Compressed storage gives null, which makes
// PixelAddress decode on first access. Run it again after any change of origin, stride or storage.
void TDIB::LocateOrigin() const {
    std::uint8_t* const start = FBuffer ? FBuffer : FImage->Compressed() ? nullptr : FImage->Pixels();
    FBitsAtOrigin = start ? start + FOrigin.Y * FStride + std::int64_t{FOrigin.X} * BytesPerPixel() : nullptr;
}

void TDIB::DecodePixels() const {
    FImage->Decode();
    LocateOrigin();
}

std::uint8_t* TDIB::ScanLine(int y) const {
    FImage->Flush();
    return PixelAddress(0, y);
}

void TDIB::SetPlotMode(TDIBPlotMode mode) {
    FPlotMode = mode;
    FPixelRoutines = PixelRoutinesFor(mode, FBitCount);
}

TCanvas& TDIB::Canvas() {
    if (!FCanvas) {
        // Memory-only storage has no device context to give the canvas.
        ToDIBSection();
        FCanvas = std::make_unique<TCanvas>();
        FCanvas->SetHandle(MemoryDC());
        // Drawing through GDI must not show up in bitmaps that share the image. If Unique replaces
        // the storage, SetImage points this same canvas at the new device context.
        FCanvas->OnChanging = {[](void* self, TObject*) { static_cast<TDIB*>(self)->Unique(); }, this};
    }
    return *FCanvas;
}

HDC TDIB::CanvasDC() {
    // Creating the canvas may replace the storage and so reset the clip, hence the saved copy.
    const TRect clip = FClipRect;
    const HDC dc = Canvas().Handle();
    SetClipRect(clip);
    return dc;
}

TPoint TDIB::ToDC(TPoint point) const {
    // Adding the origin gives device coordinates, and DPtoLP takes out whatever window origin is
    // set. With origin (10, 5), local (2, 3) becomes (12, 8); a window origin of (-10, -5) turns
    // that back into (2, 3), and one of (0, 0) leaves it.
    point = point + FOrigin;
    DPtoLP(MemoryDC(), AsWin(point), 1);
    return point;
}

IVectorEngine& TDIB::VectorEngine() {
    if (!FEngine)
        CreateEngine();
    return *FEngine;
}

void TDIB::CreateEngine() {
    FEngine = CreateVectorEngine(this);
    // With BasePPI at 96, a TruePPI of 192 gives a density of 128 and a scale of 192 / 128 = 1.5.
    // Up to a TruePPI of 144 the engine's own scale stays.
    if (const double density = MainMetrics.TruePPI * 2.0 / 3.0; density > BasePPI)
        FEngine->SetScale(2 * BasePPI / density);
    AttachEngine();
    PassClipToEngine();
    FEngine->Translate(FOrigin.X, FOrigin.Y);
}

void TDIB::AttachEngine() {
    // The engine gets the start of the storage, not the origin's address; the origin reaches it as
    // a translation instead.
    if (FEngine)
        FEngine->Attach(StorageStart(), FWidth, FHeight, static_cast<int>(FStride));
}

void TDIB::ResetEngineTransform() {
    if (!FEngine)
        return;
    FEngine->ResetTransform();
    // The reset also removes the origin's translation, without which local coordinates would land
    // on the wrong pixels.
    FEngine->Translate(FOrigin.X, FOrigin.Y);
}

} // namespace rb
