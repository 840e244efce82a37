// What the name dialog offers besides the name: the palette, the recent colours and names, and the presets file.

#include "foundation/KeyValue.h"
#include "foundation/TextFile.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickCombo.h"
#include "gui/text/NameEdit.h"
#include "runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace rb {
namespace {

// Computes the palette, keeps the recent colours and names, reads presets from a text file and
// packs a preset's colour and icon into one integer tag. The two recent lists share one
// move-to-front routine and differ only in what counts as the same entry. The lists, the icon
// menu's font and the presets file name are global state that lasts until DoneNameEdit resets it,
// while palette colours and tags are worked out from the arguments alone.
struct TPaletteRange {
    double Low;
    double High;
};
constexpr TPaletteRange PaletteLightness{0.25, 0.45};
constexpr TPaletteRange PaletteSaturation{0.075, 0.4};
/// Where the first column's hue lies: a little past orange, so that the columns begin at a warm colour.
constexpr double PaletteHueStart = 1.2428571428571429;
/// The lightnesses of a column fall off along this power, more slowly at first.
constexpr double LightnessCurve = 3.5;
constexpr int PaletteLevelShift = 0;

// The last step has to land on the low end of its range, hence the division by steps minus one.
// For lightness that divisor is the literal 4.0 in PaletteColor, which must change along with
// LightnessSteps.
constexpr int SaturationSteps = 5;
constexpr int LightnessSteps = 5;

// A tag holds the colour in its low 24 bits and the icon in the top byte, where 0xFF means no
// icon.
constexpr unsigned PresetColorMask = 0xFFFFFF;
constexpr int PresetIconShift = 24;
constexpr unsigned PresetNoIcon = 0xFF;

TRecentList Colors;
TRecentList Names;
std::unique_ptr<TQuickFont> GlyphMenuFont;

// Recent colours match on colour alone, whereas recent names compare the whole entry, so one name
// in two colours can take two places.
bool SameColor(const TNameColor& a, const TNameColor& b) {
    return a.Color == b.Color;
}

bool SameNameColor(const TNameColor& a, const TNameColor& b) {
    return a == b;
}

} // namespace

std::wstring PresetsFileName;

// Saturation changes fastest, then lightness, then the hue column. Index 7 gives saturation step 2
// and lightness step 1, so saturation 0.4 - 2 * 0.325 / 4 = 0.2375 and lightness about 0.375.
TColor PaletteColor(int index) {
    const int saturationStep = index % SaturationSteps;
    const int lightnessStep = index / SaturationSteps % LightnessSteps;
    const int column = index / PaletteRows % PaletteColumns;

    const double saturation = PaletteSaturation.High -
                              saturationStep * (PaletteSaturation.High - PaletteSaturation.Low) / (SaturationSteps - 1);
    // Runs 1, 0.62, 0.35, 0.15, 0 over the five steps, which makes the lightness 0.45, 0.37, 0.32,
    // 0.28, 0.25.
    const double curve = (std::pow(LightnessCurve, 1 - lightnessStep / 4.0) - 1) / (LightnessCurve - 1);
    const double lightness = PaletteLightness.High - (1 - curve) * (PaletteLightness.High - PaletteLightness.Low);
    double hue = 1.0 * column / PaletteColumns + PaletteHueStart;
    // The start lies above 1, so the whole part is dropped to bring the hue back into 0 to 1;
    // column 0 ends up at about 0.243.
    hue -= std::floor(hue);
    return ShiftColorLevel(
        HslToColor(static_cast<float>(hue), static_cast<float>(lightness), static_cast<float>(saturation)),
        PaletteLevelShift);
}

// The recent lists

TRecentList& RecentColors() {
    return Colors;
}

TRecentList& RecentNames() {
    return Names;
}

// The list keeps its length and must not be empty. With A B C D, noting C gives C A B D, while
// noting a new E gives E A B C and D drops out.
void MoveToFront(TRecentList& list, const TNameColor& entry, bool (*sameAs)(const TNameColor&, const TNameColor&)) {
    const auto found = std::ranges::find_if(list, [&](const TNameColor& other) { return sameAs(other, entry); });
    const auto place = found == list.end() ? list.end() - 1 : found;
    std::move_backward(list.begin(), place, place + 1);
    list.front() = entry;
}

void NoteRecentColor(int color) {
    MoveToFront(Colors, {.Color = color}, SameColor);
}

void NoteRecentName(const TNameColor& entry) {
    MoveToFront(Names, entry, SameNameColor);
}

// Presets

std::optional<TNameColor> ParseNamePreset(std::wstring_view line) {
    std::wstring rest(line);
    TNameColor preset;
    preset.Name = TakeToken(rest);
    // Trimming serves only the blank test; the name is stored with its spaces.
    if (Trim(preset.Name).empty())
        return std::nullopt;
    // A missing or unreadable number becomes 0 and does not reject the line.
    preset.Color = ParseInt(Trim(TakeToken(rest))).value_or(0);
    // Only the low byte of the icon counts, as in a Tag.
    preset.Icon = ParseInt(Trim(TakeToken(rest))).value_or(0) & 0xFF;
    return preset;
}

// An empty file name or a file that cannot be opened gives an empty list, not an error. Presets
// keep the file's order, and duplicates stay.
std::vector<TNameColor> ReadNamePresets(std::wstring_view fileName) {
    std::vector<TNameColor> presets;
    TTextFile file;
    if (fileName.empty() || !CanOpenTextFile(file, fileName))
        return presets;
    for (const std::wstring& line : file.Lines)
        if (std::optional<TNameColor> preset = ParseNamePreset(line))
            presets.push_back(std::move(*preset));
    return presets;
}

// Colour 0x102030 with icon 5 becomes 0x05102030. A colour of 0 packs just like no colour.
int PackPresetTag(int color, int icon) {
    const unsigned colorBits = color == NoNameValue ? 0 : static_cast<unsigned>(color) & PresetColorMask;
    const unsigned iconBits = icon >= NoIcon && icon <= MaxIconCode ? static_cast<unsigned>(icon) : PresetNoIcon;
    return static_cast<int>(iconBits << PresetIconShift | colorBits);
}

TPresetTag UnpackPresetTag(int tag) {
    // Unsigned, so that the shift below brings in zeros; an icon of 128 or more sets the sign bit
    // of the int.
    const auto bits = static_cast<unsigned>(tag);
    TPresetTag preset;
    if (const unsigned color = bits & PresetColorMask; color != 0)
        preset.Color = static_cast<int>(color);
    if (const unsigned icon = bits >> PresetIconShift; icon != PresetNoIcon)
        preset.Icon = static_cast<int>(icon);
    return preset;
}

// The icon menu's font

TQuickFont& IconMenuFont() {
    // Created on first use and then shared. The reference is good until DoneNameEdit, after which
    // the next call builds a new font.
    if (!GlyphMenuFont) {
        GlyphMenuFont = std::make_unique<TQuickFont>();
        GlyphMenuFont->SetName(L"P_KVGlyphs");
    }
    return *GlyphMenuFont;
}

void DoneNameEdit() {
    OnComboNameEdit = {};
    GlyphMenuFont.reset();
    Colors = {};
    Names = {};
    PresetsFileName.clear();
}

} // namespace rb
