#pragma once

#include "graphics/bitmap/DIB.h"

namespace rb {

/// Only dmAlphaBlend on 32 bits makes a difference; all else draws a plain copy.
enum TDIBmpDrawMode : std::uint8_t { dmNormal, dmTransparent, dmBlend, dmAlphaBlend };

/// A horizontal strip of equally wide frames: the states of a button, the positions of a knob.
class TDIBmp : public TDIB {
public:
    TDIBmpDrawMode DrawMode = dmNormal;

    using TDIB::TDIB;

    static std::unique_ptr<TDIBmp> CreateSize(int width, int height, int bitCount, bool memoryOnly);
    /// The copy is a strip of one frame.
    static std::unique_ptr<TDIBmp> CreateCopy(const TDIB& source, bool copyPixels);

    /// From another strip it takes ILCount and DrawMode too.
    void Assign(const TPersistent* source) override;
    void LoadFromFileFrames(const std::wstring& fileName, int ilCount);

    /// The number of frames or, when not positive, minus the width of a frame.
    int ILCount() const { return FILCount; }
    void SetILCount(int ilCount);

    int FrameCount() const;
    /// Rounded up, so the last frame may reach a little past the bitmap.
    int FrameWidth() const;
    /// A negative index is minus the frame's left edge in pixels.
    TRect GetFrameRect(int index) const;

    /// False when the clip of `dest` leaves nothing.
    bool DrawRectTo(TDIB& dest, int x, int y, const TRect& rect);
    /// Right and Bottom of `bounds` hold the width and the height.
    void DrawToDC(HDC dc, int x, int y, const TRect& bounds);

    /// Scales frame by frame, to frames of a whole number of pixels.
    bool ScaleBy(double xFactor, double yFactor, int flags) override;
    /// Scales from the present PPI to `ppi`, which counts as at least 96. The flags are those of ScaleBy.
    void SetPPI(int ppi, int flags);
    /// To the density of RoundedMetrics.
    void ScaleToScreen(int flags);

private:
    bool UsesAlpha() const { return DrawMode == dmAlphaBlend && BitCount() == 32; }

    int FILCount = 1;
};

/// Lets TPicture load ".dib" files and the clipboard's CF_DIB as strips.
void InitDIBmp();
/// Also frees what all bitmaps share: the empty image and the palette manager.
void DoneDIBmp();

} // namespace rb
