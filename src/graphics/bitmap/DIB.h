#pragma once

#include "foundation/Color.h"
#include "graphics/bitmap/DIBSharedImage.h"
#include "graphics/paint/AggLibrary.h"
#include "graphics/paint/PlotModes.h"
#include "windowing/drawing/Graphic.h"

namespace rb {

class TBitmap;
class TClipboard;
class TQuickFont;

/// Flags of the clip and origin operations: whether the vector engine follows.
constexpr int ClipBitmapOnly = 0;
constexpr int ClipWithEngine = 3;

/// Border modes of ResampleRect and ScaleBy: what the filter finds beyond the source rectangle. Without either it
/// reads the neighbouring pixels.
constexpr int ResampleZeroBorder = 0x10000;
constexpr int ResampleReplicateBorder = 0x20000;

/// Flags of ScaleBy. Without them it shrinks by super-sampling and grows with Lanczos.
constexpr int ScaleNearest = 1;
constexpr int ScaleLanczos = 2;      ///< also when shrinking
constexpr int ScaleExactFactors = 4; ///< as given, instead of fitted to the rounded size

/// A flag of the PNG writers: fast, but large.
constexpr int PNGUncompressed = 1;

/// The bitmap into which the toolkit paints: a graphic whose pixels are plain memory, with a drawing origin, a clip
/// rectangle and a plot mode. Drawing needs 24 or 32 bits; 1, 4, 8 and 16 are there for loading and display.
///
/// All coordinates are local: (x, y) is storage pixel (x + OriginX, y + OriginY). Whoever moves the origin or sets the
/// clip keeps the clipped area inside the storage. Every change of storage resets the clip.
///
/// Assign shares the storage. Only the canvas and SetColorTable make a private copy; all else writes into the shared
/// pixels, which saves a test in every primitive. Painting thread only.
class TDIB : public TGraphic {
public:
    /// 0 counts as 96.
    int PPI = 96;
    /// Whether the colours are stored multiplied by alpha.
    bool Premultiplied = true;
    /// The byte that plChannel writes: 0 blue .. 3 alpha.
    std::uint32_t PlotChannel = 0;

    TDIB();
    /// Sides below 1 become 1. PPI is 0, and the contents are not defined.
    TDIB(int width, int height, int bitCount, bool memoryOnly);
    ~TDIB() override;

    static std::unique_ptr<TDIB> CreateSize(int width, int height, int bitCount, bool memoryOnly);
    /// With the source's size, format, colours and kind of storage.
    static std::unique_ptr<TDIB> CreateCopy(const TDIB& source, bool copyPixels);
    /// Over pixels that stay the caller's. For rows from the bottom up, pass the last one and a negative stride.
    /// It has no canvas, and counts as empty wherever it is treated as a graphic.
    static std::unique_ptr<TDIB> CreateOnBuffer(void* bits, int width, int height, std::int64_t stride, int bitCount);

    // Size, format and storage

    int BitCount() const { return FBitCount; }
    /// 0 below 8 bits.
    int BytesPerPixel() const { return FBitCount / 8; }
    std::int64_t Stride() const { return FStride; }
    int ImageSize() const { return FImage->ImageSize(); }
    int ColorCount() const { return FImage->ColorCount(); }
    const TDIBSharedImage& Image() const { return *FImage; }
    TRect BoundsRect() const { return {0, 0, FWidth, FHeight}; }
    /// The whole storage in local coordinates.
    TRect StorageRect() const { return TRect::FromBounds(-FOrigin.X, -FOrigin.Y, FWidth, FHeight); }

    void Clear();
    /// These drop the pixels unless nothing changes; a side below 1 clears the bitmap.
    void SetDimensions(int width, int height, int bitCount);
    void SetWidth(int width);
    void SetHeight(int height);
    /// Converts the pixels; a count below 1 clears the bitmap.
    void SetBitCount(int bitCount);

    /// Ends sharing and run-length coding. The result is memory-only only when it was so before and may stay so.
    void MakeUnique(bool memoryOnly);
    void Unique() { MakeUnique(false); }
    void ToDIBSection();
    void ToMemoryOnly();

    void SetColorTable(const TDIBColorTable& table);
    /// Takes the palette's colours as the table.
    void SetPalette(TPaletteHandle palette);
    HPALETTE GetPalette() const override { return FImage->GetPalette(); }

    // Reaching the pixels

