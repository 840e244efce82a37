#pragma once

#include "foundation/Color.h"
#include "graphics/text/FontRenderer.h"
#include "runtime/Geometry.h"
#include "runtime/InterfacePtr.h"
#include "runtime/Method.h"
#include "runtime/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class TFont;

/// A text's rectangle, with fractional edges.
struct TTextBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    bool operator==(const TTextBox&) const = default;
};

constexpr TTextBox ToTextBox(const TRect& rect) {
    return {1.0 * rect.Left, 1.0 * rect.Top, 1.0 * rect.Right, 1.0 * rect.Bottom};
}

/// How far away to put an edge of a TTextBox that is not to limit the text.
constexpr int OpenTextEdge = 0x100000;

struct TTextSize {
    double Width = 0;
    double Height = 0;
};

/// Describes an outline font and measures text in it; QuickText.h draws with it.
///
/// Making a renderer is dear, so the font asks the service for one only when it is first used after a change.
/// Colour and spacings, which change often, travel with each call and keep the renderer. Without the font service
/// every measure is 0 and nothing is drawn. GUI thread only.
class TQuickFont : public TObject {
public:
    /// The colour of a font that is yet to take that of its control.
    static constexpr TColor FollowControlColor = 0xFFFFFFFF;

    double XSpacing = 0;    ///< added between characters, in the unit of Weight
    double YSpacing = 1;    ///< factor on the line height
    double MaxXSpacing = 8; ///< the most that tfFillWidth adds between characters
    double YOffset = 0;     ///< shifts drawn text down
    TNotifyEvent OnChange;

    TQuickFont();
    /// A font without a name, which SyncWithFont will build from the control's own font.
    static std::unique_ptr<TQuickFont> CreateForControl();

    const std::wstring& Name() const { return FName; }
    /// Takes a preset's name (and with it the preset's parameters), an installed family, a file name or a path.
    void SetName(std::wstring_view name);
    /// Changes only what the font is called.
    void Rename(std::wstring_view name) { FName = name; }
    const std::wstring& FilePath() const { return FFilePath; }
    /// Looks for the file as ResolveFontFile does; the name stays.
    void SetFile(std::wstring_view fileName);

    // The setters fire OnChange only when the value changes.
    float Height() const { return FParams.Height; }
    /// In pixels: the magnitude, limited to 1..1000.
    void SetHeight(float height);
    /// In points.
    float GetSize() const;
    void SetSize(float size);
    float Aspect() const { return FParams.Aspect; }
    void SetAspect(float aspect);
    float Weight() const { return FParams.Weight; }
    void SetWeight(float weight);
    float WeightAspect() const { return FParams.WeightAspect; }
    void SetWeightAspect(float weightAspect);
    float Italic() const { return FParams.Italic; }
    void SetItalic(float italic);
    float Sharpness() const { return FParams.Sharpness; }
    void SetSharpness(float sharpness);
    TQFFilter Filter() const { return FParams.Filter; }
    void SetFilter(TQFFilter filter);
    TQFHinting Hinting() const { return FParams.Hinting; }
    void SetHinting(TQFHinting hinting);
    /// FontOption bits.
    std::uint32_t Options() const { return FParams.Options; }
    void SetOptions(std::uint32_t options);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    /// The colour as an opaque pixel value.
    std::uint32_t ColorBGRA() const;

    /// False for a font named after a preset, whose name says all about its parameters.
    bool IsHeightStored() const;

    /// Plain "arial" of 12 points. YOffset and Options stay.
    void ResetDefaults();
    /// Copies all but the colour and OnChange.
    void AssignParams(const TQuickFont& source);
    /// Copies all but OnChange.
    void AssignFont(const TQuickFont& source);
    /// Becomes the nearest match of a control's own font.
    void AssignFromFont(const TFont& font);
    /// Takes from `font` (which may be null) what is not set yet: everything without a name, else only the colour.
    void SyncWithFont(const TFont* font);
    /// Registers a copy of this font, colour included, as the preset of its name (RegisterFontPreset). Fonts that take
    /// that name later get its parameters; this one stays the caller's.
    void RegisterAsPreset() const;
    /// Has the next use acquire a new renderer, and fires OnChange.
    void Changed();
    void ColorChanged();

    /// The height of a list row: about 2.5 capitals times `scale`, with an odd number of pixels round them.
    int RowHeight(double scale) const;
    float CapHeight() const;
    /// The height of the line in which the capitals would be centred.
    int CenteringOffset() const;
    /// The distance between two lines, YSpacing included.
    int LineHeight() const;
    float LineHeightF() const;

    /// The size of unwrapped text. The placement flags are ignored.
    TSize TextExtent(std::wstring_view text, TTextFlags flags = 0) const;
    /// With `fromOrigin` the width counts from where the text is put, not from its own left edge.
    TTextSize TextExtentF(std::wstring_view text, TTextFlags flags = 0, bool fromOrigin = false) const;
    /// Lays out `text` in `box` without drawing. `positions` gets an entry for each character and one for the end;
    /// with a measuring flag `box` gets the extent.
    void RenderText(std::wstring_view text, std::vector<TQFCharPos>& positions, TTextBox& box, TTextFlags flags) const;

    /// Hands `text` and `box` to the renderer, with the font's spacings and whatever else `params` holds.
    /// Returns the rectangle that the renderer leaves.
    TTextBox RunText(std::wstring_view text, const TTextBox& box, TQFTextParams params) const;

private:
    template <typename Value>
    void SetParam(Value& field, Value value);
    void AcquireRenderer() const;
    IFontRenderer* Renderer() const;
    TQFMetrics Metrics() const;
    TTextBox Measure(std::wstring_view text, TTextFlags flags) const;

    mutable TInterfacePtr<IFontRenderer> FRenderer;
    mutable bool FStale = true;
    std::wstring FName;
    std::wstring FFilePath;
    TQFFontParams FParams;
    TColor FColor = FollowControlColor;
};

} // namespace rb
