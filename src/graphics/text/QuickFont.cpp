/*
 * Keeps a font's name, file, parameters and colour, and reports changes to them. The parameter
 * setters go through SetParam, which compares, stores and calls Changed; that marks the renderer
 * as stale and fires OnChange, and the renderer itself is replaced at its next use. A name is
 * tried as a preset, then as an installed family, then as a file. A colour change fires the event
 * but keeps the renderer.
 */
#include "graphics/text/QuickFont.h"

#include "graphics/text/FontFolders.h"
#include "graphics/text/FontPresets.h"
#include "graphics/text/InstalledFonts.h"
#include "windowing/drawing/Font.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

constexpr double PixelsPerPoint = 96.0 / 72;
constexpr float LeastHeight = 1;
constexpr float GreatestHeight = 1000;

/// The preset that stands for one of the small fonts that controls traditionally have; null for any other font.
const wchar_t* PresetInPlaceOf(std::wstring_view name, float height, bool bold) {
    // The first match wins, so the narrower tests come first. Names are compared with case and
    // heights are in pixels: plain Tahoma of 9 gives P_Small, of 11 P_Normal, while MS Sans Serif
    // gives P_Normal at any height.
    const bool tahoma = name == L"Tahoma";
    if (tahoma && height == 9 && bold)
        return L"P_SmallBold";
    if (tahoma && height <= 10)
        return L"P_Small";
    if ((tahoma && height <= 12) || name == L"MS Sans Serif")
        return L"P_Normal";
    if (name == L"Arial" && height <= 12 && bold)
        return L"P_NormalBold";
    return nullptr;
}

} // namespace

TQuickFont::TQuickFont() {
    ResetDefaults();
}

std::unique_ptr<TQuickFont> TQuickFont::CreateForControl() {
    auto font = std::make_unique<TQuickFont>();
    // The empty name is the mark that SyncWithFont looks for; until then the file and parameters
    // are the defaults.
    font->Rename({});
    return font;
}

void TQuickFont::SetName(std::wstring_view name) {
    if (const int preset = FindFontPreset(name); preset >= 0) {
        AssignParams(*FontPresets()[preset]);
        return;
    }
    // The name may be a view of a text that a handler of OnChange alters.
    std::wstring newName(name);
    const TFoundFont installed = FindInstalledFontFile(newName, 0);
    SetFile(installed.Match != TFontMatch::None ? installed.FileName : newName);
    // Set last, so a handler called from SetFile still sees the old name.
    FName = std::move(newName);
}

template <typename Value>
void TQuickFont::SetParam(Value& field, Value value) {
    if (field == value)
        return;
    field = std::move(value);
    Changed();
}

void TQuickFont::SetFile(std::wstring_view fileName) {
    SetParam(FFilePath, ResolveFontFile(fileName));
}

void TQuickFont::SetHeight(float height) {
    // A height of -13 becomes 13, and 0 becomes 1.
    SetParam(FParams.Height, std::clamp(std::abs(height), LeastHeight, GreatestHeight));
}

float TQuickFont::GetSize() const {
    return static_cast<float>(Height() / PixelsPerPoint);
}

void TQuickFont::SetSize(float size) {
    SetHeight(static_cast<float>(size * PixelsPerPoint));
}

void TQuickFont::SetAspect(float aspect) {
    SetParam(FParams.Aspect, aspect);
}

void TQuickFont::SetWeight(float weight) {
    SetParam(FParams.Weight, weight);
}

void TQuickFont::SetWeightAspect(float weightAspect) {
    SetParam(FParams.WeightAspect, weightAspect > 0 ? weightAspect : 0);
}

void TQuickFont::SetItalic(float italic) {
    SetParam(FParams.Italic, italic);
}

void TQuickFont::SetSharpness(float sharpness) {
    SetParam(FParams.Sharpness, sharpness);
}

void TQuickFont::SetFilter(TQFFilter filter) {
    SetParam(FParams.Filter, filter);
}

void TQuickFont::SetHinting(TQFHinting hinting) {
    SetParam(FParams.Hinting, hinting);
}

void TQuickFont::SetOptions(std::uint32_t options) {
    SetParam(FParams.Options, options);
}

void TQuickFont::SetColor(TColor color) {
    if (std::exchange(FColor, color) != color)
        ColorChanged();
}

std::uint32_t TQuickFont::ColorBGRA() const {
    return SwapRedBlue(FColor) | ColorAlphaMask;
}

bool TQuickFont::IsHeightStored() const {
    return FindFontPreset(FName) < 0;
}

void TQuickFont::ResetDefaults() {
    FName = L"arial";
    std::wstring path = InFirstFontFolder(L"arial.ttf");
    // No event, but the renderer of another file must not outlive this.
    FStale = FStale || path != FFilePath;
    FFilePath = std::move(path);

    // Each setter whose value differs fires its own event, so one reset may call the handler
    // several times.
    SetSize(12);
    SetAspect(1);
    SetWeight(0);
    SetWeightAspect(0);
    SetItalic(0);
    SetSharpness(1);
    SetFilter(QFF_Default);
    SetHinting(QFH_Default);
    XSpacing = 0;
    YSpacing = 1;
    MaxXSpacing = 8;
    FColor = FollowControlColor;
}

void TQuickFont::AssignParams(const TQuickFont& source) {
    FName = source.FName;
    FFilePath = source.FFilePath;
    FParams = source.FParams;
    XSpacing = source.XSpacing;
    YSpacing = source.YSpacing;
    MaxXSpacing = source.MaxXSpacing;
    YOffset = source.YOffset;
    // Runs once, after all the fields are copied, and even if none of them differs.
    Changed();
}

void TQuickFont::AssignFont(const TQuickFont& source) {
    // Copied first, so that the one event of AssignParams covers the colour too.
    FColor = source.FColor;
    AssignParams(source);
}

void TQuickFont::AssignFromFont(const TFont& font) {
    ResetDefaults();
    SetName(font.Name());
    SetSize(static_cast<float>(font.Size()));
    SetHeight(static_cast<float>(font.Height()));
    const bool bold = font.Style().Has(fsBold);
    if (bold)
        SetWeight(1.0f / 3);
    else
        SetAspect(0.96f);
    if (font.Style().Has(fsItalic))
        SetItalic(0.5f);

    // A registered preset overwrites the weight, aspect, slant and height set above. Height() is
    // already positive here: a Tahoma of -11 that is not bold is tested as 11 and becomes
    // P_Normal.
    if (const wchar_t* preset = PresetInPlaceOf(font.Name(), Height(), bold)) {
        SetName(preset);
    } else {
        if (font.Name() == L"Segoe UI")
            SetName(L"segoeui");
        // Arial of 12 that is not bold has no preset and ends at 13; a height of 10 becomes 9.
        SetHeight(Height() == 10 ? 9 : Height() == 12 ? 13 : Height());
    }
    SetColor(font.Color());
}

void TQuickFont::SyncWithFont(const TFont* font) {
    if (!font)
        return;
    if (FName.empty())
        AssignFromFont(*font);
    else if (FColor == FollowControlColor)
        SetColor(font->Color());
}

void TQuickFont::Changed() {
    // Marked before the event, so a handler that measures the font already gets the new renderer.
    FStale = true;
    OnChange(this);
}

void TQuickFont::ColorChanged() {
    OnChange(this);
}

} // namespace rb
