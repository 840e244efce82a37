#pragma once

#include "Outline.h"

#include <stb_truetype.h>

#include <memory>

namespace glyphvault {

/// A TrueType or OpenType file in memory. Lengths are in ems. GUI thread only.
///
/// The TrueType reader follows the offsets inside a file without checking them, so a damaged file could make it read
/// far outside its memory. Every call into it is therefore guarded: after a fault the face has no glyphs, and Open
/// hands out the fallback in place of a face that faults at once.
class TFontFace {
public:
    /// The face of the file, which is read only once; the fallback when it is missing or is no font.
    static std::shared_ptr<const TFontFace> Open(const char* path);
    /// The face built into this library, which can therefore never be missing.
    static std::shared_ptr<const TFontFace> Fallback();
    /// Lets go of the files that no renderer is using.
    static void ForgetUnused();
    static int OpenCount();

    explicit TFontFace(std::vector<std::uint8_t> file);
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

    /// 0, the font's picture of a missing character, when it has none.
    int GlyphOf(char32_t character) const;
    double Advance(int glyph) const;
    double Kerning(int leftGlyph, int rightGlyph) const;
    double Ascent() const { return FAscent; }
    double Descent() const { return FDescent; }
    /// How high a letter reaches, or `otherwise` when the font lacks it.
    double TopOf(char32_t character, double otherwise) const;
    /// In pixels, y downwards from the baseline.
    TOutline OutlineOf(int glyph, double pixelsPerEm) const;

private:
    /// What `call` answers, or `otherwise` once the reader has faulted in this face.
    template <typename Call, typename Result>
    Result Safely(Call call, Result otherwise) const;

    std::vector<std::uint8_t> FFile;
    stbtt_fontinfo FInfo{};
    double FEmsPerUnit = 0; // 0 when the file is no font
    double FAscent = 0;
    double FDescent = 0;
    mutable bool FBroken = false;
};

} // namespace glyphvault
