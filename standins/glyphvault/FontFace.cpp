#include "FontFace.h"

#include "FontFile.h"

#include "runtime/Guard.h"

#include <cmath>
#include <map>
#include <string>

namespace glyphvault {
namespace {

std::map<std::string, std::shared_ptr<const TFontFace>>& OpenFaces() {
    static std::map<std::string, std::shared_ptr<const TFontFace>> faces;
    return faces;
}

TVertex Between(TVertex from, TVertex to, double share) {
    return {from.X + (to.X - from.X) * share, from.Y + (to.Y - from.Y) * share};
}

/// Repeated points are left out: they have no direction in which to embolden.
void AddLine(TContour& contour, TVertex to) {
    if (contour.empty() || contour.back().X != to.X || contour.back().Y != to.Y)
        contour.push_back(to);
}

void AddCubic(TContour& contour, TVertex first, TVertex second, TVertex to) {
    constexpr int MostSegments = 64;
    const TVertex from = contour.back();
    const double span = std::hypot(first.X - from.X, first.Y - from.Y) + std::hypot(to.X - second.X, to.Y - second.Y);
    const int segments = std::min(2 + static_cast<int>(2 * std::sqrt(span)), MostSegments);
    for (int i = 1; i < segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        const TVertex middle = Between(first, second, t);
        AddLine(contour,
                Between(Between(Between(from, first, t), middle, t), Between(middle, Between(second, to, t), t), t));
    }
    AddLine(contour, to);
}

void AddStep(TOutline& outline, const stbtt_vertex& step, double scale) {
    const TVertex to{step.x * scale, -step.y * scale};
    const TVertex control{step.cx * scale, -step.cy * scale};
    if (step.type == STBTT_vmove || outline.empty()) {
        outline.push_back({to});
        return;
    }
    TContour& contour = outline.back();
    if (step.type == STBTT_vcurve)
        AddCubic(contour, Between(contour.back(), control, 2.0 / 3), Between(to, control, 2.0 / 3), to);
    else if (step.type == STBTT_vcubic)
        AddCubic(contour, control, {step.cx1 * scale, -step.cy1 * scale}, to);
    else
        AddLine(contour, to);
}

} // namespace

std::shared_ptr<const TFontFace> TFontFace::Open(const char* path) {
    if (!path)
        return Fallback();
    if (const auto known = OpenFaces().find(path); known != OpenFaces().end())
        return known->second;

    auto face = std::make_shared<const TFontFace>(ReadFontFile(path));
    return face->FEmsPerUnit > 0 ? OpenFaces()[path] = std::move(face) : Fallback();
}

std::shared_ptr<const TFontFace> TFontFace::Fallback() {
    static const auto face = std::make_shared<const TFontFace>(BuiltInFontFile());
    return face;
}

void TFontFace::ForgetUnused() {
    std::erase_if(OpenFaces(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

int TFontFace::OpenCount() {
    return static_cast<int>(OpenFaces().size());
}

template <typename Call, typename Result>
Result TFontFace::Safely(Call call, Result otherwise) const {
    if (FBroken)
        return otherwise;
    try {
        return rb::Guarded(call);
    } catch (const rb::EExternalFault&) {
        // What the reader had allocated is lost; the face is not read again.
        FBroken = true;
        return otherwise;
    }
}

TFontFace::TFontFace(std::vector<std::uint8_t> file) : FFile(std::move(file)) {
    constexpr double FewestUnitsPerEm = 16;
    // Any look-up reads the character map, whose offsets are the likeliest to be damaged.
    constexpr int ProbeCharacter = 'x';
    const auto start = FindFirstFont(FFile);
    int ascent = 0, descent = 0;
    const auto open = [&] {
        if (!stbtt_InitFont(&FInfo, FFile.data(), static_cast<int>(*start)))
            return 0.0;
        stbtt_FindGlyphIndex(&FInfo, ProbeCharacter);
        stbtt_GetFontVMetrics(&FInfo, &ascent, &descent, nullptr);
        return static_cast<double>(stbtt_ScaleForMappingEmToPixels(&FInfo, 1));
    };
    const double emsPerUnit = start ? Safely(open, 0.0) : 0;
    if (!(emsPerUnit > 0 && emsPerUnit <= 1 / FewestUnitsPerEm))
        return;

    FEmsPerUnit = emsPerUnit;
    FAscent = ascent * emsPerUnit;
    FDescent = -descent * emsPerUnit;
}

int TFontFace::GlyphOf(char32_t character) const {
    const int glyph = Safely([&] { return stbtt_FindGlyphIndex(&FInfo, static_cast<int>(character)); }, 0);
    return glyph < FInfo.numGlyphs ? glyph : 0;
}

double TFontFace::Advance(int glyph) const {
    int advance = 0;
    Safely([&] { return stbtt_GetGlyphHMetrics(&FInfo, glyph, &advance, nullptr), true; }, false);
    return advance * FEmsPerUnit;
}

double TFontFace::Kerning(int leftGlyph, int rightGlyph) const {
    return Safely([&] { return stbtt_GetGlyphKernAdvance(&FInfo, leftGlyph, rightGlyph); }, 0) * FEmsPerUnit;
}

double TFontFace::TopOf(char32_t character, double otherwise) const {
    const int glyph = GlyphOf(character);
    int top = 0;
    const auto box = [&] { return stbtt_GetGlyphBox(&FInfo, glyph, nullptr, nullptr, nullptr, &top) != 0; };
    const bool found = glyph != 0 && Safely(box, false);
    return found && top > 0 ? top * FEmsPerUnit : otherwise;
}

TOutline TFontFace::OutlineOf(int glyph, double pixelsPerEm) const {
    stbtt_vertex* steps = nullptr;
    const int count = Safely([&] { return stbtt_GetGlyphShape(&FInfo, glyph, &steps); }, 0);
    const auto freeShape = [this](stbtt_vertex* shape) { stbtt_FreeShape(&FInfo, shape); };
    const std::unique_ptr<stbtt_vertex, decltype(freeShape)> owner(steps, freeShape);

    TOutline outline;
    for (int i = 0; i < count; ++i)
        AddStep(outline, steps[i], pixelsPerEm * FEmsPerUnit);
    for (TContour& contour : outline)
        if (contour.front().X == contour.back().X && contour.front().Y == contour.back().Y)
            contour.pop_back();
    std::erase_if(outline, [](const TContour& contour) { return contour.size() < 3; });
    return outline;
}

} // namespace glyphvault
