#pragma once

#include "gui/forms/BaseVectorForm.h"
#include "runtime/Numbers.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rb {

class TMenuItem;
class TQuickEdit;
class TQuickFont;
class TQuickLabel;
class TQuickPopupMenu;
class TQuickPopupMenuWindow;

/// A name, with the colour and the icon that go with it.
struct TNameColor {
    std::wstring Name;
    int Color = 0; ///< A TColor. In the recent lists, 0 marks an empty entry.
    int Icon = 0;

    bool operator==(const TNameColor&) const = default;
};

/// A colour or icon of this value has no button in the dialog, and is never changed by it.
constexpr int NoNameValue = MaxInt;

// Icons

/// A row of the icon menu.
struct TMixerIcon {
    int Code;         ///< An icon's, or one of the three below.
    const char* Name; ///< UTF-8. A title's begins with "-".
};

constexpr int IconColumnTitle = -1; ///< A title at the head of a new column.
constexpr int IconTitle = -2;       ///< A title within the column.
constexpr int NoIcon = 0;
constexpr int MaxIconCode = 254; ///< Codes fit a byte, and 255 stands for none in a preset.
constexpr int MixerIconCount = 147;

/// In the order of the menu: titles, and under each the icons.
std::span<const TMixerIcon> MixerIcons();
/// A code that stands for a glyph.
bool IsIconCode(int code);
/// Empty for a code that the table lacks.
std::wstring MixerIconName(int code);
/// The glyph font's character for an icon.
constexpr wchar_t IconGlyph(int code) {
    return static_cast<wchar_t>(0xF400 + code);
}

// Colours

constexpr int PaletteColumns = 21;
constexpr int PaletteRows = 25;
constexpr int PaletteSize = PaletteColumns * PaletteRows;
/// The generated palette, column by column: 21 hues, each in five lightnesses of five saturations.
TColor PaletteColor(int index);

// What the module keeps for the process

constexpr int RecentCount = 10;
using TRecentList = std::array<TNameColor, RecentCount>;
/// Most recent first; of these only Color counts.
TRecentList& RecentColors();
/// Most recent first: what was accepted in the dialog.
TRecentList& RecentNames();
/// Moves `entry` to the front. The entry that `sameAs` matches, else the last, makes room.
void MoveToFront(TRecentList& list, const TNameColor& entry, bool (*sameAs)(const TNameColor&, const TNameColor&));
void NoteRecentColor(int color);
void NoteRecentName(const TNameColor& entry);

/// A text file of presets, one "name,colour,icon" to a line, which the embedding program may name.
extern std::wstring PresetsFileName;
/// The lines of the file that hold a name; colours and icons that do not read as numbers are 0.
std::vector<TNameColor> ReadNamePresets(std::wstring_view fileName);
/// Empty for a line without a name.
std::optional<TNameColor> ParseNamePreset(std::wstring_view line);

/// A preset's colour and icon in one Tag: the colour in the low 24 bits, the icon's code in the top byte.
/// A colour of 0 and an icon byte of 255 stand for none, and are not applied.
struct TPresetTag {
    std::optional<int> Color;
    std::optional<int> Icon;
};
int PackPresetTag(int color, int icon);
TPresetTag UnpackPresetTag(int tag);

/// The font of the icon menu's glyphs, created on first use.
TQuickFont& IconMenuFont();

// The dialog

/// Flags of ShowNameEdit.
enum TNameEditFlag : int {
    neSearchLabel = 0x01, ///< A magnifying glass before the name.
    neIconPicker = 0x02,  ///< Only the icon menu opens, at the cursor.
    nePresets = 0x04,     ///< The caption bar offers recent names and the presets file.
    neColorPicker = 0x08, ///< Only the colour menu opens, at the cursor.
    neSecondColor = 0x10,
    neNoName = 0x20, ///< Without the name edit.
};

/// The place of ShowNameEdit that stands for the mouse cursor.
constexpr int AtMouse = -1;

/// Lets the user edit a name in a small dialog: at the mouse (x = AtMouse), or with the middle of the edit at (x, y).
/// `fontSize` 0 is 19. All of these answer whether the user accepted or picked something, and only then change what
/// they are given. Cancelling still notes the colour and the name among the recent ones.
bool ShowNameEdit(int x, int y, std::wstring_view caption, std::wstring& name, int fontSize = 0, int flags = 0);
bool ShowNameEditColor(int x, int y, std::wstring_view caption, std::wstring& name, int& color, int fontSize = 0,
                       int flags = 0);
