/*
 * Builds the named font presets and owns them in one list for the whole program. InitQuickFonts
 * loads the glyph library, registers the font folders and then adds a table of standard presets,
 * which go through AddPreset into RegisterFontPreset. DoneQuickFonts takes this down again, and
 * IsSetUp lets repeated calls of either pass without effect. SubscribeQuickFonts hands
 * InitQuickFonts to OnNeedFonts, so that setup can wait until it is asked for.
 */
#include "graphics/text/FontPresets.h"

#include "foundation/Files.h"
#include "foundation/SharedFolders.h"
#include "foundation/ShellFolders.h"
#include "graphics/DisplaySetup.h"
#include "graphics/text/FontFolders.h"
#include "graphics/text/FontService.h"
#include "graphics/text/Glyphs.h"
#include "runtime/Text.h"

namespace rb {
namespace {

constinit std::vector<std::unique_ptr<TQuickFont>> Presets;
bool IsSetUp = false;

/// What a preset sets; the rest is that of its base, or of a new font.
struct TPreset {
    const wchar_t* Name;
    const wchar_t* Base = nullptr;
    const wchar_t* File = nullptr;
    std::optional<float> Height, Aspect, Weight, Sharpness;
    std::optional<double> XSpacing; // when only Weight is given, it follows that
    std::uint32_t PictureOptions = 0;
};

void AddPreset(const TPreset& preset) {
    auto font = std::make_unique<TQuickFont>();
    // The base comes first, so that the value_or fallbacks below read its values; Rename then
    // gives the font its own name. A base has to be registered earlier, so it stands above its
    // users in the table.
    if (preset.Base)
        font->SetName(preset.Base);
    font->Rename(preset.Name);
    font->SetHeight(preset.Height.value_or(font->Height()));
    font->SetAspect(preset.Aspect.value_or(font->Aspect()));
    font->SetWeight(preset.Weight.value_or(font->Weight()));
    font->SetSharpness(preset.Sharpness.value_or(font->Sharpness()));
    // P_SmallBold gives a weight of 0.65 and no spacing, so its spacing follows that weight.
    // P_NormalLight does the same and drops the 0 of its base, while P_Tiny2 gives neither and
    // keeps the spacing of P_Tiny.
    font->XSpacing = preset.XSpacing.value_or(preset.Weight ? font->Weight() : font->XSpacing);
    if (preset.PictureOptions != 0) {
        font->SetOptions(preset.PictureOptions);
        font->SetFilter(QFF_Sharper);
        font->SetHinting(QFH_Internal);
    }
    if (preset.File)
        font->SetFile(preset.File);
    RegisterFontPreset(std::move(font));
}

/// Without Windows' own interface font, Open Sans is narrowed and thinned to take its place.
void AddStandardPresets(bool hasSystemFont) {
    const auto either = [=](auto withSystemFont, auto without) { return hasSystemFont ? withSystemFont : without; };
    const wchar_t* const face = either(L"segoeui", L"OpenSans-Regular");
    const float aspect = either(1.0f, 0.96f);
    // clang-format off
    const TPreset presets[] = {
        {.Name = L"P_SmallBold", .File = face, .Height = 9, .Weight = 0.65f},
        {.Name = L"P_Small", .File = face, .Height = 9, .Weight = 0.1f, .XSpacing = either(0.1f, 0.3)},
        {.Name = L"P_Tiny", .File = either(L"segoeui", L"tahoma"), .Height = 7, .Aspect = 0.8f,
         .Weight = either(1.0f, 0.7f), .Sharpness = 1.5f, .XSpacing = either(2.0, 1.7)},
        {.Name = L"P_Tiny2", .Base = L"P_Tiny", .Aspect = 0.9f},
        {.Name = L"P_Normal", .File = face, .Height = 11, .Aspect = aspect, .Weight = either(0.0f, -0.075f),
         .XSpacing = 0},
        {.Name = L"P_NormalLight", .Base = L"P_Normal", .File = L"segoeuisl", .Weight = -0.2f},
        {.Name = L"P_NormalBold", .File = face, .Height = 11, .Aspect = aspect, .Weight = 0.5f},
        {.Name = L"P_Large", .Base = L"P_Normal", .Height = 13},
        {.Name = L"P_LargeBold", .Base = L"P_NormalBold", .Height = 13},
        {.Name = L"P_TitleBar", .File = face, .Height = 11, .Aspect = aspect, .Weight = 0.5f},
        {.Name = L"P_LargeTitleBar", .Base = L"P_TitleBar", .Height = 13},
        {.Name = L"P_DigitWheel", .File = L"OpenSans-CondLight", .Height = 18, .Weight = 0.2f},
        {.Name = L"P_Monospaced", .File = either(L"consola", L"lucon"), .Height = 11},
        {.Name = L"P_KVGlyphs", .File = GlyphFontFile, .Height = 16, .PictureOptions = FontOptionGlyphs},
        {.Name = L"P_WebSymbols", .File = L"WebSymbols-Regular.otf", .Height = 16,
         .PictureOptions = FontOptionGlyphs | FontOptionSymbols},
    };
    // clang-format on
    for (const TPreset& preset : presets)
        AddPreset(preset);
}

} // namespace

const std::vector<std::unique_ptr<TQuickFont>>& FontPresets() {
    return Presets;
}

int FindFontPreset(std::wstring_view name) {
    const auto found = std::ranges::find_if(Presets, [&](const auto& font) { return SameText(font->Name(), name); });
    return found == Presets.end() ? -1 : static_cast<int>(found - Presets.begin());
}

void RegisterFontPreset(std::unique_ptr<TQuickFont> font) {
    // A preset of the same name is replaced in its slot, so indices stay valid, but the old font
    // is destroyed and pointers to it must not be used afterwards.
    if (const int index = FindFontPreset(font->Name()); index >= 0)
        Presets[index] = std::move(font);
    else
        Presets.push_back(std::move(font));
}

void TQuickFont::RegisterAsPreset() const {
    // The list owns its fonts, so it gets a copy and the caller keeps this one.
    auto preset = std::make_unique<TQuickFont>();
    preset->AssignFont(*this);
    RegisterFontPreset(std::move(preset));
}

void BuildFontPresets() {
    // The Windows folder must be added first: InFirstFontFolder looks there for segoeui.ttf, and
    // the answer picks the faces and measures of the standard presets.
    AddFontFolder(GetShellFolder(CsidlFonts));
    AddFontFolder(GetSharedDllFolder() + L"Artwork\\Fonts");
    AddStandardPresets(FileExistsQuiet(InFirstFontFolder(L"segoeui.ttf")));
}

void FreeFontPresets() {
    Presets.clear();
}

void InitQuickFonts() {
    // The flag is set before the work, so a call that comes in during setup returns at once.
    if (std::exchange(IsSetUp, true))
        return;
    LoadGlyphVaultLibrary();
    BuildFontPresets();
}

void DoneQuickFonts() {
    if (!std::exchange(IsSetUp, false))
        return;
    // The presets are destroyed while the glyph library is still loaded.
    FreeFontPresets();
    UnloadGlyphVaultLibrary();
    ClearFontFolders();
}

void SubscribeQuickFonts() {
    OnNeedFonts = Bind<&InitQuickFonts>();
}

} // namespace rb
