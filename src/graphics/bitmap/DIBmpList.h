#pragma once

#include "graphics/bitmap/DIBmp.h"
#include "windowing/Component.h"

namespace rb {

/// A component that owns one strip, so that a data module can hold artwork which many controls refer to.
class TDIBmpList : public TComponent {
public:
    /// The size of a frame. They follow every change of the strip that leaves it not empty.
    int DefaultWidth = 0;
    int DefaultHeight = 0;

    explicit TDIBmpList(TComponent* owner);

    TDIBmp& Glyph() { return FGlyph; }
    const TDIBmp& Glyph() const { return FGlyph; }
    void SetGlyph(const TDIBmp* glyph) { FGlyph.Assign(glyph); }

    void LoadFromFile(const std::wstring& fileName, int ilCount) { FGlyph.LoadFromFileFrames(fileName, ilCount); }
    void SetPPI(int ppi, int flags) { FGlyph.SetPPI(ppi, flags); }
    void ScaleToScreen(int flags) { FGlyph.ScaleToScreen(flags); }

private:
    void GlyphChanged(TObject* sender);

    TDIBmp FGlyph;
};

} // namespace rb