/// A colour or icon of NoNameValue has no button.
bool ShowNameEditEx(int x, int y, std::wstring_view caption, std::wstring& name, int& color1, int& color2, int& icon,
                    int fontSize = 0, int flags = 0);

/// The rename dialog: a one-line edit on a flat form, with the caption bar below it carrying the accept, close, presets
/// and icon buttons, and up to two colour buttons beside the edit. ShowNameEditEx builds and runs it. GUI thread only.
///
/// The colour buttons' menus hold the generated palette and the recent colours; hovering previews, and closing the menu
/// without a choice puts the colour back. The same goes for the icon menu.
class TNameEditForm : public TTLBaseVectorForm {
public:
    using TTLBaseVectorForm::SetColor;
    using TTLBaseVectorForm::TTLBaseVectorForm;

    /// Gives button 1 or 2 the colour. The edit's selection takes the colour's hue and saturation.
    void SetColor(int color, int which);
    /// A code that has a glyph shows it on the icon button; any other shows the button's drop arrow.
    void SetIcon(int code);
    int Color1() const;
    int Color2() const;
    int Icon() const;

    /// Fills the colour menu, with the recent colours as they are now.
    void BuildColorMenu();
    void BuildIconMenu();
    void BuildPresetsMenu();

    TQuickEdit* NameEdit = nullptr;
    TQuickBtn* Color1Btn = nullptr;
    TQuickBtn* Color2Btn = nullptr;
    TQuickPopupMenu* ColMenu = nullptr;
    TQuickPopupMenu* IconMenu = nullptr;
    TQuickPopupMenu* PresetsMenu = nullptr;
    TSysBtn* OkBtn = nullptr;
    TSysBtn* IconBtn = nullptr;
    TQuickLabel* SearchLabel = nullptr;

    /// While a menu is open: the colour of the button that opened it, or the icon.
    int SavedValue = 0;
    int SavedColor2 = 0;
    /// An item of the colour or icon menu was chosen.
    bool Selected = false;

protected:
    void Build() override;

private:
    friend bool ShowNameEditEx(int, int, std::wstring_view, std::wstring&, int&, int&, int&, int, int);

    // NameEdit.cpp
    void BuildColorButtons();
    void BuildSearchLabel();
    void BuildIconButton();
    void BuildCaptionButtons();
    void BuildNameEdit();
    void BuildMenus();
    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void NameEditKeyDown(TObject* sender, WORD& key, TShiftState shift);
    TQuickBtn& ColorButton(int which) const { return which == 1 ? *Color1Btn : *Color2Btn; }
    int RandomPaletteColor() const;
    int MostRecentColor() const;
    void ShowIconName();
    void OpenColorDialog(int which);

    // NameEditMenus.cpp
    void ColorBtnMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    /// The colour of an item of the colour menu, from its recent colours on.
    int RandomMenuColor() const;
    void ColorBtnBeforePopup(TObject* sender, TPoint& point);
    void IconBtnBeforePopup(TObject* sender, TPoint& point);
    void ColMenuPopup(TObject* sender);
    void ColMenuSelectItem(TObject* sender, TMenuItem* item);
    void ColorItemClick(TObject* sender);
    void MoreColorsClick(TObject* sender);
    void IconMenuPopup(TObject* sender);
    void IconMenuSelectItem(TObject* sender, TMenuItem* item);
    void IconItemClick(TObject* sender);
    void PresetClick(TObject* sender);
    void ColMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window);
    void IconMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window);
    void PresetsMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window);
    void ApplyMenuPalette(TQuickPopupMenuWindow& window) const;
    void MeasureColorItem(TObject* sender, TCanvas& canvas, int& width, int& height);
    void DrawColorItem(TObject* sender, TCanvas& canvas, TRect rect, bool selected);
    void MeasureIconItem(TObject* sender, TCanvas& canvas, int& width, int& height);
    void DrawIconItem(TObject* sender, TCanvas& canvas, TRect rect, bool selected);
    int ColorCellSize() const;
    void PreviewColor(int color);

    // NameEditShow.cpp
    void Prepare(std::wstring_view caption, const std::wstring& name, int color1, int color2, int icon, int fontSize,
                 int flags);
    void LayOut(int flags);
    void PlaceAt(int x, int y);
    bool PickFromMenu(TQuickPopupMenu& menu);

    float FMenuScale = 1; ///< Of the colour or icon menu's window that opened last, for its items' sizes.
};

/// Connects the combo boxes' renaming to the dialog.
void InitNameEdit();
/// Forgets the recent lists and frees the icon menu's font.
void DoneNameEdit();

} // namespace rb