    /// Both wait for GDI to finish its drawing.
    std::uint8_t* Bits() const { return ScanLine(0); }
    std::uint8_t* ScanLine(int y) const;
    /// Does not wait for GDI.
    std::uint8_t* PixelAddress(int x, int y) const {
        if (!FBitsAtOrigin) [[unlikely]]
            DecodePixels();
        return FBitsAtOrigin + y * FStride + std::int64_t{x} * BytesPerPixel();
    }

    TDIBPlotMode PlotMode() const { return FPlotMode; }
    void SetPlotMode(TDIBPlotMode mode);
    /// One pixel in the plot mode, not clipped. Coverage runs from 0 to 256.
    TPixel GetPixel(int x, int y) const { return FPixelRoutines.Get(PixelAddress(x, y)); }
    void SetPixel(int x, int y, TPixel color) { FPixelRoutines.Set(PixelAddress(x, y), color, PlotChannel); }
    void BlendPixel(int x, int y, TPixel color, int coverage) {
        FPixelRoutines.Blend(PixelAddress(x, y), color, coverage, PlotChannel);
    }

    /// Null for memory-only storage.
    HDC MemoryDC() const { return FImage->DC(); }
    /// Made on first use, which moves the pixels into a DIB section. GDI knows nothing of the origin and the clip.
    TCanvas& Canvas();

    /// Made on first use. It follows the storage and, where the flags say so, the clip and the origin.
    IVectorEngine& VectorEngine();
    void FreeEngine() { FEngine.reset(); }
    /// Leaves only the translation by the origin.
    void ResetEngineTransform();

    // Origin and clip

    int OriginX() const { return FOrigin.X; }
    int OriginY() const { return FOrigin.Y; }
    /// The clip keeps covering the same pixels. Pair each move with its opposite.
    void OffsetOrigin(int dx, int dy, int flags = ClipWithEngine);

    const TRect& GetClipRect() const { return FClipRect; }
    void SetClipRect(const TRect& rect, int flags = ClipWithEngine);
    /// Both answer whether anything is left; an empty clip is all zeros.
    bool SetClipToIntersection(const TRect& a, const TRect& b, int flags = ClipWithEngine);
    bool IntersectClipRect(const TRect& rect, int flags = ClipWithEngine);
    void ResetClip() { SetClipRect(StorageRect()); }
    bool ClipIsEmpty() const;
    bool ClipIntersects(const TRect& rect) const;
    bool RectCoversClip(const TRect& rect) const;
    /// Cuts `source`, which is to land at (x, y), to the clip of `dest`. False when nothing is left.
    static bool ClipBlit(const TDIB& dest, int& x, int& y, TRect& source);

    /// Where the pattern fills are anchored; only the low bytes are kept.
    int PatternOriginX() const { return FPatternOriginX; }
    int PatternOriginY() const { return FPatternOriginY; }
    void SetPatternOrigin(int x, int y);
    void ResetPatternOrigin() { SetPatternOrigin(0, 0); }

    // Blits: `rect` of this bitmap lands at (x, y). They never reach outside either bitmap, keep to the clip of `dest`
    // unless they say otherwise, and answer false when nothing was left to draw. Where an operation needs 24 or 32
    // bits, a `dest` with fewer is converted first.

    /// Converts between 24 and 32 bits, making the copy opaque. A source of fewer bits goes through GDI and ignores
    /// the clip; a `dest` of fewer bits takes only its own format.
    bool CopyRectTo(TDIB& dest, int x, int y, const TRect& rect) const;
    /// Right and Bottom of `bounds` hold the width and the height.
    bool CopySizedRectTo(TDIB& dest, int x, int y, const TRect& bounds) const;
    /// Between bitmaps of one bit count, 8 or more; the flags are those of the primitive library's managed copy.
    bool CopyRectBytes(TDIB& dest, int x, int y, const TRect& rect, int copyFlags) const;
    void CopyRectToDC(HDC dc, int x, int y, const TRect& rect) const;
    /// Surrounds the copy with zeros or with its own edge pixels; `border` holds the four widths, and (x, y) is the
    /// border's corner. Ignores the clip, and draws nothing unless `dest` holds the whole block.
    void CopyWithBorder(TDIB& dest, int x, int y, const TRect& rect, const TRect& border, bool replicate) const;

    /// A constant alpha, 0..255, on all channels. Between different bit counts GDI does it, with the source's alpha.
    bool BlendRectTo(TDIB& dest, int x, int y, const TRect& rect, int alpha);
    /// A negative alpha blends by the constant alone, ignoring the alpha of a 32-bit source.
    void AlphaBlendToDC(HDC dc, int x, int y, const TRect& rect, int alpha);
    /// 32 bits. Alpha 1..256 draws the premultiplied source over `dest`; -1..-256 mixes all four channels linearly.
    bool BlendRectRows(TDIB& dest, int x, int y, const TRect& rect, int alpha) const;
    /// Composes `rect` with the block at (x2, y2) of `second`. The type is an IppiAlphaType; 0 is "over".
    bool AlphaCompose(const TDIB& second, int x2, int y2, TDIB& dest, int x, int y, const TRect& rect, int alphaType,
                      int alpha1, int alpha2) const;

    /// The mode is an interpolation of the primitive library, plus a border mode. Ignores the clip.
    /// False when the library refuses.
    bool ResampleRect(TDIB& dest, const TRect& sourceRect, const TRect& destRect, double xFactor, double yFactor,
                      double xShift, double yShift, int mode) const;
    /// Resamples the whole bitmap in place. When that fails, the answer is false and nothing has changed.
    virtual bool ScaleBy(double xFactor, double yFactor, int flags);

    // Painting. Most primitives are free functions of graphics/paint/, where Fills.h has the conventions.

    void SetPixelClipped(int x, int y, TPixel color);
    /// A frame along the inside of the rectangle, and what lies within it.
    void FrameAndFill(const TRect& rect, TPixel frameColor, TPixel fillColor, int alpha, int thickness);
    /// DrawAALine and DrawAADisc with blue, green and red a third of a pixel apart. Both leave the mode at plCopy.
    void DrawSubpixelLine(float x1, float y1, float x2, float y2, float halfWidth, TPixel color, std::uint32_t flags,
                          float strength);
    void DrawSubpixelDisc(float cx, float cy, float inner, float outer, TPixel color, float alpha);
    /// An arrowhead `size * aspect` wide and half of `size` long, centred on pixel (cx, cy). It points right at angle
    /// 0 and up at pi / 2. The base of a solid one curves in by `width`; graphics/frames/Arrows.h has the flags.
    void DrawArrow(float cx, float cy, float size, float aspect, float width, float angle, TPixel color,
                   unsigned flags);

    /// Sets the alpha of the clipped rectangle to 255. 32 bits only.
    void MakeOpaque(const TRect& rect);
    /// Multiplies every byte of the clipped rectangle by a factor from 0 to 128.5, with saturation.
    void MultiplyRect(const TRect& rect, float factor);
    /// These three do not clip: the rectangle must lie inside the storage.
    void PremultiplyRect(const TRect& rect);
    void UnpremultiplyRect(const TRect& rect);
    /// A box filter. It changes the pixels whose whole mask, laid with its anchor on them, is inside the rectangle.
    void BlurRect(const TRect& rect, TSize mask, TPoint anchor);

    // The gradient tables of the vector engine. Their colours have red in the low byte, and alpha. For curves and
    // flags see graphics/paint/GradientRamp.h.

    void SetGradient2(TColor color1, TColor color2, float curve, unsigned flags, TPaintTarget target);
    /// The middle colour lies at entry `split` of 256.
    void SetGradient3(TColor color1, TColor color2, TColor color3, int split, float curve1, float curve2,
                      unsigned flags, TPaintTarget target);
    /// One colour, whose red, green and blue are shifted by `from` levels at the start and by `to` at the end.
    void SetShadeGradient(TColor color, float from, float to, float curve, unsigned flags, TPaintTarget target);
    /// The same, but the shift stays at `from` up to `firstEntry`.
    void SetShadeGradientFrom(TColor color, float from, float to, int firstEntry, float curve, TPaintTarget target);

    /// DrawQuickText of "graphics/text/QuickText.h", in whole pixels.
    TRect DrawQuickTextRect(const TQuickFont& font, std::wstring_view text, const TRect& rect, std::uint32_t flags,
                            TPixel color, int alpha);

    // As a graphic. A load that fails raises and leaves the bitmap as it was.

    /// From null, a TDIB (shared, with its PPI), another graphic, a TPicture or a TClipboard.
    void Assign(const TPersistent* source) override;
    /// Never scales: a smaller rectangle shows the top-left part.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    /// Adds the property "DIB", under which older data holds a whole bitmap file.
    void DefineProperties(TFiler& filer) override;

    /// By the extension: BMP, PNG, TGA, or whatever TPicture knows.
    void LoadFromFile(const std::wstring& fileName) override;
    /// PNG for that extension, BMP for any other.
    void SaveToFile(const std::wstring& fileName) const override;
    /// A BMP file. An empty stream loads nothing, and an empty bitmap writes nothing.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    /// A BMP file without its file header, which is also the clipboard's CF_DIB.
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) const override;
    void LoadFromClipboardFormat(UINT format, HANDLE data) override;
    TClipboardData SaveToClipboardFormat() const override;

    /// 8-bit colour with alpha gives 32 bits, any other PNG 24. PPI comes from the file.
    void LoadPNGFromFile(const std::wstring& fileName);
    void LoadPNGFromStream(TStream& stream);
    /// Without alpha.
    void SavePNGToFile(const std::wstring& fileName, int flags) const;
    void SavePNGToStream(TStream& stream, int flags) const;
    /// Uncompressed true colour only.
    void LoadTGAFromFile(const std::wstring& fileName);

protected:
    /// A part of a bitmap, and where it goes when the bitmap is scaled.
    struct TScaledPart {
        TRect Source, Dest;
    };

    bool GetEmpty() const override { return ImageSize() == 0; }
    int GetWidth() const override { return FWidth; }
    int GetHeight() const override { return FHeight; }

    /// ScaleBy without its Changed. With parts, each is resampled on its own so that none bleeds into the next.
    /// The first `usedWidth` columns become the new width; those beyond are dropped.
    bool Rescale(TSize size, int usedWidth, std::span<const TScaledPart> parts, double xFactor, double yFactor,
                 int flags);
    void CopyStorageOf(const TDIB& source, bool copyPixels);

private:
    friend class TTempDIBPool;

    explicit TDIB(TDIBImagePtr image);

    void SetImage(TDIBImagePtr image);
    void AdoptImage();
    void RefreshFromImage();
    TDIBFormat CurrentFormat() const;
    TDIBRows CurrentRows() const { return {CurrentFormat(), StorageStart(), FStride}; }
    std::uint8_t* StorageStart() const;
    void LocateOrigin() const;
    void DecodePixels() const;

    void CreateEngine();
    void AttachEngine();
    void PassClipToEngine();

    /// Cuts a blit to this bitmap's storage, and to the clip and the storage of `dest`.
    bool ClipToBoth(const TDIB& dest, int& x, int& y, TRect& rect) const;
    /// The canvas's device context; unlike Canvas, this keeps the clip.
    HDC CanvasDC();
    /// A local point in the coordinates of MemoryDC, whose window origin may or may not follow the drawing origin.
    TPoint ToDC(TPoint point) const;

    void ConvertBitCount(int bitCount);
    /// The pixels at a bit count that holds all their colours or indices.
    TDIBImagePtr ConvertedImage(int bitCount, bool memoryOnly) const;
    /// A bitmap with the same picture and origin at 24 or 32 bits, in memory.
    std::unique_ptr<TDIB> ConvertedCopy(int bitCount) const;
    /// Converts to at least that depth, keeping the clip. False when that cannot be done.
    bool Deepen(int bitCount);

    void AssignFromGraphic(const TGraphic* graphic);
    void AssignFromBitmap(const TBitmap& bitmap);
    void AssignFromClipboard(const TClipboard& clipboard);
    /// A new DIB section on which the graphic has been drawn; the empty image for an empty graphic.
    static TDIBImagePtr DrawingOf(const TGraphic& graphic, const TDIBFormat& format);

    TDIBImagePtr FImage;
    std::uint8_t* FBuffer = nullptr;               ///< The caller's pixels, in place of those of FImage.
    mutable std::uint8_t* FBitsAtOrigin = nullptr; ///< Null while there are no rows to point at.
    int FWidth = 0;
    int FHeight = 0;
    int FBitCount = 0;
    std::int64_t FStride = 0;

    TPoint FOrigin;
    TRect FClipRect;
    TDIBPlotMode FPlotMode = plCopy;
    TPixelRoutines FPixelRoutines{};
    std::uint8_t FPatternOriginX = 0;
    std::uint8_t FPatternOriginY = 0;

    std::unique_ptr<TCanvas> FCanvas;
    TVectorEnginePtr FEngine;
};

/// Cuts `rect` to the bitmap's clip. False when nothing is left.
bool ClipRectToClip(const TDIB& dib, TRect& rect);

} // namespace rb
